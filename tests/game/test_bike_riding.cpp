// The player's bike through the real physics step: touch buttons, release rule, jump, boost,
// drive window and cap, booster, the jump/stunt button swap and the finish freeze.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "audio/sound_manager.h"
#include "audio/sound_setup.h"
#include "bike/bike_names.h"
#include "bike/ui_cam_button.h"
#include "test_bike_world.h"

namespace bn = bike_names;

using BikeRiding = BikeWorldTest;

TEST_F(BikeRiding, BeforeRaceStartTouchesChangeNothingAndPushNothing) {
  build_world();
  bike->enableControlls = true;  // the race itself has not started
  const float x0 = body()->position().x;
  press(bn::ForwardInput);
  press(bn::LeftLean);
  steps(30);
  EXPECT_EQ(bike->_vertical, 0);
  EXPECT_EQ(bike->_horizontal, 0);
  EXPECT_NEAR(body()->position().x, x0, 0.01f);
  EXPECT_NEAR(body()->velocity().x, 0, 0.05f);
}

TEST_F(BikeRiding, ForwardRampsTheThrottleAndLeansBack) {
  build_world();
  start_race();
  press(bn::ForwardInput);
  const float expected[] = {0.5f, 1.0f, 1.5f, 2.0f, 2.5f, 2.5f, 2.5f};
  for (int i = 0; i < 7; ++i) {
    steps(1);
    SCOPED_TRACE("step " + std::to_string(i + 1));
    EXPECT_FLOAT_EQ(bike->_vertical, expected[i]);
    EXPECT_FLOAT_EQ(bike->_horizontal, -0.52f);
    // The lean read in a step acts from the next one: 62.4 degrees per second, nose up.
    EXPECT_FLOAT_EQ(bike->angvel, i == 0 ? 0.0f : 62.4f);
  }
  EXPECT_FALSE(bike->stopRace);
  EXPECT_GT(body()->velocity().x, 0.5f);
}

struct ReleaseCase {
  const char* name;
  std::string_view button;
  int held_steps;
  std::vector<float> after_release;  // throttle in each step after letting go
};

class ReleaseRule : public BikeWorldTest, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(ReleaseRule, ThrottleDecaysByTheLastAction) {
  const ReleaseCase& c = GetParam();
  build_world();
  start_race();
  const int touch = press(c.button);
  steps(c.held_steps);
  release(touch);
  steps(1);  // the lifted touch is still listed for the frame it ends in
  for (size_t i = 0; i < c.after_release.size(); ++i) {
    steps(1);
    SCOPED_TRACE("step " + std::to_string(i + 1) + " after release");
    EXPECT_NEAR(bike->_vertical, c.after_release[i], 1e-5f);
    EXPECT_EQ(bike->_horizontal, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReleaseRule,
    ::testing::Values(
        // From 2.5, 0.5 less a step, never below 0.01.
        ReleaseCase{"AfterForward", bn::ForwardInput, 6, {2.0f, 1.5f, 1.0f, 0.5f, 0.01f, 0.01f}},
        ReleaseCase{"AfterBackward", bn::BackwardInput, 3, {0, 0, 0}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(BikeRiding, ATouchAnywhereElseSuspendsTheReleaseRule) {
  build_world();
  start_race();
  const int fwd = press(bn::ForwardInput);
  steps(6);
  // A finger somewhere on the screen that is no button (the middle, over the track).
  eng::Input::get()->hold_touch_at(eng::Input::screen_size() * 0.5f);
  release(fwd);
  steps(10);
  EXPECT_FLOAT_EQ(bike->_vertical, 2.5f);
  EXPECT_FLOAT_EQ(bike->_horizontal, -0.52f);
}

TEST_F(BikeRiding, LeftLeanSoundsOnceAndSaturatesAtMinusTwo) {
  ensure_sound_manager();
  build_world();
  start_race();
  ASSERT_TRUE(soundManager::instance);
  eng::AudioSource* effects = soundManager::instance->randomSource;
  ASSERT_NE(effects, nullptr);
  const int before = effects->one_shots_playing();
  press(bn::LeftLean);
  steps(1);
  EXPECT_FLOAT_EQ(bike->_horizontal, -0.1f);
  EXPECT_EQ(effects->one_shots_playing(), before + 1);
  for (int i = 2; i <= 25; ++i) {
    steps(1);
    EXPECT_LE(effects->one_shots_playing(), before + 1) << "step " << i;
    if (i == 20) {
      EXPECT_FLOAT_EQ(bike->_horizontal, -2.0f);
    }
  }
  EXPECT_FLOAT_EQ(bike->_horizontal, -2.0f);
  EXPECT_FLOAT_EQ(bike->angvel, 240.0f);
}

TEST_F(BikeRiding, JumpsOnlyFromTheGround) {
  build_world();
  start_race();
  steps(1);  // the first riding step finds the rear wheel down
  ASSERT_FALSE(bike->inair);
  int jump = press(bn::JumpLean);
  steps(1);
  // The ground probe of that step still found the rear wheel down, so the step's ground
  // contact lowered `inair` again: a held jump button pushes until the wheel is off.
  EXPECT_FALSE(bike->inair);
  EXPECT_FLOAT_EQ(bike->_vertical, 1.0f);
  EXPECT_FLOAT_EQ(bike->_horizontal, -0.05f);
  EXPECT_GT(body()->velocity().y, 0.5f);
  steps(3);
  release(jump);
  steps(20);
  ASSERT_FALSE(bike->back_grounded());
  EXPECT_TRUE(bike->inair);
  const float vy = body()->velocity().y;
  jump = press(bn::JumpLean);
  steps(1);
  release(jump);
  EXPECT_LT(body()->velocity().y, vy);  // gravity only: no second push in the air
}

TEST_F(BikeRiding, BoostHoldsTheThrottleAt22AndAHalf) {
  build_world();
  start_race();
  manager->boost = true;
  steps(1);  // no touch at all: the release rule takes 0.5 off the boost throttle
  EXPECT_FLOAT_EQ(bike->_vertical, 22.0f);
  EXPECT_FALSE(bike->stopRace);
  eng::Input::get()->hold_touch_at(eng::Input::screen_size() * 0.5f);
  steps(2);
  EXPECT_FLOAT_EQ(bike->_vertical, 22.5f);
  EXPECT_FLOAT_EQ(bike->_horizontal, 0.42f);
  press(bn::ForwardInput);
  steps(1);
  EXPECT_FLOAT_EQ(bike->_vertical, 2.5f);  // the forward button caps the boost in the step
}

// The drive pushes only inside [-15, 18] units/s; measured in the air, where nothing else
// pushes the bike along, as the bike's whole momentum (the joints only share it out).
// Throttle alone on flat ground: the nose stays down (no wheelie the player did not ask for)
// and the speed builds on a curve: a strong launch, then each second adding clearly less than
// the one before, so the cap is felt arriving rather than reached in a straight line. The
// first and the last garage bike.
class ThrottleFeel : public BikeWorldTest, public ::testing::WithParamInterface<int> {};

TEST_P(ThrottleFeel, ThrottleAloneStaysLevelAndTapersToTheCap) {
  build_world(GetParam());
  start_race();
  press(bn::ForwardInput);
  float max_tilt = 0;
  std::vector<float> each_second;
  for (int i = 1; i <= 300; ++i) {
    steps(1);
    float a = bike->transform().local_euler().z;
    if (a > 180) a -= 360;
    max_tilt = std::max(max_tilt, std::abs(a));
    if (i % 50 == 0) each_second.push_back(body()->velocity().x);
  }
  EXPECT_LT(max_tilt, 8.0f);
  ASSERT_EQ(each_second.size(), 6u);
  EXPECT_LT(each_second[0], 12.0f) << "the cap is not reached in one second";
  EXPECT_GT(each_second[0], 8.5f) << "about half the cap in the first second";
  EXPECT_LT(each_second[1] - each_second[0], 0.7f * each_second[0]) << "the pull tapers";
  EXPECT_LT(each_second[2] - each_second[1], 0.5f * (each_second[1] - each_second[0]))
      << "and tapers more near the cap";
  EXPECT_NEAR(each_second[5], 18.0f, 0.5f) << "the cap still arrives";
}

INSTANTIATE_TEST_SUITE_P(FirstAndLastBike, ThrottleFeel, ::testing::Values(0, 9));

TEST_F(BikeRiding, DrivesOnlyInsideTheSpeedWindow) {
  build_world();
  struct Case {
    float vx;
    bool pushed;
  };
  const Case cases[] = {{-15.5f, false}, {-15.0f, true}, {0, true}, {18.0f, true}, {18.5f, false}};
  const std::vector<eng::Rigidbody2D*> parts{body(), bike->frontwheel, bike->backwheel};
  auto momentum = [&] {
    float p = 0;
    for (eng::Rigidbody2D* rb : parts) p += rb->mass() * rb->velocity().x;
    return p;
  };
  lift(50);
  steps(1);
  for (const Case& c : cases) {
    SCOPED_TRACE("vx " + std::to_string(c.vx));
    for (eng::Rigidbody2D* rb : parts) {
      rb->set_velocity({c.vx, 0});
      rb->set_angular_velocity(0);
    }
    const float before = momentum();
    bike->_vertical = 2.5f;
    bike->BikeDirection = {1, 0};
    bike->ApplyTorqueBike(bike->speed);
    steps(1);  // race not started: the controller adds nothing of its own
    const float pushed = 2.5f * static_cast<float>(bike->speed) * eng::Time::fixed_delta_time;
    EXPECT_NEAR(momentum() - before, c.pushed ? pushed : 0, pushed * 0.02f);
  }
}

TEST_F(BikeRiding, ForwardSpeedIsCappedAtEighteen) {
  build_world();
  start_race();
  press(bn::ForwardInput);
  steps(5);
  body()->set_velocity({25, body()->velocity().y});
  // The cap sets the speed back to 18 before the step; the step's own push can add a little.
  constexpr float kOneStepGain = 0.4f;
  steps(1);
  EXPECT_LE(body()->velocity().x, 18.0f + kOneStepGain);
  float top = 0;
  for (int i = 0; i < 300; ++i) {
    steps(1);
    top = std::max(top, body()->velocity().x);
  }
  EXPECT_LE(top, 18.0f + kOneStepGain);
  EXPECT_GT(top, 17.5f);
}

TEST_F(BikeRiding, BoosterInTheAirPushesNothing) {
  build_world();
  start_race();
  lift(40);
  steps(2);
  ASSERT_FALSE(bike->back_grounded());
  bike->SetBoosterForce();
  steps(30);
  EXPECT_FALSE(bike->Isbooster);  // every iteration so far found the rear wheel in the air
  EXPECT_NEAR(body()->velocity().x, 0, 0.05f);
}

TEST_F(BikeRiding, BoosterOnTheGroundPushesForTwoHundredIterations) {
  build_world();
  start_race();
  bike->SetBoosterForce();
  steps(2);
  EXPECT_TRUE(bike->Isbooster);
  steps(10);
  EXPECT_GT(body()->velocity().x, 0.5f);
  bike->SetBoosterForce();  // ignored while a run is under way
  steps(180);
  EXPECT_TRUE(bike->Isbooster);
  steps(10);  // one iteration per frame at most: 200 frames
  EXPECT_FALSE(bike->Isbooster);
}

TEST_F(BikeRiding, FifteenAirborneStepsSwapTheJumpButtonForTheStuntButton) {
  build_world();
  start_race();
  steps(2);
  ASSERT_TRUE(UiCamButton::Instance);
  eng::GameObject* jump = UiCamButton::Instance->bikeJump;
  eng::GameObject* stunt = manager->stuntBtn->game_object();
  ASSERT_NE(jump, nullptr);
  EXPECT_TRUE(jump->active_self());
  lift(20);
  for (int i = 1; i <= 15; ++i) {
    steps(1);
    SCOPED_TRACE("airborne step " + std::to_string(i));
    EXPECT_EQ(jump->active_self(), i < 15);
    EXPECT_EQ(stunt->active_self(), i == 15);
  }
  EXPECT_EQ(bike->stuntBtnCount, 0);
  for (int i = 0; i < 400 && !bike->back_grounded(); ++i) steps(1);
  ASSERT_TRUE(bike->back_grounded());
  EXPECT_TRUE(jump->active_self());
  EXPECT_FALSE(stunt->active_self());
}

TEST_F(BikeRiding, FinishedBikeFreezesLevelAndHeldInX) {
  build_world();
  start_race();
  press(bn::ForwardInput);
  steps(60);
  bike->enableControlls = false;  // the finish trigger
  run_game(0.55);
  EXPECT_FALSE(bike->isFreez);
  run_game(0.3);
  EXPECT_TRUE(bike->isFreez);
  EXPECT_NEAR(eng::wrap_angle(body()->rotation()), 0, 0.5f);
  const float x = body()->position().x;
  steps(50);
  EXPECT_NEAR(body()->position().x, x, 1e-3f);
}

TEST_F(BikeRiding, BikesPassThroughEachOtherButStandOnTheTrack) {
  build_world();
  eng::GameObject* other = nullptr;
  {
    eng::BuildScope scope;
    other = build_ai_bike(0);
    other->transform().set_position({0.2f, 2.2f, 3});  // dropped onto the player's bike
  }
  auto* rider = other->get_component<BikeController>();
  steps(80);
  start_race();  // the probes run from race start on
  rider->enableControlls = true;
  rider->_vertical = 0;
  steps(1);
  // It fell through the player's bike onto the ground and stands there, as the player does;
  // neither bike's probes take the other bike for ground.
  EXPECT_TRUE(rider->back_grounded());
  EXPECT_EQ(rider->rayHit_back.rigidbody, nullptr);
  EXPECT_NEAR(rider->chassis()->position().y, body()->position().y, 0.1f);
  EXPECT_NEAR(body()->position().x, 0, 0.05f);
  EXPECT_TRUE(bike->back_grounded());
  EXPECT_EQ(bike->rayHit_back.rigidbody, nullptr);
}
