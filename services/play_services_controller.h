#pragma once
// PlayServicesController: the menu's link to the games service, which is our local one
// (local_games_service): sign-in succeeds at once and is remembered in "IsGoogleAuthenticate",
// achievements unlock at the levels of UnlockAchievementsInLvls and are kept in the store, and
// the leaderboard is the player's best time per level and race size. ShowAchievements and
// ShowLeaderBoards open the pages that show them.
#include <engine/component.h>
#include <engine/world.h>

#include <string>
#include <vector>

namespace eng {
class GameObject;
}

class PlayServicesController : public eng::Component {
 public:
  static inline eng::InstanceSlot<PlayServicesController> instance;

  bool mAuthenticating = false;
  /// The levels whose win unlocks an achievement, in achievement order.
  std::vector<int> UnlockAchievementsInLvls;
  /// The achievements' identifiers, in order (created empty; set with the scene).
  std::vector<std::string> AchievementIds = std::vector<std::string>(10);
  /// CheckAutoSignIn has run in this run.
  bool IsCheckedSignIn = false;

  /// The pages (set by the builder).
  eng::GameObject* achievementsPage = nullptr;
  eng::GameObject* leaderboardPage = nullptr;

  void on_create() override;
  /// Checks the sign-in when the menu starts (CheckAutoSignIn).
  void on_start() override;

  /// Once per run: signs in unless "IsGoogleAuthenticate" says it already did.
  void CheckAutoSignIn();
  void SignIn();
  /// On success "IsGoogleAuthenticate" := "true"; on failure nothing.
  void SignInCallback(bool success);
  /// Opens the best-times page.
  void ShowLeaderBoards();
  /// Opens the achievements page.
  void ShowAchievements();
  /// Unlocks the achievement of level `LvlNo` when it carries one; an index with no
  /// achievement identifier is refused with one log line. Returns whether one was unlocked.
  bool Check_UnlockAchievement(int LvlNo);
  /// Submits a finishing time (seconds) of the level in play to the leaderboard.
  void SubmitScoreToLB(float score, int race_size, int level);
};
