// The device class, the frame counter, and the race section of the run report.
#include <engine/object.h>
#include <engine/platform.h>
#include <engine/time.h>
#include <engine/ui_text.h>

#include "race/race_report.h"
#include "race_scene_fixture.h"
#include "ui/fpscs.h"

namespace {

// Checks what three pieces of the game report about themselves. Each memory size runs through a
// new GraphicsQualityManager twice, once per source, and both must give the same level. The frame
// counter is driven by hand on a bare object, then looked for in a real race scene. The report
// tests open a race, run the countdown and compare RaceReport::section() with the live rider
// records, whose finish state they partly set themselves. Launch options, the memory override and
// the target frame rate outlive a scene, so tests that change them mostly put them back.
struct MemoryCase {
  int mb;
  int level;
  bool high;
};

class DeviceClass : public GameTest, public ::testing::WithParamInterface<MemoryCase> {
 protected:
  void TearDown() override {
    // At -1 the command line size counts as not given and the system's memory decides, as the
    // first pass of the test relies on.
    LaunchOptions::get().device_memory_mb = -1;
    eng::platform::set_system_memory_override(std::nullopt);
    GameTest::TearDown();
  }
};

TEST_P(DeviceClass, ClassifiedByMemoryWhenCreated) {
  const MemoryCase c = GetParam();
  // The system's memory, and the same size given on the command line.
  for (bool from_command_line : {false, true}) {
    LaunchOptions::get().device_memory_mb = from_command_line ? c.mb : -1;
    // In the command line pass the system claims 1 MB, so reading the wrong source would give
    // level 0. Only the cases above 1024 MB can show that, since the smaller ones expect level 0
    // anyway.
    eng::platform::set_system_memory_override(from_command_line ? 1 : c.mb);
    eng::GameObject* o = eng::GameObject::create("GraphicsQualityManager");
    auto& q = o->add_component<GraphicsQualityManager>();
    EXPECT_EQ(q.detectedQualityLevel, c.level) << c.mb;
    EXPECT_EQ(q.highdevice, c.high) << c.mb;
    EXPECT_EQ(GraphicsQualityManager::Instance.get(), &q);
    EXPECT_TRUE(o->survives_loads());
    // The manager survives scene loads, so it has to be destroyed by hand. A frame then runs
    // before the next pass adds another one and expects Instance to point to it.
    eng::destroy(o);
    frames(1);
  }
}

// Each bound belongs to the lower level: 1024 MB is still level 0 and 1025 is level 1, 3072 is
// level 2 and 3073 is level 3. The high flag starts at level 3.
INSTANTIATE_TEST_SUITE_P(Thresholds, DeviceClass,
                         ::testing::Values(MemoryCase{512, 0, false}, MemoryCase{1024, 0, false},
                                           MemoryCase{1025, 1, false}, MemoryCase{2048, 1, false},
                                           MemoryCase{3072, 2, false}, MemoryCase{3073, 3, true},
                                           MemoryCase{4096, 3, true}, MemoryCase{6144, 4, true},
                                           MemoryCase{8192, 5, true}, MemoryCase{8193, 6, true}));

TEST_F(GameTest, FrameCounterReadsTheTimeScaledRate) {
  eng::GameObject* o = eng::GameObject::create("FPSCS");
  auto& text = o->add_component<eng::Text>();
  auto& fps = o->add_component<FPSCS>();
  // Set before any frame runs, because a counter without its text switches itself off in its first
  // frame.
  fps.FPSText = &text;
  EXPECT_EQ(eng::platform::target_frame_rate(), FPSCS::kTargetFrameRate);
  eng::time().time_scale = 0.4f;
  run_real(0.55);
  eng::time().time_scale = 1;
  // 24 is 60 frames a second times the time scale of 0.4.
  EXPECT_EQ(text.text, ":FPS = 24.00");
  // Adding the counter changed the target frame rate for the whole platform layer, so it is reset
  // here.
  eng::platform::set_target_frame_rate(-1);
}

TEST_F(GameTest, FrameCounterWithoutItsTextTurnsItselfOff) {
  eng::GameObject* o = eng::GameObject::create("FPSCS");
  auto& fps = o->add_component<FPSCS>();
  frames(1);
  EXPECT_FALSE(fps.enabled());
  eng::platform::set_target_frame_rate(-1);
}

TEST_F(RaceSceneTest, FrameCounterShowsOnlyWhenAsked) {
  open_race(2, 3);
  EXPECT_FALSE(active("FPSCS"));
  LaunchOptions::get().show_fps = true;
  open_race(2, 3);
  EXPECT_TRUE(active("FPSCS"));
  eng::platform::set_target_frame_rate(-1);
}

class RaceReportTest : public RaceSceneTest {};

TEST_F(RaceReportTest, ListsEveryRacerPlayerFirstUnfinishedUntilTheyCross) {
  pref_keys::GameHelp.set(1);
  open_race(6, 7);
  run_countdown();
  nlohmann::json r = RaceReport::section();
  ASSERT_TRUE(r.is_object());
  EXPECT_TRUE(r["player_position"].is_null());
  ASSERT_EQ(r["racers"].size(), 6u);
  EXPECT_EQ(r["racers"][0]["name"], record(gm().currentPlayerBike)->name);
  EXPECT_TRUE(r["racers"][0]["player"]);
  for (size_t i = 1; i < 6; ++i) {
    // The player takes row 0, so row i holds AI bike i - 1.
    EXPECT_EQ(r["racers"][i]["name"], record(race().currentAiBikes[i - 1])->name);
    EXPECT_FALSE(r["racers"][i]["player"]);
  }
  for (const auto& racer : r["racers"]) {
    EXPECT_FALSE(racer["finished"]);
    EXPECT_TRUE(racer["position"].is_null());
    EXPECT_TRUE(racer["time"].is_null());
    EXPECT_GT(racer["distance"].get<double>(), 100.0);
  }
}

// A retry or the next level builds new bikes (often where the old ones lay in memory); the
// report follows the new race, and a racer destroyed during it is left out safely.
TEST_F(RaceReportTest, FollowsEachNewRaceAndSkipsARacerThatIsGone) {
  pref_keys::GameHelp.set(1);
  open_race(6, 7);
  run_countdown();
  ASSERT_EQ(RaceReport::section()["racers"].size(), 6u);
  for (int reload = 0; reload < 3; ++reload) {
    load_race();
    run_countdown();
    const nlohmann::json r = RaceReport::section();
    ASSERT_EQ(r["racers"].size(), 6u) << "after reload " << reload;
    EXPECT_EQ(r["racers"][0]["name"], record(gm().currentPlayerBike)->name);
  }
  eng::destroy(race().currentAiBikes[2]);
  frames(1);
  EXPECT_EQ(RaceReport::section()["racers"].size(), 5u);
}

TEST_F(RaceReportTest, FinishersGetTheirPlacesEvenWhenTheyShareAName) {
  pref_keys::GameHelp.set(1);
  open_race(4, 7);
  run_countdown();
  // Riders 0 and 1 share a name; rider 1 and then the player cross the line.
  BikerDetails* a = record(race().currentAiBikes[0]);
  BikerDetails* b = record(race().currentAiBikes[1]);
  BikerDetails* me = record(gm().currentPlayerBike);
  b->name = a->name;
  for (BikerDetails* finisher : {b, me}) {
    finisher->stopCurrentTime = true;
    race().rank.push_back(finisher->name);
  }
  // Times pair with rank by index: 40.5 goes with rider 1 in first place, 41.25 with the player in
  // second.
  race().racersTimeOfComplete = {40.5f, 41.25f};
  nlohmann::json r = RaceReport::section();
  EXPECT_EQ(r["player_position"], 2);
  EXPECT_EQ(r["racers"][0]["position"], 2);
  EXPECT_DOUBLE_EQ(r["racers"][0]["time"].get<double>(), 41.25);
  // Row 1 is rider 0. Its name is in rank through rider 1, but its stopCurrentTime was not set, so
  // a match by name alone would wrongly count it as finished.
  EXPECT_FALSE(r["racers"][1]["finished"]);
  EXPECT_TRUE(r["racers"][2]["finished"]);
  EXPECT_EQ(r["racers"][2]["position"], 1);
  EXPECT_FALSE(r["racers"][3]["finished"]);
  // Once the race scene is left, the report still has the race as it ended.
  frames(1);
  load_scene("Demo");
  frames(1);
  nlohmann::json after = RaceReport::section();
  EXPECT_EQ(after["player_position"], 2);
}

}  // namespace
