// The local games service, the rating and share pop-ups and links, through the real menu
// scene: sign-in once per run, achievements and best times kept in the store and shown on
// their pages, exactly the stars the player picked, the share pop-up's late close button.
#include <engine/platform.h>
#include <engine/transform.h>

#include <string>
#include <vector>

#include "services/games_service_ids.h"
#include "services/games_service_pages.h"
#include "services/link.h"
#include "services/local_games_service.h"
#include "services/play_services_controller.h"
#include "services/rate_page.h"
#include "services/share_page.h"
#include "state/pref_keys.h"
#include "test_frontend_fixture.h"

namespace {

using namespace pref_keys;

// Replaces the platform's launcher with one that records each address and reports success, so no
// browser opens and the tests can count and read what was asked for.
class GamesServicesTest : public FrontendTest {
 protected:
  void SetUp() override {
    FrontendTest::SetUp();
    eng::platform::set_url_launcher([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
  }
  void TearDown() override {
    // The launcher holds a pointer to this fixture, so it must be taken out before the fixture is
    // destroyed.
    eng::platform::set_url_launcher({});
    FrontendTest::TearDown();
  }
  std::vector<std::string> opened;
};

TEST_F(GamesServicesTest, SignInIsCheckedOncePerRun) {
  open_menu();
  ASSERT_TRUE(PlayServicesController::instance);
  PlayServicesController& games = *PlayServicesController::instance;
  EXPECT_TRUE(games.IsCheckedSignIn);
  EXPECT_EQ(IsGoogleAuthenticate.get(), "true") << "the menu's start signs in";
  // Writing "false" by hand is the marker: a second automatic check that really signed in would
  // put "true" back. SignIn, called directly, is not held back by the earlier check.
  IsGoogleAuthenticate.set("false");
  games.CheckAutoSignIn();
  EXPECT_EQ(IsGoogleAuthenticate.get(), "false") << "the second check does nothing";
  games.SignIn();
  EXPECT_EQ(IsGoogleAuthenticate.get(), "true");
  EXPECT_FALSE(games.mAuthenticating);
}

TEST_F(GamesServicesTest, AchievementsUnlockAtTheirLevelsAndBadIndexesAreRefused) {
  struct Case {
    int level;
    bool won;
    int unlocked;  // achievement number unlocked, 0: none
  };
  // Achievement numbers are not level numbers: level 15 unlocks number 10. A lost race unlocks
  // nothing, and neither does a win on level 6, which has no achievement.
  const Case cases[] = {{1, true, 1}, {3, true, 3}, {15, true, 10}, {3, false, 0}, {6, true, 0}};
  for (const Case& c : cases) {
    // An empty store for each case, so that an achievement from the case before cannot be counted
    // again.
    eng::prefs().open_memory();
    local_games_service::race_finished(1, c.level, c.won, 50);
    for (int i = 1; i <= GamesServiceIds::kAchievements; ++i)
      EXPECT_EQ(achievement.get(i), i == c.unlocked ? 1 : 0) << c.level << " " << i;
  }
  // There are ten achievements, so number 11 and an empty id are refused, and the refusal leaves
  // no key in the store.
  EXPECT_FALSE(local_games_service::unlock("achievement_11"));
  EXPECT_FALSE(local_games_service::unlock(""));
  EXPECT_FALSE(achievement.present(11));

  open_menu();
  PlayServicesController& games = *PlayServicesController::instance;
  eng::prefs().open_memory();
  EXPECT_TRUE(games.Check_UnlockAchievement(5));
  EXPECT_EQ(achievement.get(5), 1);
  // An eleventh level in the list names an achievement there is none of.
  games.UnlockAchievementsInLvls.push_back(14);
  EXPECT_FALSE(games.Check_UnlockAchievement(14));
  EXPECT_FALSE(achievement.present(11));
}

TEST_F(GamesServicesTest, TheLeaderboardKeepsTheBestTimePerLevelAndRaceSize) {
  using local_games_service::best_time;
  using local_games_service::submit_time;
  EXPECT_FALSE(best_time(0, 4));
  // The result tells whether the time was kept: 50.5 is the first, 41.25 beats it, 45 is slower
  // and dropped. Zero and negative times are refused although they are smaller than the best.
  EXPECT_TRUE(submit_time(0, 4, 50.5f));
  EXPECT_TRUE(submit_time(0, 4, 41.25f));
  EXPECT_FALSE(submit_time(0, 4, 45));
  EXPECT_FALSE(submit_time(0, 4, 0)) << "no time";
  EXPECT_FALSE(submit_time(0, 4, -3));
  EXPECT_FLOAT_EQ(*best_time(0, 4), 41.25f);
  EXPECT_FALSE(best_time(1, 4)) << "each race size has its own";
  // 67.424 s is one minute and 7.424 s; seconds are padded to two digits and shown with two
  // decimals.
  EXPECT_EQ(local_games_service::format_time(67.424f), "1:07.42");
}

TEST_F(GamesServicesTest, ThePagesShowWhatIsUnlockedAndTheBestTimes) {
  achievement.set(2, 1);
  // Race size index 2, level 7: the same pair names the row BestTime2_7. 83.5 s reads as 1:23.50,
  // and a row without a time shows a dash.
  leaderboard_best_score.set(2, 7, 83.5f);
  open_menu();
  tap("AchievementsButton");
  ASSERT_TRUE(active("AchievementsPage"));
  EXPECT_EQ(text("AchievementsSummary"), "1 / 10 UNLOCKED");
  EXPECT_FALSE(active("Achievement2Lock"));
  EXPECT_TRUE(active("Achievement1Lock")) << "locked ones carry a lock";
  EXPECT_EQ(text("Achievement1Hint"), "Win level 1") << "and say what unlocks them";
  EXPECT_EQ(text("Achievement2Title"), "DIRT ROOKIE");
  tap("AchievementsCloseBtn");
  EXPECT_FALSE(active("AchievementsPage"));
  tap("BestTimesButton");
  ASSERT_TRUE(active("BestTimesPage"));
  EXPECT_EQ(text("BestTime2_7"), "1:23.50");
  EXPECT_EQ(text("BestTime0_7"), "-");
}

TEST_F(GamesServicesTest, StarsOneToThreeThankFourAndFiveOfferTheStore) {
  open_menu();
  tap("RateButton");
  ASSERT_TRUE(active("RatePage"));
  run_real(0.5);  // the pop-up flies in
  // The split lies between three and four: at 3 stars the thank-you button shows, at 4 the store
  // button takes its place, never both.
  for (int stars = 1; stars <= 5; ++stars) {
    tap("Star" + std::to_string(stars));
    EXPECT_EQ(active("RateBtn"), stars > 3) << stars;
    EXPECT_EQ(active("ThankYouBtn"), stars <= 3) << stars;
    for (int i = 1; i <= 5; ++i)
      EXPECT_EQ(active("FillStar" + std::to_string(i)), i <= stars) << stars << " " << i;
  }
  // Five, then two: exactly two stay lit.
  tap("Star2");
  // The loop above only raises the count, so it would miss stars that stay lit when the player
  // goes down from five.
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(active("FillStar" + std::to_string(i)), i <= 2) << i;
  EXPECT_TRUE(active("ThankYouBtn"));
  EXPECT_FALSE(active("RateBtn"));

  int told = 0;
  // The callback list is static and outlives this test, while the handler refers to the local
  // counter, so it is unsubscribed at the end.
  auto h = RatePage::RateSuccessCallBack.subscribe([&] { ++told; });
  tap("Star4");
  tap("RateBtn");
  EXPECT_EQ(IsRated.get(), "true");
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].rfind("https://", 0), 0u) << "the store page from the settings";
  EXPECT_EQ(told, 1);
  EXPECT_FALSE(active("RatePage"));
  RatePage::RateSuccessCallBack.unsubscribe(h);
}

TEST_F(GamesServicesTest, TheShareCloseButtonGrowsInAfterTwoAndAHalfSeconds) {
  open_menu();
  tap("ShareButton");
  ASSERT_TRUE(active("SharePage"));
  eng::GameObject* close = find("ShareCloseBtn");
  // Three looks at the scale: 0.1 s before the delay ends it is 0, 0.15 s after it is above 0, and
  // a full kCloseGrow later it has reached 1.
  run_game(SharePage::kCloseDelay - 0.1);
  EXPECT_FLOAT_EQ(close->transform().local_scale().x, 0) << "hidden at first";
  run_game(0.25);
  EXPECT_GT(close->transform().local_scale().x, 0) << "growing";
  run_game(SharePage::kCloseGrow);
  EXPECT_NEAR(close->transform().local_scale().x, 1, 1e-3) << "grown";
  tap("ShareBtn");
  EXPECT_EQ(IsFBShared.get(), "true");
  EXPECT_FALSE(active("SharePage"));
  EXPECT_TRUE(active("ShareToast"));
  EXPECT_NE(eng::platform::shared_text().find("Dirtline"), std::string::npos);
  run_real(3);
  EXPECT_FALSE(active("ShareToast"));
}

TEST_F(GamesServicesTest, ALinkOpensOnlyWebAddressesAndTellsItsListWhenItGoes) {
  eng::GameObject* o = eng::GameObject::create("LinkButton");
  Link& link = o->add_component<Link>();
  eng::GameObject* gone = nullptr;
  link.removeMeFromList = [&](eng::GameObject* g) { gone = g; };
  link.url = "https://dirtline.example/store";
  EXPECT_TRUE(link.Open());
  link.url = "file:///etc/passwd";
  EXPECT_FALSE(link.Open());
  // Only the https address reached the launcher; the file address was refused before that.
  EXPECT_EQ(opened.size(), 1u);
  eng::destroy(o);
  // Destruction takes effect with the next frame, and only then does the link report itself. The
  // pointer is compared afterwards but not followed, since the object is gone.
  frames(1);
  EXPECT_EQ(gone, o);
}

}  // namespace
