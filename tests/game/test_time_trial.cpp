// The time trial: the medal times of every level, the record of a finish, and a finished time
// trial in the real race scene (the results page, the store, the economy left alone).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/prefs.h"
#include "race_finish_fixture.h"
#include "state/medal_times.h"
#include "state/time_trial.h"

namespace {

TEST(MedalTimesTest, EveryLevelHasGoldFasterThanSilverFasterThanBronze) {
  auto times = MedalTimes::load();
  ASSERT_TRUE(times.ok()) << times.error();
  for (int l = 1; l <= MedalTimes::kLevels; ++l) {
    const MedalTimes::Level& t = times->levels[l - 1];
    SCOPED_TRACE("level " + std::to_string(l));
    EXPECT_GT(t.gold, 0);
    EXPECT_LT(t.gold, t.silver);
    EXPECT_LT(t.silver, t.bronze);
    // Each medal is won in its own time and lost a hundredth of a second later.
    EXPECT_EQ(t.medal_for(t.gold), Medal::gold);
    EXPECT_EQ(t.medal_for(t.gold + 0.01f), Medal::silver);
    EXPECT_EQ(t.medal_for(t.bronze), Medal::bronze);
    EXPECT_EQ(t.medal_for(t.bronze + 0.01f), Medal::none);
  }
}

TEST(MedalTimesTest, BadValuesGiveOneLine) {
  auto levels = [](const std::string& first) {
    std::string s = R"({"levels": [)" + first;
    for (int i = 1; i < 15; ++i) s += R"(, {"gold": 30, "silver": 35, "bronze": 40})";
    return s + "]}";
  };
  struct Case {
    std::string text;
    const char* error;
  };
  const std::vector<Case> cases = {
      {R"({"levels": [{"gold": 30, "silver": 35, "bronze": 40}]})",
       "medals.json: levels: must hold exactly 15 entries, not 1"},
      {levels(R"({"gold": 36, "silver": 35, "bronze": 40})"),
       "medals.json: levels[0].silver: must be slower than gold"},
      {levels(R"({"gold": 30, "silver": 35, "bronze": 35})"),
       "medals.json: levels[0].bronze: must be slower than silver"},
      {levels(R"({"gold": 0, "silver": 35, "bronze": 40})"),
       "medals.json: levels[0].gold: must be between 1 and 1000 (is 0)"},
      {levels(R"({"gold": 30, "silver": 35})"), "medals.json: levels[0].bronze: is missing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    auto t = MedalTimes::parse("medals.json", c.text);
    ASSERT_FALSE(t.ok());
    EXPECT_EQ(t.error(), c.error);
  }
}

class TimeTrialRecordTest : public ::testing::Test {
 protected:
  void SetUp() override { eng::prefs().open_memory(); }
  void TearDown() override { eng::prefs().open_memory(); }
  const MedalTimes::Level times{30, 35, 40};
};

// The best time is replaced only by a faster finish, the best medal only by a better one.
TEST_F(TimeTrialRecordTest, OnlyAFasterFinishReplacesTheBest) {
  struct Ride {
    float seconds;
    Medal medal, best_medal;
    float best;
    bool new_best;
  };
  const Ride rides[] = {
      {44.0f, Medal::none, Medal::none, 44.0f, true},
      {38.0f, Medal::bronze, Medal::bronze, 38.0f, true},
      {41.0f, Medal::none, Medal::bronze, 38.0f, false},
      {29.5f, Medal::gold, Medal::gold, 29.5f, true},
      {34.0f, Medal::silver, Medal::gold, 29.5f, false},
      {-3.0f, Medal::none, Medal::gold, 29.5f, false},
      {NAN, Medal::none, Medal::gold, 29.5f, false},
  };
  for (const Ride& r : rides) {
    SCOPED_TRACE(r.seconds);
    const time_trial::Finish f = time_trial::record_finish(4, r.seconds, times);
    EXPECT_EQ(f.medal, r.medal);
    EXPECT_EQ(f.best_medal, r.best_medal);
    EXPECT_FLOAT_EQ(f.best, r.best);
    EXPECT_EQ(f.new_best, r.new_best);
    EXPECT_FLOAT_EQ(time_trial::best(4), r.best);
    EXPECT_EQ(time_trial::medal(4), r.best_medal);
  }
  // Other levels keep nothing.
  EXPECT_FALSE(eng::prefs().has_key(time_trial::best_key(5)));
  EXPECT_EQ(time_trial::medal(5), Medal::none);
}

TEST_F(TimeTrialRecordTest, ADamagedStoreReadsAsNoRecord) {
  eng::prefs().set_float(time_trial::best_key(2), -7.0f);
  eng::prefs().set_int(time_trial::medal_key(2), 9);
  EXPECT_EQ(time_trial::best(2), 0.0f);
  EXPECT_EQ(time_trial::medal(2), Medal::none);
  // The next finish is the best one.
  EXPECT_TRUE(time_trial::record_finish(2, 50.0f, times).new_best);
  EXPECT_FLOAT_EQ(time_trial::best(2), 50.0f);
}

class TimeTrialRaceTest : public RaceFinishTest {
 protected:
  void TearDown() override {
    time_trial::active = false;
    race_choice::cameFromMenu = false;
    RaceFinishTest::TearDown();
  }
  // A race scene of level `level` turned into a time trial, as the menu would open it.
  void start_time_trial(int level) {
    start_race(2, level);
    time_trial::active = true;
    race_choice::cameFromMenu = true;
    gm().PlayVs = GameManager::playVs::onePlayer;
  }
};

// A finished time trial shows its time, medal and best, keeps them, sends "medal won", and pays
// nothing: coins, open levels and the first-race gift stay as they were.
TEST_F(TimeTrialRaceTest, AFinishShowsTimeMedalAndBestAndPaysNothing) {
  pref_keys::totalCoins.set(70);
  auto level_times = MedalTimes::load();
  ASSERT_TRUE(level_times.ok());
  const float silver = level_times->levels[0].silver;
  start_time_trial(1);
  finish_in_order({player()}, silver - 0.5f);
  run_game(kToResults);

  ASSERT_TRUE(shown("raceCompletePage"));
  EXPECT_FALSE(shown("levelFReward")) << "a time trial grants no first-race gift";
  EXPECT_TRUE(shown("timeTrialPanel"));
  EXPECT_FALSE(shown("rewardBox"));
  EXPECT_TRUE(shown("retryBtn"));
  EXPECT_TRUE(shown("homeBtn"));
  EXPECT_FALSE(shown("continueBtn"));
  EXPECT_FALSE(shown("twoXRewardBtn"));
  EXPECT_EQ(text_of("timeTrialMedalText"), "SILVER MEDAL");
  EXPECT_EQ(text_of("timeTrialTime"), LevelComplete::time_text(silver - 0.5f));
  EXPECT_EQ(text_of("timeTrialBest"), "NEW BEST " + LevelComplete::time_text(silver - 0.5f));
  EXPECT_FLOAT_EQ(time_trial::best(1), silver - 0.5f);
  EXPECT_EQ(time_trial::medal(1), Medal::silver);
  EXPECT_EQ(events(), std::vector<std::string>{"medal_won_silver_level_1"});

  EXPECT_EQ(pref_keys::totalCoins.get(), 70);
  EXPECT_EQ(pref_keys::open_level_count(pref_keys::levelUnlocked_twoPlayers), 1);
  EXPECT_FALSE(pref_keys::level_1_reward.present());
  EXPECT_EQ(LevelSelection::_instance->levelNumber, 1) << "a retry rides the same level";
}

// Home from the pause panel of a time trial sends no race size's "pause home" event (a time
// trial is none of the three race sizes, as its start sends no "level start" either).
TEST_F(TimeTrialRaceTest, PauseHomeSendsNoRaceSizeEvent) {
  start_time_trial(3);
  gm().Pausefunc();
  gm().Pause_Home();
  for (const std::string& e : events()) EXPECT_EQ(e.rfind("pause_home", 0), std::string::npos) << e;
}

}  // namespace
