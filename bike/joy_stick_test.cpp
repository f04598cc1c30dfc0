/*
 * Turns the touch hold's change count into scale tweens on the button's object. Each frame a
 * positive change calls press, a negative one release, and zero leaves the running tween alone.
 * Both stop the old tween first, so a quick tap never has two tweens pulling at one scale.
 */
#include "bike/joy_stick_test.h"

#include <engine/box_collider3d.h>
#include <engine/input.h>
#include <engine/object.h>
#include <engine/physics3d.h>
#include <engine/render.h>
#include <engine/tween.h>

#include <algorithm>

namespace {
constexpr float kPressedScale = 1.1f;
constexpr float kFeedbackTime = 0.1f;
}  // namespace

void JoyStickTest::on_create() {
  if (!isNone) game_object()->set_active(joystickActivated ? isJouStick : !isJouStick);
}

void JoyStickTest::on_update() {
  const int change = hold_.update(game_object());
  if (change > 0) press();
  if (change < 0) release();
}

void JoyStickTest::on_disable() {
  hold_.clear();
  eng::tween::stop(game_object());
  // Comes after the stop, so no running tween can overwrite the reset scale.
  game_object()->transform().set_local_scale({1, 1, 1});
}

void JoyStickTest::press() {
  if (isJouStick) return;
  eng::tween::stop(game_object());
  eng::tween::scale_to(
      game_object(), eng::tween::args("x", kPressedScale, "y", kPressedScale, "time", kFeedbackTime,
                                      "easetype", eng::EaseType::spring));
}

void JoyStickTest::release() {
  eng::tween::stop(game_object());
  eng::tween::scale_to(game_object(), eng::tween::args("x", 1, "y", 1, "time", kFeedbackTime,
                                                       "easetype", eng::EaseType::spring));
}
