/*
 * Keeps the ids of the touches that began on the button's collider and reports only the change
 * between held and not held. Each update adds new hits, drops released or vanished ids, then
 * compares the result with the state it started from.
 */
#include "ui/collider_touch_hold.h"

#include <engine/box_collider3d.h>
#include <engine/input.h>
#include <engine/object.h>
#include <engine/physics3d.h>
#include <engine/render.h>

#include <algorithm>

namespace ui_touch {

int ColliderTouchHold::update(eng::GameObject* owner) {
  eng::Input* in = eng::Input::get();
  if (!in) return 0;
  if (!collider_) collider_ = owner->get_component<eng::BoxCollider3D>();
  if (!camera_) camera_ = owner->get_component_in_parent<eng::Camera>();
  if (!collider_ || !camera_) return 0;
  const bool was_held = held();
  for (const eng::Touch& t : in->touches()) {
    const bool mine = std::find(holders_.begin(), holders_.end(), t.id) != holders_.end();
    if (t.phase == eng::TouchPhase::began && !mine) {
      auto hit = eng::Physics3D::raycast(camera_->screen_point_to_ray(t.position),
                                         camera_->far_clip, camera_->culling_mask);
      // If the ray returns another collider, the touch does not count, even with the button behind
      // it.
      if (hit && hit->collider == collider_) holders_.push_back(t.id);
    } else if (t.released() && mine) {
      std::erase(holders_, t.id);
    }
  }
  // A touch that vanished without a release frame (input reset) lets go too.
  std::erase_if(holders_, [in](int id) { return in->find_touch(id) == nullptr; });
  // A second finger joining, or one of two leaving, reports 0.
  if (!was_held && held()) return 1;
  if (was_held && !held()) return -1;
  return 0;
}

}  // namespace ui_touch
