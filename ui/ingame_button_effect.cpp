#include "ui/ingame_button_effect.h"

#include <engine/box_collider3d.h>
#include <engine/input.h>
#include <engine/object.h>
#include <engine/physics3d.h>
#include <engine/render.h>
#include <engine/tween.h>
#include <engine/ui_button.h>

#include <algorithm>

namespace {
void spring_to(eng::GameObject* o, float s) {
  eng::tween::scale_to(o, eng::tween::args("x", s, "y", s, "time", IngameButtonEffect::kTime,
                                           "easetype", eng::EaseType::spring));
}
}  // namespace

void IngameButtonEffect::on_create() {
  if (auto* b = game_object()->get_component<eng::Button>())
    listener_.attach(
        b, *this, [this] { OnPointerDown(); }, [this] { OnPointerUp(); });
}

void IngameButtonEffect::on_destroy() { listener_.detach(); }

void IngameButtonEffect::OnPointerDown() { spring_to(game_object(), kPressedScale); }

void IngameButtonEffect::OnPointerUp() { spring_to(game_object(), kRestScale); }

void IngameButtonEffect::on_update() {
  if (listener_.attached()) return;  // the Button tells us
  eng::Input* in = eng::Input::get();
  if (!in) return;
  if (!collider_) collider_ = game_object()->get_component<eng::BoxCollider3D>();
  if (!camera_) camera_ = game_object()->get_component_in_parent<eng::Camera>();
  if (!collider_ || !camera_) return;
  const bool was_held = !holders_.empty();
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
  std::erase_if(holders_, [in](int id) { return in->find_touch(id) == nullptr; });
  if (!was_held && !holders_.empty()) OnPointerDown();
  if (was_held && holders_.empty()) OnPointerUp();
}

void IngameButtonEffect::on_disable() {
  holders_.clear();
  eng::tween::stop(game_object());
  game_object()->transform().set_local_scale({kRestScale, kRestScale, 1});
}
