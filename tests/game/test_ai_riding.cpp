// Computer riders: the throttle ramp of each strength, backing off when stuck, the pitch
// steering in the air by the terrain probes, and one stunt per high-air phase. Real bikes from
// the bike builder on static ground, real physics.
#include <engine/object.h>
#include <engine/physics.h>
#include <engine/time.h>

#include <cmath>
#include <functional>
#include <string>

#include "bike/bike_animator.h"
#include "bike/stunt_controller.h"
#include "bike_world_fixture.h"

namespace {
using D = BikeController::Difficulty;

struct RampCase {
  D difficulty;
  int steps_to_ceiling;
  float ceiling;
};

class AiRampTest : public BikeWorldTest, public ::testing::WithParamInterface<RampCase> {};

TEST_P(AiRampTest, ThrottleRisesByItsStepToItsCeilingAndStaysThere) {
  const RampCase c = GetParam();
  flat_ground();
  BikeController* bike = ai_bike(c.difficulty, {0, 1});
  start_race({bike});
  steps(c.steps_to_ceiling - 1);
  EXPECT_LT(bike->_vertical, c.ceiling - 1e-4f);
  steps(1);
  EXPECT_FLOAT_EQ(bike->_vertical, c.ceiling);
  steps(20);
  EXPECT_FLOAT_EQ(bike->_vertical, c.ceiling);
}

INSTANTIATE_TEST_SUITE_P(Strengths, AiRampTest,
                         ::testing::Values(RampCase{D::easy, 13, 1.0f},
                                           RampCase{D::medium, 12, 1.5f},
                                           RampCase{D::hard, 6, 1.85f},
                                           RampCase{D::extrahard, 5, 1.9f}));

class AiStuckTest : public BikeWorldTest {
 protected:
  // Steps until the rider's throttle turns negative; -1 if it does not within `limit` steps.
  int steps_until_reverse(BikeController* bike, int limit) {
    for (int i = 1; i <= limit; ++i) {
      steps(1);
      if (bike->_vertical < 0) return i;
    }
    return -1;
  }
};

TEST_F(AiStuckTest, ThreeSecondsAgainstAWallReverseTheRiderAndItDrivesOnAfterARecovery) {
  flat_ground();
  BikeController* bike = ai_bike(D::extrahard, {0, 0.9f});
  const float nose = bike->frontwheel->position().x + 0.45f;
  box(nose, 0, nose + 1, 6, "wall");
  start_race({bike});

  const int reverse_at = steps_until_reverse(bike, 400);
  ASSERT_GT(reverse_at, 0) << "the rider never backed off";
  const float seconds = reverse_at * eng::Time::fixed_delta_time;
  EXPECT_NEAR(seconds, 3.0f, 0.1f);
  EXPECT_LE(bike->_vertical, -1 + 0.41f + 1e-4f);

  // The recovery ends 0.3 s later: the stuck count is cleared and the throttle climbs again.
  steps(14);
  EXPECT_TRUE(bike->isAiStrucked || bike->aiStruckedCount > 0) << "recovered too early";
  steps(2);
  EXPECT_FLOAT_EQ(bike->aiStruckedCount, 0);
  const float after = bike->_vertical;
  steps(3);
  EXPECT_GT(bike->_vertical, after);
  EXPECT_GT(bike->_vertical, 0);
}

TEST_F(AiStuckTest, SlowStepsOfSeparateEpisodesAddUp) {
  flat_ground();
  BikeController* bike = ai_bike(D::medium, {0, 0.9f});
  const float nose = bike->frontwheel->position().x + 0.45f;
  eng::GameObject* wall = box(nose, 0, nose + 1, 6, "wall");
  start_race({bike});
  steps(100);  // 2 s stuck
  ASSERT_TRUE(bike->isAiStrucked);
  const float stuck = bike->aiStruckedCount;
  EXPECT_NEAR(stuck, 2.0f, 0.05f);

  eng::destroy(wall);
  for (int i = 0; i < 100 && bike->isAiStrucked; ++i) steps(1);
  ASSERT_FALSE(bike->isAiStrucked) << "the rider should get going once the wall is gone";
  const float kept = bike->aiStruckedCount;
  EXPECT_GE(kept, stuck);
  steps(150);  // riding freely: the count stays where it was
  EXPECT_FALSE(bike->isAiStrucked);
  EXPECT_FLOAT_EQ(bike->aiStruckedCount, kept);

  const float x = bike->frontwheel->position().x + 0.45f;
  box(x, 0, x + 1, 12, "wall2");
  const int reverse_at = steps_until_reverse(bike, 200);
  ASSERT_GT(reverse_at, 0);
  // Only the rest of the 3 s (once the bike has come to a stop against the new wall).
  EXPECT_LT(reverse_at * eng::Time::fixed_delta_time, 3.0f - kept + 0.6f);
}

// Air steering: a rider hanging still in the air gets, in one step, the angular velocity that
// its air torque gives; it is proportional to the torque, so each case is compared with the
// easy rider facing a rise (500 N·m).
enum class Ground { rise_ahead, ground_below, ledge_below, nothing };

struct TorqueCase {
  D difficulty;
  Ground ground;
  float torque;  // N·m, positive raises the nose
};

class AiAirTorqueTest : public BikeWorldTest {
 protected:
  // The rider's angular velocity after one airborne step over `ground`, degrees per second.
  float spin_after_one_step(D difficulty, Ground ground) {
    RaceLink::set_bare_race_started(false);
    switch (ground) {
      case Ground::rise_ahead:
        box(-50, -7, 100, -5);
        box(12, -5, 14, 30, "wall");
        break;
      case Ground::ground_below:
        box(-50, -7, 100, -5);
        break;
      case Ground::ledge_below:
        box(-1, -7, 1, -5, "ledge");
        break;
      case Ground::nothing:
        break;
    }
    BikeController* bike = ai_bike(difficulty, {0, 0});
    frames(1);
    // Hold the bike still in the air for the measured step.
    bike->chassis()->set_gravity_scale(0);
    bike->frontwheel->set_gravity_scale(0);
    bike->backwheel->set_gravity_scale(0);
    RaceLink::set_bare_race_started(true);
    bike->enableControlls = true;
    steps(1);
    EXPECT_FALSE(bike->back_grounded());
    return bike->chassis()->angular_velocity();
  }
};

TEST_F(AiAirTorqueTest, TorqueFollowsWhatTheProbesFindAndTheStrength) {
  const TorqueCase cases[] = {
      {D::easy, Ground::rise_ahead, 500},   {D::medium, Ground::rise_ahead, 700},
      {D::hard, Ground::rise_ahead, 750},   {D::extrahard, Ground::rise_ahead, 850},
      {D::easy, Ground::ground_below, 200}, {D::medium, Ground::ground_below, 350},
      {D::hard, Ground::ground_below, 450}, {D::extrahard, Ground::ground_below, 500},
      {D::easy, Ground::ledge_below, -200}, {D::medium, Ground::ledge_below, -350},
      {D::hard, Ground::ledge_below, -450}, {D::extrahard, Ground::ledge_below, -500},
  };
  float reference = 0;
  for (const TorqueCase& c : cases) {
    eng::World::get().clear();
    const float spin = spin_after_one_step(c.difficulty, c.ground);
    if (reference == 0) reference = spin;
    ASSERT_GT(reference, 0) << "500 N·m must raise the nose";
    EXPECT_NEAR(spin / reference, c.torque / 500, 0.03f)
        << "strength " << static_cast<int>(c.difficulty) << " ground "
        << static_cast<int>(c.ground);
  }
}

TEST_F(AiAirTorqueTest, NothingBelowTurnsTheRiderTowardLevelWithoutTorque) {
  BikeController* bike = ai_bike(D::hard, {0, 0});
  bike->game_object()->transform().set_rotation_z(30);
  frames(1);
  RaceLink::set_bare_race_started(true);
  bike->enableControlls = true;
  const float before = bike->chassis()->rotation();
  steps(1);
  const float after = bike->chassis()->rotation();
  EXPECT_LT(after, before);
  EXPECT_NEAR(after, before * (1 - eng::Time::fixed_delta_time), 0.1f);
}

// How many times a stunt clip was started while stepping `n` steps.
int stunts_started(BikeAnimator& anim, int n, const std::function<void()>& step) {
  int started = 0;
  std::string state = anim.state();
  float t = anim.state_time();
  for (int i = 0; i < n; ++i) {
    step();
    const bool stunt = anim.state().rfind("Stunt", 0) == 0;
    if (stunt && (anim.state() != state || anim.state_time() < t)) ++started;
    state = anim.state();
    t = anim.state_time();
  }
  return started;
}

TEST_F(AiAirTorqueTest, OneStuntPerPhaseHighAboveTheGround) {
  flat_ground(-200, 2000);
  BikeController* bike = ai_bike(D::easy, {0, 30});
  frames(1);
  RaceLink::set_bare_race_started(true);
  bike->enableControlls = true;
  auto* anim = bike->game_object()->get_component<BikeAnimator>();
  ASSERT_NE(anim, nullptr);

  // Falling from 30 units: one stunt, none again until the ground is near.
  const int first = stunts_started(*anim, 150, [&] { steps(1); });
  EXPECT_EQ(first, 1);
  EXPECT_FALSE(bike->aiStunts) << "the stunt probe should have found the ground again";
  EXPECT_EQ(eng::time().time_scale, 1.0f);
  EXPECT_FALSE(bike->stuntController->isdoingStunt);
  const int n = bike->stuntController->last_stunt();
  EXPECT_GE(n, 1);
  EXPECT_LE(n, 8);

  // A second high phase: a second stunt.
  shift(bike, {0, 30});
  const int second = stunts_started(*anim, 150, [&] { steps(1); });
  EXPECT_EQ(second, 1);
}

}  // namespace
