#pragma once
// GamesServiceIds: the games service's identifiers — ten achievements and one leaderboard —
// and what the local games service shows for each achievement. Achievement i (1 to 10) is
// unlocked by winning the i-th level of UnlockAchievementsInLvls in any race size.
#include <array>
#include <string_view>

namespace GamesServiceIds {

inline constexpr int kAchievements = 10;

inline constexpr std::array<std::string_view, kAchievements> achievements = {
    "achievement_1", "achievement_2", "achievement_3", "achievement_4", "achievement_5",
    "achievement_6", "achievement_7", "achievement_8", "achievement_9", "achievement_10"};
inline constexpr std::string_view leaderboard_best_score = "leaderboard_best_score";

/// The levels whose win unlocks an achievement, in achievement order.
inline constexpr std::array<int, kAchievements> UnlockAchievementsInLvls = {1, 2, 3,  4,  5,
                                                                            7, 9, 11, 13, 15};
/// The achievements' titles, in order.
inline constexpr std::array<std::string_view, kAchievements> titles = {
    "FIRST WIN", "DIRT ROOKIE", "HAT TRICK",  "CLEAN LINES",  "HALFWAY HERO",
    "AIR TIME",  "MUD MASTER",  "TRAIL BOSS", "STUNT LEGEND", "CHAMPION"};

}  // namespace GamesServiceIds
