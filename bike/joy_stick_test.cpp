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
  eng::Input* in = eng::Input::get();
  if (!in) return;
  if (!collider_) collider_ = game_object()->get_component<eng::BoxCollider3D>();
  if (!camera_) camera_ = game_object()->get_component_in_parent<eng::Camera>();
  if (!collider_ || !camera_) return;

  const bool was_pressed = !holders_.empty();
  for (const eng::Touch& t : in->touches()) {
    const bool held = std::find(holders_.begin(), holders_.end(), t.id) != holders_.end();
    if (t.phase == eng::TouchPhase::began && !held) {
      auto hit = eng::Physics3D::raycast(camera_->screen_point_to_ray(t.position),
                                         camera_->far_clip, camera_->culling_mask);
      if (hit && hit->collider == collider_) holders_.push_back(t.id);
    } else if (t.released() && held) {
      std::erase(holders_, t.id);
    }
  }
  // A touch that vanished without a release frame (input reset) lets go too.
  std::erase_if(holders_, [in](int id) { return in->find_touch(id) == nullptr; });
  if (!was_pressed && !holders_.empty()) press();
  if (was_pressed && holders_.empty()) release();
}

void JoyStickTest::on_disable() {
  holders_.clear();
  eng::tween::stop(game_object());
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
