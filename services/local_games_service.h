#pragma once
// The local games service: sign-in, achievements and the "leaderboard_best_score" leaderboard
// kept in the preference store, with no network. The race reports each finish here; the
// menu's achievements and best-times pages read it.
#include <optional>
#include <string>
#include <string_view>

namespace local_games_service {

/// Signs the local player in: always succeeds.
bool sign_in();

/// Unlocks the achievement with identifier `id` ("achievement_1" …); false (one log line)
/// for an identifier that is not one of the ten.
bool unlock(std::string_view id);
/// Whether achievement `index` (0 to 9) is unlocked.
bool unlocked(int index);

/// Records a finishing time (seconds) of `level` in race size `race_size` (two 0, four 1,
/// six 2) when it beats the best one; true when it did. Times of 0 or less are not times.
bool submit_time(int race_size, int level, float seconds);
/// The best time of a level, if it has one.
std::optional<float> best_time(int race_size, int level);

/// A finished race: its time goes to the leaderboard; a win of a level that carries an
/// achievement (UnlockAchievementsInLvls) unlocks it.
void race_finished(int race_size, int level, bool won, float seconds);

/// "1:07.42" (minutes, seconds to the hundredth).
std::string format_time(float seconds);

}  // namespace local_games_service
