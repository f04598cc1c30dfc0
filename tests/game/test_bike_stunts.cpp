// Stunts and rider poses: the slow motion of a player's stunt, the stunt numbers, computer
// riders' stunts, the end of each stunt animation and the lean-back pose.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "bike/bike_animator.h"
#include "bike/bike_names.h"
#include "bike/pose_library.h"
#include "bike/rider_drawing.h"
#include "test_bike_world.h"

namespace bn = bike_names;

using BikeStunts = BikeWorldTest;

namespace {
float pose_distance(const BikePose& a, const BikePose& b) {
  auto d = [](eng::Vec2 x, eng::Vec2 y) { return eng::Vec2::distance(x, y); };
  return std::fabs(a.bike_tilt - b.bike_tilt) / 30 + std::fabs(a.torso - b.torso) / 30 +
         d(a.hip, b.hip) + d(a.hand_near, b.hand_near) + d(a.hand_far, b.hand_far) +
         d(a.foot_near, b.foot_near) + d(a.foot_far, b.foot_far);
}
}  // namespace

TEST_F(BikeStunts, PlayerStuntSlowsTheGameForOneSecondOfGameTime) {
  build_world();
  start_race();
  lift(80);  // high in the air: no landing while the stunt runs
  steps(2);
  StuntController* stunts = bike->stuntController;
  ASSERT_NE(stunts, nullptr);
  stunts->PerformRandomStunt();
  EXPECT_TRUE(stunts->isdoingStunt);
  EXPECT_FLOAT_EQ(eng::time().time_scale, 0.4f);
  run_game(0.9);
  EXPECT_FLOAT_EQ(eng::time().time_scale, 0.4f);
  run_game(0.15);
  EXPECT_FLOAT_EQ(eng::time().time_scale, 1.0f);
  // The animation ends the stunt and goes back to the seat.
  run_game(0.5);
  EXPECT_FALSE(stunts->isdoingStunt);
  EXPECT_EQ(stunts->anim->state(), bn::SittingIdle);
}

TEST_F(BikeStunts, StuntNumbersRunFromOneToEight) {
  build_world();
  StuntController* stunts = bike->stuntController;
  std::set<int> seen;
  for (int i = 0; i < 300; ++i) {
    stunts->PerformRandomStunt();
    const int n = stunts->last_stunt();
    ASSERT_GE(n, 1);
    ASSERT_LE(n, 8);
    EXPECT_EQ(stunts->anim->last_trigger(), std::string(bn::Stunt) + std::to_string(n));
    seen.insert(n);
    stunts->NormalSpeed();
  }
  EXPECT_EQ(seen.size(), 8u);
}

TEST_F(BikeStunts, ComputerRiderStuntLeavesTheTimeScaleAlone) {
  build_world();
  eng::GameObject* rider = nullptr;
  {
    eng::BuildScope scope;
    rider = build_ai_bike(0);
    rider->transform().set_position({0, 1, 3});
  }
  steps(2);
  StuntController* stunts = rider->get_component<StuntController>();
  stunts->isdoingStunt = true;
  stunts->PerformRandomStunt();
  EXPECT_FALSE(stunts->isdoingStunt);
  EXPECT_FLOAT_EQ(eng::time().time_scale, 1.0f);
  EXPECT_EQ(stunts->anim->state().rfind(std::string(bn::Stunt), 0), 0u);
}

TEST_F(BikeStunts, LandingOnTheRearWheelInAStuntEndsTheSlowMotion) {
  build_world();
  start_race();
  steps(2);
  ASSERT_TRUE(bike->back_grounded());
  bike->stuntController->PerformRandomStunt();
  const long long step = eng::time().fixed_step_count;
  while (eng::time().fixed_step_count == step) frames(1);  // slow motion: one physics step
  EXPECT_TRUE(bike->isDestroy);
  EXPECT_FLOAT_EQ(eng::time().time_scale, 1.0f);
}

// Every stunt is its own pose, away from the seat, and every clip ends with StuntEnd.
TEST_F(BikeStunts, EachStuntMovesRiderAndBikeDifferently) {
  build_world();
  BikeAnimator* anim = bike->stuntController->anim;
  std::vector<BikePose> peaks;
  for (int n = 1; n <= 8; ++n) {
    SCOPED_TRACE("Stunt" + std::to_string(n));
    anim->set_trigger(std::string(bn::Stunt) + std::to_string(n));
    anim->advance(0.5f);
    peaks.push_back(anim->pose());
    EXPECT_GT(pose_distance(anim->pose(), seated_pose()), 0.3f);
    bike->stuntController->isdoingStunt = true;
    anim->advance(2.0f);
    EXPECT_FALSE(bike->stuntController->isdoingStunt);
    EXPECT_EQ(anim->state(), bn::SittingIdle);
  }
  for (size_t i = 0; i < peaks.size(); ++i)
    for (size_t j = i + 1; j < peaks.size(); ++j)
      EXPECT_GT(pose_distance(peaks[i], peaks[j]), 0.2f) << "stunts " << i + 1 << " and " << j + 1;
}

// At race speed a stunt must read: for most of its time some part of the rider's drawn outline
// (head, hands, feet) is 0.9 or more from where it sits on the seat (the wheelbase is 1.4),
// eased in rather than jumped to, and the stunt still ends when it always did, so the physics
// step sees the stunt running exactly as long.
TEST_F(BikeStunts, EveryStuntThrowsTheRidersOutlineWideForMostOfTheStunt) {
  build_world();
  BikeAnimator* anim = bike->stuntController->anim;
  const RiderDrawing::Joints seat = RiderDrawing::joints(seated_pose());
  auto spread = [&] {
    const RiderDrawing::Joints j = RiderDrawing::joints(anim->pose());
    float far = 0;
    for (auto [a, b] : {std::pair{j.head, seat.head},
                        {j.wrist_near, seat.wrist_near},
                        {j.wrist_far, seat.wrist_far},
                        {j.ankle_near, seat.ankle_near},
                        {j.ankle_far, seat.ankle_far}})
      far = std::max(far, eng::Vec2::distance(a, b));
    return far;
  };
  constexpr float kStep = 0.02f, kStuntLength = 1.22f;
  for (int n = 1; n <= 8; ++n) {
    SCOPED_TRACE("Stunt" + std::to_string(n));
    anim->set_trigger(bn::SittingIdle);
    anim->advance(1.0f);
    bike->stuntController->isdoingStunt = true;
    anim->set_trigger(std::string(bn::Stunt) + std::to_string(n));
    float wide_for = 0, first = -1;
    int step = 0;
    while (bike->stuntController->isdoingStunt && step < 200) {
      anim->advance(kStep);
      ++step;
      if (step == 1) first = spread();
      if (spread() >= 0.9f) wide_for += kStep;
    }
    EXPECT_LT(first, 0.3f) << "eased in from the seat";
    EXPECT_GE(wide_for, 0.85f) << "wide for most of the stunt";
    EXPECT_NEAR(step * kStep, kStuntLength, kStep);
  }
}

TEST_F(BikeStunts, TiltedBikeLeansBackAndRenewsThePoseEverySecond) {
  build_world();
  start_race();
  lift(60);
  steps(1);
  body()->set_rotation(40);
  steps(1);
  EXPECT_TRUE(bike->stuntonetime);
  EXPECT_EQ(bike->stuntController->anim->state(), bn::LeanBackward);
  run_game(1.05);  // both latch resets have run; still tilted, so the pose fires again
  body()->set_rotation(40);
  steps(1);
  EXPECT_TRUE(bike->stuntonetime);
  EXPECT_EQ(bike->stuntController->anim->state(), bn::LeanBackward);
}
