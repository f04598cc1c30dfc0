// End to end: the autopilot rides the player's bike through the real race scene — the rider
// templates, the level's track and objects, the countdown — and reaches the finish of every
// level of every race size in time. This also guards the level files: a level that cannot be
// ridden fails here.
#include <engine/rigidbody2d.h>

#include <gtest/gtest.h>

#include <string>

#include "bike/bike_autopilot.h"
#include "bike/bike_controller.h"
#include "race_scene_fixture.h"

namespace {
// Game seconds from the scene opening to the finish: the countdown, and a ride of the longest
// level at well under the top speed.
constexpr double kTimeLimit = 200;

struct LevelCase {
  int racers;
  int level;
};

std::string case_name(const LevelCase& c) {
  return "Racers" + std::to_string(c.racers) + "Level" + std::to_string(c.level);
}
}  // namespace

class AutopilotLevels : public RaceSceneTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(AutopilotLevels, ReachesTheFinish) {
  const LevelCase& c = GetParam();
  LaunchOptions::get().autopilot = true;
  open_race(c.racers, c.level);
  ASSERT_TRUE(GameManager::_instance);
  eng::GameObject* player = gm().currentPlayerBike;
  ASSERT_NE(player, nullptr);
  auto* bike = player->get_component<BikeController>();
  ASSERT_NE(bike, nullptr);
  ASSERT_NE(object(std::string(bike_names::ControlsResource)), nullptr);
  const double start = eng::time().time;
  while (!bike->reachedFinish && eng::time().time - start < kTimeLimit) frames(30);
  EXPECT_TRUE(bike->reachedFinish)
      << case_name(c) << ": the bike got to x = " << bike->chassis()->position().x << " in "
      << kTimeLimit << " s";
}

std::vector<LevelCase> every_level() {
  std::vector<LevelCase> all;
  for (int racers : {2, 4, 6})
    for (int level = 1; level <= 15; ++level) all.push_back({racers, level});
  return all;
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, AutopilotLevels, ::testing::ValuesIn(every_level()),
                         [](const auto& p) { return case_name(p.param); });
