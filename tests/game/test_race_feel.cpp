// How speed reads in a real race: the wind lines grow with the player's speed and go at the
// finish, and the dust behind the rear wheel thickens as the bike goes faster.
#include <engine/object.h>
#include <engine/rigidbody2d.h>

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

}  // namespace
