/*
 * Keeps each level's best time and medal in the preferences and updates them when a ride finishes.
 * Unusable stored values read as 0 or no medal, which record_finish takes as nothing to beat.
 */
#include "state/time_trial.h"

#include <engine/prefs.h>

#include <cmath>

#include "state/race_choice.h"

namespace time_trial {

bool riding() { return active && race_choice::cameFromMenu; }

std::string best_key(int level) { return "timeTrialBest_" + std::to_string(level); }
std::string medal_key(int level) { return "timeTrialMedal_" + std::to_string(level); }

float best(int level) {
  const float t = eng::prefs().get_float(best_key(level), 0.0f);
  return std::isfinite(t) && t > 0 ? t : 0.0f;
}

Medal medal(int level) {
  const int m = eng::prefs().get_int(medal_key(level), 0);
  return m >= 1 && m <= 3 ? static_cast<Medal>(m) : Medal::none;
}

Finish record_finish(int level, float seconds, const MedalTimes::Level& times) {
  Finish f;
  f.time = seconds;
  f.best = best(level);
  f.best_medal = medal(level);
  // The stored bests are already filled in, so a refused time still returns them.
  if (!std::isfinite(seconds) || seconds <= 0) return f;
  f.medal = times.medal_for(seconds);
  // With 40.0 stored, another 40.0 changes nothing. The medal below is compared separately from
  // the time.
  if (f.best <= 0 || seconds < f.best) {
    f.best = seconds;
    f.new_best = true;
    eng::prefs().set_float(best_key(level), seconds);
  }
  if (static_cast<int>(f.medal) > static_cast<int>(f.best_medal)) {
    f.best_medal = f.medal;
    eng::prefs().set_int(medal_key(level), static_cast<int>(f.medal));
  }
  return f;
}

}  // namespace time_trial
