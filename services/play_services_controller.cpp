/*
 * Connects the menu to the local games service for sign-in, achievements and times. Starting the
 * menu runs the sign-in check, which passes through SignIn to SignInCallback and stores success in
 * the preferences. Achievements are looked up through two parallel lists held by the component, so
 * both must be filled in the same order before a level can unlock anything.
 */
#include "services/play_services_controller.h"

#include <engine/log.h>
#include <engine/object.h>

#include <algorithm>

#include "services/games_service_ids.h"
#include "services/local_games_service.h"
#include "state/pref_keys.h"

void PlayServicesController::on_create() {
  instance = this;
  IsCheckedSignIn = false;
}

void PlayServicesController::on_start() { CheckAutoSignIn(); }

void PlayServicesController::CheckAutoSignIn() {
  // The flag is set before signing in, so one attempt is made even if it fails; calling SignIn
  // directly bypasses this check.
  if (IsCheckedSignIn) return;
  IsCheckedSignIn = true;
  if (pref_keys::IsGoogleAuthenticate.get() == pref_keys::False) SignIn();
}

void PlayServicesController::SignIn() {
  mAuthenticating = true;
  // The local service answers at once, so `mAuthenticating` is already false again when SignIn
  // returns.
  SignInCallback(local_games_service::sign_in());
}

void PlayServicesController::SignInCallback(bool success) {
  mAuthenticating = false;
  if (success) pref_keys::IsGoogleAuthenticate.set(pref_keys::True);
}

void PlayServicesController::ShowLeaderBoards() {
  // The other page is hidden first, so the two are never left open together by these calls.
  if (achievementsPage) achievementsPage->set_active(false);
  if (leaderboardPage) leaderboardPage->set_active(true);
}

void PlayServicesController::ShowAchievements() {
  if (leaderboardPage) leaderboardPage->set_active(false);
  if (achievementsPage) achievementsPage->set_active(true);
}

bool PlayServicesController::Check_UnlockAchievement(int LvlNo) {
  // Searches this component's own list, not the one in GamesServiceIds. If it starts 1, 2, 3,
  // level 3 gives index 2 and so `AchievementIds[2]`.
  auto it = std::find(UnlockAchievementsInLvls.begin(), UnlockAchievementsInLvls.end(), LvlNo);
  if (it == UnlockAchievementsInLvls.end()) return false;
  const auto index = static_cast<size_t>(it - UnlockAchievementsInLvls.begin());
  // The level list may be longer than the identifiers, so the index is checked before it is used.
  if (index >= AchievementIds.size() || index >= GamesServiceIds::achievements.size()) {
    eng::debug_log("games service: level " + std::to_string(LvlNo) + " names achievement " +
                   std::to_string(index + 1) + ", which is not one of the ten");
    return false;
  }
  // An identifier the service does not know, such as one left empty, is refused there and gives
  // false.
  return local_games_service::unlock(AchievementIds[index]);
}

void PlayServicesController::SubmitScoreToLB(float score, int race_size, int level) {
  local_games_service::submit_time(race_size, level, score);
}
