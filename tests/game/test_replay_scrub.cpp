// The replay's scrubber through the real race scene: a seek back (the race ridden again from its
// start, without drawing) and a seek forward (the frames in between run at once) land on exactly
// the state that playing the replay straight through has at that frame — every bike's chassis
// and wheels to the last bit — and a seek made while paused lands paused.
#include <engine/rigidbody2d.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bike/bike_controller.h"
#include "race/race_recorder.h"
#include "race_scene_fixture.h"

namespace fs = std::filesystem;

namespace {

struct BodyState {
  float x, y, turn, vx, vy;
  bool operator==(const BodyState&) const = default;
};

std::vector<BodyState> bikes_now() {
  std::vector<BodyState> out;
  for (const BikeController* bike : eng::find_objects_of_type<BikeController>())
    for (const eng::Rigidbody2D* b : {bike->chassis(), bike->frontwheel, bike->backwheel})
      if (b)
        out.push_back(
            {b->position().x, b->position().y, b->rotation(), b->velocity().x, b->velocity().y});
  return out;
}

class ReplayScrub : public RaceSceneTest {
 protected:
  void SetUp() override {
    RaceSceneTest::SetUp();
    dir_ = fs::temp_directory_path() / ("dirtline-scrub-" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    RaceSceneTest::TearDown();
    fs::remove_all(dir_);
  }

  static RaceRecorder* recorder() {
    auto all = eng::find_objects_of_type<RaceRecorder>();
    return all.empty() ? nullptr : all.front();
  }
  // Plays on until the replay stands at `frame` with no seek under way.
  void play_to(int frame) {
    for (int i = 0; i < 20000; ++i) {
      RaceRecorder* r = recorder();
      if (r && r->frame() == frame && !r->seeking()) return;
      frames(1);
    }
    FAIL() << "the replay never stood at frame " << frame;
  }

  fs::path dir_;
};

TEST_F(ReplayScrub, SeekingBackAndForwardLandsOnTheStateOfAStraightPlayback) {
  // A two-racer race of level 1, ridden by the autopilot in the real program.
  const std::string cmd = "cd " + dir_.string() +
                          " && SDL_AUDIODRIVER=dummy " DIRTLINE_BINARY
                          " --headless --no-ads --prefs rec.sqlite --seed 7 --scene InGame"
                          " --racers 2 --level 1 --autopilot >/dev/null 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  std::string problem;
  ASSERT_TRUE(RaceRecorder::choose_replay((dir_ / "replays" / "last.dlreplay").string(), problem))
      << problem;
  const int total = static_cast<int>(RaceRecorder::chosen_replay()->frames.size());
  const int middle = total / 2, later = total * 3 / 4;

  open_options(2, 1);
  load_race();
  play_to(middle);
  const std::vector<BodyState> at_middle = bikes_now();
  play_to(later);
  const std::vector<BodyState> at_later = bikes_now();
  ASSERT_NE(at_middle, at_later);

  recorder()->seek(middle);  // back: the race again from its start
  play_to(middle);
  EXPECT_EQ(bikes_now(), at_middle);

  recorder()->set_paused(true);
  recorder()->seek(later);  // forward, from a paused replay
  play_to(later);
  EXPECT_EQ(bikes_now(), at_later);
  frames(5);
  EXPECT_EQ(recorder()->frame(), later) << "a seek made while paused lands paused";
  EXPECT_EQ(bikes_now(), at_later);
}

}  // namespace
