// The daily reward calendar through the real menu scene: a fresh store opens it claimable,
// each day pays its reward once, the 24-hour wait from the claim, the stored date in its
// forms, a clock set back, and the developer's next-day tool.
#include <cstdlib>
#include <ctime>
#include <string>

#include <engine/platform.h>
#include <engine/render.h>
#include <engine/ui_builders.h>
#include <engine/ui_rect_transform.h>
#include <engine/ui_text.h>

#include <utility>

#include "rewards/daily_reward_new.h"
#include "rewards/reward_clock.h"
#include "state/my_save_data.h"
#include "state/pref_keys.h"
#include "test_frontend_fixture.h"

namespace {

using namespace pref_keys;
using std::chrono::hours;
using std::chrono::seconds;

class DailyRewardTest : public FrontendTest {
 protected:
  void TearDown() override {
    eng::platform::set_clock_offset(seconds(0));  // tests move the game's clock
    FrontendTest::TearDown();
  }
  /// The menu with the calendar as the store has it (the fixture's "claimed today" undone).
  void open_calendar_store() {
    SavedDate.erase();
    open_menu();
    ASSERT_TRUE(DailyRewardNew::Instance);
  }
  static DailyRewardNew& daily() { return *DailyRewardNew::Instance; }
  static bool tile(int day, int child) {
    return daily().daysReward[day]->children()[child]->active_self();
  }
};

TEST_F(DailyRewardTest, FreshStoreOpensClaimableAndTheClaimPaysAndStartsTheWait) {
  open_calendar_store();
  EXPECT_TRUE(active("daily_rewardpannel"));
  EXPECT_TRUE(tile(0, 0));   // highlighted
  EXPECT_FALSE(tile(0, 4));  // not ticked
  EXPECT_FALSE(tile(1, 0));
  EXPECT_EQ(text("timeDues"), "Claim Now");
  EXPECT_TRUE(active("claim"));
  EXPECT_FALSE(active("daily_rewardpannel/backBtn"));
  int raised = 0;
  auto h = my_SaveData::allCashUpdate.subscribe([&] { ++raised; });
  tap("claim");
  my_SaveData::allCashUpdate.unsubscribe(h);
  EXPECT_EQ(totalCoins.get(), 1000);
  EXPECT_EQ(raised, 1);  // through the coin notification
  EXPECT_EQ(RewardDay.get(), 1);
  EXPECT_EQ(text("rewardText"), "Congratulations!! \nYou Got 1000 Coins");
  EXPECT_TRUE(active("rewardPannel"));
  EXPECT_EQ(text("timeDues"), "23:59:59");
  EXPECT_FALSE(active("claim"));
  // Stored as UTC ISO 8601, a day from now.
  const std::string stored = SavedDate.get();
  ASSERT_EQ(stored.size(), 20u) << stored;
  EXPECT_EQ(stored.back(), 'Z');
  auto back = reward_clock::parse(stored);
  ASSERT_TRUE(back);
  EXPECT_NEAR(std::chrono::duration<double>(*back - reward_clock::now()).count(), 86400, 2);
  // A second tap before the day is over pays nothing.
  daily().onCalim();
  EXPECT_EQ(totalCoins.get(), 1000);
  EXPECT_EQ(RewardDay.get(), 1);
}

// The claim pop-up's two lines of text sit clear of the picture's halo above them and of the
// COLLECT button below, on a wide and a narrow window.
TEST_F(DailyRewardTest, ClaimPopUpsTextClearsItsPictureAndItsButton) {
  for (auto [w, h] : {std::pair{1280, 720}, std::pair{960, 720}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    eng::Renderer::get()->set_window_size(w, h);
    fresh_store();
    open_calendar_store();
    tap("claim");
    frames(2);
    ASSERT_TRUE(active("rewardPannel"));
    eng::GameObject* text_obj = object("rewardText");
    const eng::RectTransform* rt = eng::ui::rect_of(text_obj);
    const eng::Rect box = rt->screen_rect();
    const float px_per_unit = box.h / rt->rect().h;
    const eng::Text::Layout lay =
        text_obj->get_component<eng::Text>()->layout_for({rt->rect().w, rt->rect().h});
    ASSERT_EQ(lay.lines.size(), 2u);
    const float mid = box.y + box.h * 0.5f, half = lay.block_height * px_per_unit * 0.5f;
    eng::GameObject* rays = find("RewardDialog/Rays");
    eng::GameObject* collect = object("rewardCloseBtn");
    ASSERT_TRUE(rays && collect);
    const eng::Rect halo = eng::ui::rect_of(rays)->screen_rect();
    const eng::Rect button = eng::ui::rect_of(collect)->screen_rect();
    EXPECT_GE(mid - half, halo.y + halo.h) << "the text runs into the picture's halo";
    EXPECT_LE(mid + half, button.y) << "the text runs into the COLLECT button";
  }
  eng::Renderer::get()->set_window_size(1280, 720);
}

TEST_F(DailyRewardTest, EachDayPaysItsOwnRewardWithTheGaragesBikeNames) {
  struct Case {
    int day;
    int coins;  // added
    int bike;   // unlocked (-1: none)
    std::string message;
  };
  const Case cases[] = {
      {1, 0, 5, "Congratulations!! \nYou Got Sirocco TX 250 Bike"},
      {2, 5000, -1, "Congratulations!! \nYou Got 5000 Coins"},
      {3, 0, 9, "Congratulations!! \nYou Got Stormcrest 500 Bike"},
      {4, 10000, -1, "Congratulations!! \nYou Got 10000 Coins"},
      {5, 0, 8, "Congratulations!! \nYou Got Avalanche E7 Bike"},
  };
  for (const Case& c : cases) {
    fresh_store();
    RewardDay.set(c.day);
    totalCoins.set(100);
    open_calendar_store();
    tap("claim");
    EXPECT_EQ(totalCoins.get(), 100 + c.coins) << "day " << c.day;
    EXPECT_EQ(text("rewardText"), c.message) << "day " << c.day;
    for (int b = 1; b < 10; ++b) {
      EXPECT_EQ(UnlockedPlayer.get(b) == Purchased, b == c.bike)
          << "day " << c.day << " bike " << b;
    }
    EXPECT_EQ(RewardDay.get(), c.day + 1);
    // Bike days close pop-up and calendar at once without the coin burst; coin days burst and
    // close the calendar 3 s later.
    tap("rewardCloseBtn");
    EXPECT_FALSE(active("rewardPannel"));
    EXPECT_EQ(active("coincollectingParticle"), c.coins > 0) << "day " << c.day;
    EXPECT_EQ(active("daily_rewardpannel"), c.coins > 0) << "day " << c.day;
    run_game(3.2);
    EXPECT_FALSE(active("daily_rewardpannel")) << "day " << c.day;
    EXPECT_TRUE(tile(c.day, 4));
    EXPECT_TRUE(tile(c.day + 1, 0));
  }
}

TEST_F(DailyRewardTest, LastDayUnlocksEverythingAndHidesTheMenuButton) {
  RewardDay.set(6);
  open_calendar_store();
  EXPECT_TRUE(active("DailyRewardButton"));
  tap("claim");
  EXPECT_EQ(text("rewardText"), "Congratulations!! \nAll GAME UNLOCKED");
  for (int b = 0; b < 10; ++b) EXPECT_EQ(UnlockedPlayer.get(b), Purchased) << b;
  for (const IntKey* k :
       {&levelUnlocked_twoPlayers, &levelUnlocked_fourPlayers, &levelUnlocked_sixPlayers})
    EXPECT_EQ(k->get(), 15) << k->name;
  EXPECT_EQ(unlock_all_bikes.get(), 1);
  EXPECT_EQ(unlock_all_levels.get(), 1);
  EXPECT_EQ(RewardDay.get(), 7);
  tap("rewardCloseBtn");
  EXPECT_FALSE(active("daily_rewardpannel"));
  EXPECT_FALSE(active("DailyRewardButton"));
  // A finished calendar never opens by itself again, whatever the clock says.
  reward_clock::shift(3 * 86400);
  load_scene("MainMenu");
  frames(3);
  EXPECT_FALSE(active("daily_rewardpannel"));
  EXPECT_FALSE(active("DailyRewardButton"));
}

TEST_F(DailyRewardTest, CountdownShowsHoursMinutesSecondsWithoutLeadingZeros) {
  struct Case {
    long long s;
    const char* text;
  };
  const Case cases[] = {
      {5 * 3600 + 3 * 60 + 9, "5:3:9"}, {86399, "23:59:59"}, {60, "0:1:0"}, {0, "0:0:0"}};
  for (const Case& c : cases) EXPECT_EQ(DailyRewardNew::countdown_text(c.s), c.text) << c.s;
}

TEST_F(DailyRewardTest, NextDayIsClaimableAndAClockSetBackNeverPaysTwice) {
  open_calendar_store();
  tap("claim");
  tap("rewardCloseBtn");
  run_game(3.2);
  // A day later (the game's clock moved, as --clock-offset or `clock +86400` do).
  reward_clock::shift(86400);
  load_scene("MainMenu");
  frames(3);
  EXPECT_TRUE(active("daily_rewardpannel"));
  EXPECT_EQ(text("timeDues"), "Claim Now");
  tap("claim");
  EXPECT_EQ(UnlockedPlayer.get(5), Purchased);
  EXPECT_EQ(RewardDay.get(), 2);
  // The clock goes back two days: no reward now, and the wait is at most a day.
  reward_clock::shift(-2 * 86400);
  load_scene("MainMenu");
  frames(3);
  EXPECT_FALSE(active("daily_rewardpannel"));
  EXPECT_FALSE(DailyRewardNew::claimable_now());
  EXPECT_LE(DailyRewardNew::seconds_left(), 86400);
  EXPECT_GE(DailyRewardNew::seconds_left(), 86390);
  const int coins = totalCoins.get();
  daily().onCalim();
  EXPECT_EQ(totalCoins.get(), coins);
  EXPECT_EQ(RewardDay.get(), 2);
}

TEST_F(DailyRewardTest, AWaitEndingWithTheCalendarOpenBringsTheClaimButtonBack) {
  open_calendar_store();
  tap("claim");
  tap("rewardCloseBtn");
  run_game(3.2);
  tap("DailyRewardButton");
  frames(10);
  EXPECT_FALSE(active("claim"));
  EXPECT_TRUE(active("daily_rewardpannel/backBtn"));
  reward_clock::shift(86400);
  run_real(2.2);  // the countdown notices within a second or two
  EXPECT_EQ(text("timeDues"), "Claim Now");
  EXPECT_TRUE(active("claim"));
  tap("claim");
  EXPECT_EQ(RewardDay.get(), 2);
}

TEST_F(DailyRewardTest, AdvanceOneDayTurnsTheCountdownIntoClaimNow) {
  open_calendar_store();
  tap("claim");
  tap("rewardCloseBtn");
  tap("DailyRewardButton");
  frames(70);
  EXPECT_NE(text("timeDues"), "Claim Now");
  EXPECT_FALSE(active("claim"));
  daily().Advance1day();
  frames(2);
  EXPECT_EQ(text("timeDues"), "Claim Now");
  EXPECT_TRUE(active("claim"));
  EXPECT_FALSE(SavedDate.present());
}

TEST_F(DailyRewardTest, StoredDatesInEveryFormReadAndABadOneIsClaimableNow) {
  // Culture texts are local time; in UTC they read as the same wall clock.
  const char* old_tz = std::getenv("TZ");
  const std::string saved_tz = old_tz ? old_tz : "";
  setenv("TZ", "UTC", 1);
  tzset();
  const auto expect = reward_clock::parse("2026-12-25T18:16:50Z");
  ASSERT_TRUE(expect);
  struct Case {
    const char* text;
    bool reads;
  };
  const Case cases[] = {
      {"2026-12-25T18:16:50Z", true},
      {"2026-12-25T20:16:50+02:00", true},
      {"12/25/2026 6:16:50 PM", true},
      {"25/12/2026 18:16:50", true},
      {"25.12.2026 18:16:50", true},
      {"2026/12/25 18:16:50", true},
      {"2026-12-25 18:16:50", true},
      {"garbage", false},
      {"", false},
      {"31/31/2026 18:16:50", false},
      {"2026-02-30T10:00:00Z", false},
  };
  for (const Case& c : cases) {
    auto t = reward_clock::parse(c.text);
    EXPECT_EQ(static_cast<bool>(t), c.reads) << c.text;
    if (t && c.reads) {
      EXPECT_EQ(*t, *expect) << c.text;
    }
  }
  // An unreadable stored date: claimable now, the calendar kept.
  RewardDay.set(3);
  SavedDate.set("not a date");
  open_menu();
  EXPECT_TRUE(active("daily_rewardpannel"));
  EXPECT_EQ(text("timeDues"), "Claim Now");
  tap("claim");
  EXPECT_EQ(UnlockedPlayer.get(9), Purchased);
  EXPECT_EQ(RewardDay.get(), 4);
  if (old_tz)
    setenv("TZ", saved_tz.c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
}

}  // namespace
