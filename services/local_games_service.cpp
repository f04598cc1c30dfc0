/*
 * Keeps achievements and best times in the preference store, the only state these functions share.
 * A finished race enters through race_finished, which submits its time and, for a win, turns the
 * level into an achievement identifier for unlock. The pages read back through unlocked and
 * best_time, and format_time makes the text.
 */
#include "services/local_games_service.h"

#include <engine/log.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "services/games_service_ids.h"
#include "state/pref_keys.h"

namespace local_games_service {

namespace {
int index_of(std::string_view id) {
  const auto& ids = GamesServiceIds::achievements;
  auto it = std::find(ids.begin(), ids.end(), id);
  return it == ids.end() ? -1 : static_cast<int>(it - ids.begin());
}
}  // namespace

bool sign_in() { return true; }

bool unlock(std::string_view id) {
  const int i = index_of(id);
  if (i < 0) {
    eng::debug_log("games service: \"" + std::string(id) + "\" is not one of the ten achievements");
    return false;
  }
  // Store keys run from 1 and list positions from 0, so "achievement_1", at position 0, is kept
  // under 1. An achievement already unlocked is not written again.
  if (pref_keys::achievement.get(i + 1) != 1) pref_keys::achievement.set(i + 1, 1);
  return true;
}

bool unlocked(int index) {
  return index >= 0 && index < GamesServiceIds::kAchievements &&
         pref_keys::achievement.get(index + 1) == 1;
}

bool submit_time(int race_size, int level, float seconds) {
  // Written as a negation so that NaN, which fails every comparison, is refused too; the second
  // test stops infinity.
  if (!(seconds > 0) || !std::isfinite(seconds)) return false;
  const auto& key = pref_keys::leaderboard_best_score;
  // A first time is stored whatever its value; an equal time is not an improvement and returns
  // false.
  if (key.present(race_size, level) && key.get(race_size, level) <= seconds) return false;
  key.set(race_size, level, seconds);
  return true;
}

std::optional<float> best_time(int race_size, int level) {
  const auto& key = pref_keys::leaderboard_best_score;
  if (!key.present(race_size, level)) return std::nullopt;
  return key.get(race_size, level);
}

void race_finished(int race_size, int level, bool won, float seconds) {
  // The time is submitted for a lost race as well; only the achievement needs a win.
  submit_time(race_size, level, seconds);
  if (!won) return;
  const auto& levels = GamesServiceIds::UnlockAchievementsInLvls;
  auto it = std::find(levels.begin(), levels.end(), level);
  // The position in the level list is the position in the identifier list: level 7 is at 5, giving
  // "achievement_6".
  if (it != levels.end()) unlock(GamesServiceIds::achievements[it - levels.begin()]);
}

std::string format_time(float seconds) {
  // Rounding to whole hundredths before splitting carries correctly: 59.996 becomes 6000 and
  // prints "1:00.00", not "0:60.00". Negative times print as zero.
  const int hundredths = static_cast<int>(std::lround(std::max(0.0f, seconds) * 100));
  char buf[32];
  std::snprintf(buf, sizeof buf, "%d:%02d.%02d", hundredths / 6000, hundredths / 100 % 60,
                hundredths % 100);
  return buf;
}

}  // namespace local_games_service
