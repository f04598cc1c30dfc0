/*
 * Writes the subtitle whenever it is enabled; time trial takes precedence over the racer count.
 */
#include "frontend/race_size_caption.h"

#include <engine/ui_builders.h>

#include <string>

#include "frontend/mode_selection.h"
#include "state/time_trial.h"

void RaceSizeCaption::on_enable() {
  if (!ModeSelection::_instance.has_value()) return;
  if (time_trial::active) {
    eng::ui::set_text(game_object(), "TIME TRIAL");
    return;
  }
  // Values 0, 1 and 2 give 2, 4 and 6 racers.
  const int racers = 2 + 2 * static_cast<int>(ModeSelection::_instance->noOfRacers);
  eng::ui::set_text(game_object(), std::to_string(racers) + " RACERS");
}
