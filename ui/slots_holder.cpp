#include "ui/slots_holder.h"

#include <algorithm>

#include "state/race_choice.h"
#include "state/time_trial.h"

void SlotsHolder::on_create() { _instance = this; }

void SlotsHolder::on_start() {
  // Race size two, four or six (menu numbers 0, 1, 2) shows that many slots.
  const int size = race_choice::noOfRacers();
  if (size < 0 || size > 2) return;
  size_t shown = 2 + 2 * static_cast<size_t>(size);
  // A time trial is ridden alone: the board shows the player only.
  if (time_trial::active) shown = 1;
  shown = std::min(shown, slot.size());
  for (size_t i = 0; i < shown; ++i)
    if (slot[i]) slot[i]->set_active(true);
}
