#pragma once
// The local games service's two pages. AchievementsPage shows the ten achievements, the
// unlocked ones lit, the locked ones greyed with the level that unlocks them; BestTimesPage
// shows "leaderboard_best_score", the player's best time on each level of each race size.
// Both read the store each time they are shown.
#include <engine/component.h>

#include <array>

#include "services/games_service_ids.h"

namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng

class AchievementsPage : public eng::Component {
 public:
  /// One achievement's card (set by the builder).
  struct Card {
    eng::Image* plate = nullptr;
    eng::Image* trophy = nullptr;
    eng::Text* title = nullptr;
    eng::Text* hint = nullptr;
    eng::GameObject* lock = nullptr;
  };
  std::array<Card, GamesServiceIds::kAchievements> cards{};
  eng::Text* summary = nullptr;  ///< "3 / 10 UNLOCKED"

  void on_enable() override;
  void Close();
};

class BestTimesPage : public eng::Component {
 public:
  static constexpr int kLevels = 15;
  /// times[race size][level − 1] (set by the builder).
  std::array<std::array<eng::Text*, kLevels>, 3> times{};

  void on_enable() override;
  void Close();
};
