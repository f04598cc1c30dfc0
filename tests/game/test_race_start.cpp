// How a race begins: the level-1 intro video (high-end devices only), the one-time help panel
// and the 4.7 s countdown, by device class and by what the store remembers; and the race start
// itself (controls on, ranking running).
#include <engine/object.h>
#include <engine/time.h>
#include <engine/ui_text.h>

#include "bike/bike_controller.h"
#include "race_scene_fixture.h"
#include "services/analytics_service.h"

namespace {

// Opens races with different levels, memory sizes and stored flags, then checks which start stage
// shows as game time is stepped on. The stages keep one order: the intro video where it applies,
// the help panel if it was not seen before, the countdown, then the running race. Stored flags
// steer this path, so the tests set them before opening a race. The table cases look only at the
// moment after creation; the single tests go on by time or by touch.
struct StartCase {
  const char* name;
  int level;
  int memory_mb;
  bool seen_help;
  bool seen_video;
  // What shows right after creation.
  bool video, help, countdown;
};

class StartPath : public RaceSceneTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartPath, ShowsTheVideoTheHelpPanelOrTheCountdown) {
  const StartCase c = GetParam();
  if (c.seen_help) pref_keys::GameHelp.set(1);
  if (c.seen_video) pref_keys::VidFirstTime.set(1);
  open_race(2, c.level, 1, c.memory_mb);
  // Exactly one of these three is true in each row, so a stage that opens too early beside another
  // fails here just as a missing one does.
  EXPECT_EQ(active("CutsceneVid"), c.video);
  EXPECT_EQ(active("helpImg"), c.help);
  EXPECT_EQ(active("startCutscene"), c.countdown);
  EXPECT_FALSE(active("skipBtn"));
  EXPECT_FALSE(race().isRaceStarted);
}

// Having seen the video does not suppress it: the level 1 row with both flags set still expects
// it. Where no video plays, the help flag decides between panel and countdown. The lambda's names
// become test names, so they must be unique and plain letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Devices, StartPath,
    ::testing::Values(StartCase{"HighEndLevel1", 1, RaceSceneTest::kHighEndMemory, false, false,
                                true, false, false},
                      StartCase{"HighEndLevel1HelpSeen", 1, RaceSceneTest::kHighEndMemory, true,
                                true, true, false, false},
                      StartCase{"HighEndLevel2", 2, RaceSceneTest::kHighEndMemory, false, false,
                                false, true, false},
                      StartCase{"LowEndLevel1", 1, RaceSceneTest::kLowEndMemory, false, false,
                                false, true, false},
                      StartCase{"LowEndLevel1HelpSeen", 1, RaceSceneTest::kLowEndMemory, true,
                                false, false, false, true},
                      StartCase{"HighEndLevel5HelpSeen", 5, RaceSceneTest::kHighEndMemory, true,
                                false, false, false, true}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(RaceSceneTest, FirstIntroOffersNoSkipThenOpensTheHelpPanelOnce) {
  // Emptied before the race opens, so the two events looked for below can only come from this
  // intro.
  AnalyticsService::clear_sent();
  open_race(2, 1, 1, kHighEndMemory);
  run_game(5.1);
  EXPECT_FALSE(active("skipBtn"));
  // At 5.1 s the video already counts as seen though it is still playing, and the skip button
  // stays hidden for this run all the same.
  EXPECT_EQ(pref_keys::VidFirstTime.get(), 1);
  EXPECT_TRUE(active("CutsceneVid"));
  run_game(5.2);
  EXPECT_FALSE(active("CutsceneVid"));
  EXPECT_TRUE(active("helpImg"));
  EXPECT_FALSE(active("startCutscene"));
  // Stored once the panel has opened, without waiting for its button.
  EXPECT_EQ(pref_keys::GameHelp.get(), 1);
  bool start = false, end = false;
  for (const auto& e : AnalyticsService::sent()) {
    start |= e.name == "level_1_video_start";
    end |= e.name == "level_1_video_end";
  }
  EXPECT_TRUE(start);
  EXPECT_TRUE(end);
}

TEST_F(RaceSceneTest, SecondIntroOffersTheSkipAfterFiveSecondsThenCountsDown) {
  pref_keys::VidFirstTime.set(1);
  pref_keys::GameHelp.set(1);
  open_race(2, 1, 1, kHighEndMemory);
  // The steps add up to 4.8 s and 5.1 s, either side of the five-second mark, then to 10.3 s, when
  // the video is over.
  run_game(4.8);
  EXPECT_FALSE(active("skipBtn"));
  run_game(0.3);
  EXPECT_TRUE(active("skipBtn"));
  run_game(5.2);
  EXPECT_FALSE(active("CutsceneVid"));
  EXPECT_FALSE(active("skipBtn"));
  EXPECT_TRUE(active("startCutscene"));
  EXPECT_FALSE(active("helpImg"));
}

TEST_F(RaceSceneTest, HelpContinueStartsTheCountdownAndIsRememberedOnEveryDevice) {
  open_race(4, 3);
  ASSERT_TRUE(active("helpImg"));
  ASSERT_FALSE(active("raceCountDownPopup"));
  eng::GameObject* btn = object(std::string(race_names::helpContinueBtn));
  ASSERT_NE(btn, nullptr);
  // Press and release fall in separate frames, so the button sees the touch go down before it goes
  // up.
  const int touch = hold(std::string(race_names::helpContinueBtn));
  ASSERT_GE(touch, 0);
  frames(1);
  release(touch);
  frames(1);
  EXPECT_FALSE(active("helpImg"));
  EXPECT_TRUE(active("raceCountDownPopup"));
  EXPECT_TRUE(active("startCutscene"));
  EXPECT_EQ(pref_keys::GameHelp.get(), 1);
  EXPECT_EQ(pref_keys::help.get(), "false");
  run_countdown();
  EXPECT_TRUE(race().isRaceStarted);
  // The next race goes straight to the countdown.
  open_race(4, 3);
  EXPECT_FALSE(active("helpImg"));
  EXPECT_TRUE(active("startCutscene"));
}

TEST_F(RaceSceneTest, CountdownStartsTheRaceAfterFourPointSevenSeconds) {
  pref_keys::GameHelp.set(1);
  open_race(6, 7);
  ASSERT_TRUE(active("startCutscene"));
  // 4.5 s is just short of the start; the 0.3 s step below makes 4.8 s, just past it.
  run_game(4.5);
  EXPECT_FALSE(race().isRaceStarted);
  EXPECT_TRUE(active("raceCountDownPopup"));
  for (BikeController* b : eng::find_objects_of_type<BikeController>())
    EXPECT_FALSE(b->enableControlls);
  run_game(0.3);
  EXPECT_TRUE(race().isRaceStarted);
  EXPECT_FALSE(active("raceCountDownPopup"));
  EXPECT_FALSE(active("startCutscene"));
  EXPECT_FALSE(active("raceCountDownTxt"));
  EXPECT_TRUE(active("mainCam"));
  const auto bikes = eng::find_objects_of_type<BikeController>();
  EXPECT_EQ(bikes.size(), 6u);
  for (BikeController* b : bikes) EXPECT_TRUE(b->enableControlls);
  EXPECT_EQ(race().racer.size(), 6u);
}

TEST_F(RaceSceneTest, CountdownShowsThreeTwoOneGo) {
  pref_keys::GameHelp.set(1);
  open_race(2, 4);
  eng::Text* t = gm().raceCountDownTxt;
  ASSERT_NE(t, nullptr);
  std::vector<std::string> seen;
  for (int i = 0; i < 280; ++i) {
    frames(1);
    // Looks after each frame but keeps a text only when it differs from the last one kept, so a
    // "3" shown for many frames counts once. The empty test must come before back(), which needs
    // an element.
    if (active("raceCountDownTxt") && !t->text.empty() && (seen.empty() || seen.back() != t->text))
      seen.push_back(t->text);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"3", "2", "1", "GO!"}));
}

}  // namespace
