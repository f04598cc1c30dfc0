// How speed reads in a real race: the wind lines grow with the player's speed and go at the
// finish, and the dust behind the rear wheel thickens as the bike goes faster.
#include <engine/object.h>
#include <engine/rigidbody2d.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "bike/particle_emitter.h"
#include "race/speed_cue.h"
#include "race_finish_fixture.h"

namespace {

using RaceFeel = RaceFinishTest;

SpeedCue* speed_cue() {
  eng::GameObject* o = eng::find_object("SpeedCueCanvas");
  return o ? o->get_component<SpeedCue>() : nullptr;
}

TEST_F(RaceFeel, WindLinesAndDustGrowWithSpeedAndTheLinesGoAtTheFinish) {
  start_race(2, 2);
  SpeedCue* cue = speed_cue();
  ASSERT_NE(cue, nullptr);
  auto* bike = player()->get_component<BikeController>();
  auto* dust = bike->dirtParticleEffect->get_component<ParticleEmitter>();
  ASSERT_NE(dust, nullptr);
  frames(5);
  EXPECT_LT(cue->strength(), 0.05f) << "standing at the start";
  const float slow_dust = dust->rate;

  eng::Input::get()->inject_key("Right", true);
  run_game(5);
  ASSERT_GT(bike->chassis()->velocity().x, 15.0f);
  EXPECT_GT(cue->strength(), 0.6f);
  EXPECT_TRUE(object("windLines")->active_in_hierarchy());
  if (bike->dirtParticleEffect->active_self()) {
    EXPECT_GT(dust->rate, slow_dust * 2);
  }

  finish_in_order({player()});
  run_game(3);
  EXPECT_LT(cue->strength(), 0.01f);
  EXPECT_FALSE(object("windLines")->active_in_hierarchy());
}

// On the grid six riders stand side by side in depth; their names rise with the depth, so
// each stands clear of the one in front instead of piling into one line.
TEST_F(RaceFeel, NamesOfRidersFurtherBackRideHigher) {
  start_race(6, 3, true, /*run_countdown=*/false);
  frames(2);
  std::vector<std::pair<float, float>> depth_and_height;
  for (eng::GameObject* bike : racers()) {
    eng::GameObject* label = bike->find_descendant(std::string(race_names::meshText));
    ASSERT_NE(label, nullptr);
    const eng::Vec3 b = bike->transform().position(), l = label->transform().position();
    depth_and_height.push_back({b.z, l.y - b.y});
  }
  std::sort(depth_and_height.begin(), depth_and_height.end());
  for (size_t i = 1; i < depth_and_height.size(); ++i)
    EXPECT_GT(depth_and_height[i].second, depth_and_height[i - 1].second + 0.3f) << i;
}

}  // namespace
