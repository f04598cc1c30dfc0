// The touch-controls overlay: its five buttons under the overlay camera, the keyboard and
// controller bindings that hold them, and the press feedback.
#include <engine/box_collider3d.h>
#include <engine/render.h>

#include <gtest/gtest.h>

#include <string>

#include "bike/bike_animator.h"
#include "bike/bike_names.h"
#include "bike/keyboard_touch_driver.h"
#include "bike/touch_controls.h"
#include "test_bike_world.h"

namespace bn = bike_names;

using BikeControls = BikeWorldTest;

TEST_F(BikeControls, OverlayButtonsAreHitThroughTheOverlayCamera) {
  build_world();
  ASSERT_NE(bike->UICamera, nullptr);
  EXPECT_EQ(bike->UICamera->game_object()->name, bn::ControlsResource);
  EXPECT_GT(bike->UICamera->depth, 0);
  for (std::string_view name :
       {bn::ForwardInput, bn::BackwardInput, bn::LeftLean, bn::RightLean, bn::JumpLean}) {
    SCOPED_TRACE(std::string(name));
    eng::GameObject* button = object(std::string(name));
    ASSERT_NE(button, nullptr);
    // A round trip: from the button to its pixel, then from that pixel back through the overlay
    // camera. Getting the same button back shows that no other collider covers its centre of
    // touch.
    auto pixel = eng::Input::screen_point_of(button);
    ASSERT_TRUE(pixel.has_value());
    const eng::Vec2 screen = eng::Input::screen_size();
    EXPECT_TRUE(pixel->x > 0 && pixel->x < screen.x && pixel->y > 0 && pixel->y < screen.y);
    eng::BoxCollider3D* hit = eng::Input::pick_collider(*bike->UICamera, *pixel);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->game_object(), button);
  }
}

// A key name and the overlay button it has to hold. The throttle, brake and lean buttons have two
// keys each, the jump button one.
struct KeyCase {
  const char* key;
  std::string_view button;
};

class KeyBindings : public BikeWorldTest, public ::testing::WithParamInterface<KeyCase> {};

// Each key holds its button as a finger would, and lets go when the key comes up.
TEST_P(KeyBindings, KeyHoldsItsButton) {
  build_world();
  eng::GameObject* overlay = object(std::string(bn::ControlsResource));
  auto* keys = overlay->get_component<KeyboardTouchDriver>();
  ASSERT_NE(keys, nullptr);
  eng::Input::get()->inject_key(GetParam().key, true);
  steps(2);
  // touch_for gives -1 while the key holds nothing, so any id from 0 up is a live touch.
  const int id = keys->touch_for(GetParam().button);
  ASSERT_GE(id, 0);
  steps(1);
  // Checks the touch as the game sees it: its position, not the driver's own record, has to land
  // on the button.
  const eng::Touch* t = eng::Input::get()->find_touch(id);
  ASSERT_NE(t, nullptr);
  eng::BoxCollider3D* hit = eng::Input::pick_collider(*bike->UICamera, t->position);
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->game_object()->name, GetParam().button);
  eng::Input::get()->inject_key(GetParam().key, false);
  steps(3);
  // The release must reach both sides. If the driver forgot the touch while the input still held
  // it, the button would stay down.
  EXPECT_EQ(keys->touch_for(GetParam().button), -1);
  EXPECT_EQ(eng::Input::get()->find_touch(id), nullptr);
}

// The key also becomes the test's name, and GoogleTest allows only letters, digits and underscores
// there, so a key with a space in its name would need another naming function.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyBindings,
    ::testing::Values(KeyCase{"Right", bn::ForwardInput}, KeyCase{"D", bn::ForwardInput},
                      KeyCase{"Left", bn::BackwardInput}, KeyCase{"A", bn::BackwardInput},
                      KeyCase{"Up", bn::LeftLean}, KeyCase{"W", bn::LeftLean},
                      KeyCase{"Down", bn::RightLean}, KeyCase{"S", bn::RightLean},
                      KeyCase{"Space", bn::JumpLean}),
    [](const auto& p) { return std::string(p.param.key); });

TEST_F(BikeControls, KeyboardRidesThroughTheSameRulesAsAFinger) {
  build_world();
  start_race();
  eng::Input* in = eng::Input::get();
  in->inject_key("Right", true);
  steps(8);
  EXPECT_FLOAT_EQ(bike->_vertical, 2.5f);
  in->inject_key("Up", true);  // lean back on top of the throttle: -0.52 - 0.1
  steps(3);
  // Both keys are held at this point, so the two leans add up.
  EXPECT_FLOAT_EQ(bike->_horizontal, -0.62f);
  in->inject_key("Right", false);
  in->inject_key("Up", false);
  // Four steps are enough for the lean to return to 0 exactly, while the throttle only has to have
  // started falling.
  steps(4);
  EXPECT_FLOAT_EQ(bike->_horizontal, 0);
  EXPECT_LT(bike->_vertical, 2.5f);
}

TEST_F(BikeControls, ControllerTriggerHoldsTheThrottle) {
  build_world();
  start_race();
  eng::Input::get()->inject_controller_axis("righttrigger", 1);
  steps(8);
  EXPECT_FLOAT_EQ(bike->_vertical, 2.5f);
  eng::Input::get()->inject_controller_axis("righttrigger", 0);
  steps(8);
  // The released throttle comes to rest at 0.01, not at 0, hence the unusual value.
  EXPECT_NEAR(bike->_vertical, 0.01f, 1e-5f);
}

TEST_F(BikeControls, PressedButtonGrowsAndShrinksBack) {
  build_world();
  eng::GameObject* forward = object(std::string(bn::ForwardInput));
  const int t = press(bn::ForwardInput);
  run_real(0.3);
  // The growth to 1.1 must be complete, within 0.001, after 0.3 s of real time; the same holds for
  // the way back.
  EXPECT_NEAR(forward->transform().local_scale().x, 1.1f, 1e-3f);
  release(t);
  run_real(0.3);
  EXPECT_NEAR(forward->transform().local_scale().x, 1.0f, 1e-3f);
}

// The rider's body shows the lean buttons: held back, the hips slide back and the chest comes
// up; held forward, the rider stands over the bar; let go, the seat again.
TEST_F(BikeControls, TheRiderLeansWithTheLeanButtons) {
  build_world();
  start_race();
  auto* anim = bike_object->get_component<BikeAnimator>();
  ASSERT_NE(anim, nullptr);
  const BikePose seat = anim->pose();
  // The signs let one pair of checks serve both directions. Leaning back lowers both values, so a
  // hip shift of -0.1 times -1 gives 0.1, which passes the limit of 0.08.
  struct Case {
    std::string_view button;
    float hip_dx_sign, torso_sign;
  };
  for (const Case& c : {Case{bn::LeftLean, -1, -1}, Case{bn::RightLean, 1, 1}}) {
    SCOPED_TRACE(std::string(c.button));
    const int t = press(c.button);
    steps(20);
    const BikePose p = anim->pose();
    EXPECT_GT((p.hip.x - seat.hip.x) * c.hip_dx_sign, 0.08f);
    EXPECT_GT((p.torso - seat.torso) * c.torso_sign, 12.0f);
    release(t);
    // The rider needs time to sit down again, because the next case is measured from the same seat
    // pose.
    steps(30);
    EXPECT_NEAR(anim->pose().torso, seat.torso, 3.0f);
  }
}
