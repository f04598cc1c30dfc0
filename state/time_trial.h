#pragma once
// The time trial: the player rides an open two-racer level alone, against the level's three
// medal times. The menu sets `active` when the race-size page's TIME TRIAL is chosen and clears
// it for every other race size; the race reads it once the menu scene is gone.
//
// A time trial pays nothing and opens no level: its only lasting marks are the best time and
// the best medal of each level, kept under their own keys ("timeTrialBest_3" in seconds,
// "timeTrialMedal_3" as 0 none, 1 bronze, 2 silver, 3 gold), absent until the level has been
// finished in a time trial once.
#include <string>

#include "state/medal_times.h"

namespace time_trial {

/// The time trial is the chosen race.
inline bool active = false;

/// True in a race the menu opened as a time trial (a race scene opened on its own never is).
bool riding();

/// The key names of `level` (1 to 15).
std::string best_key(int level);
std::string medal_key(int level);

/// The stored best time of `level` in seconds; 0 when none is stored (or a damaged store holds
/// a value that is not a positive time).
float best(int level);
/// The best medal stored for `level`; none when absent or out of range.
Medal medal(int level);

/// What one finished time trial left.
struct Finish {
  float time = 0;             ///< this ride's time
  Medal medal = Medal::none;  ///< the medal this ride won
  float best = 0;             ///< the best time after this ride
  Medal best_medal = Medal::none;
  bool new_best = false;  ///< this ride is the new best time
};

/// Records a finish of `level` in `seconds` against `times`: the best time is replaced only by
/// a faster one, the best medal only by a better one. A time that is not a positive number
/// records nothing.
Finish record_finish(int level, float seconds, const MedalTimes::Level& times);

}  // namespace time_trial
