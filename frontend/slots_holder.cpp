/*
 * Switches on as many leading board slots as the chosen mode has racers; it never hides one, so
 * the slots have to start inactive.
 */
#include "frontend/slots_holder.h"

#include <algorithm>

#include "frontend/mode_selection.h"
#include "state/time_trial.h"

void SlotsHolder::on_create() { _instance = this; }

void SlotsHolder::on_start() {
  if (!ModeSelection::_instance.has_value()) return;
  size_t shown = 0;
  switch (ModeSelection::_instance->noOfRacers) {
    case ModeSelection::NoOfRacers::two:
      shown = 2;
      break;
    case ModeSelection::NoOfRacers::four:
      shown = 4;
      break;
    case ModeSelection::NoOfRacers::six:
      shown = 6;
      break;
  }
  // A time trial is ridden alone: the board shows the player only.
  if (time_trial::active) shown = 1;
  // With fewer slots than racers, the loop stops at the last slot there is.
  shown = std::min(shown, slot.size());
  for (size_t i = 0; i < shown; ++i)
    if (slot[i]) slot[i]->set_active(true);
}
