// Synthetic touches (held, moved, tapped by code) and picking: where on screen an object is,
// and which touch button a pixel hits.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/box_collider3d.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/physics3d.h"
#include "engine/pointer_target.h"
#include "engine/render.h"
#include "engine/world.h"

namespace eng {

namespace {
// A layer outside 0 to 31 is in no mask. The range check must come first, because shifting a
// 32-bit value by 32 or more is undefined.
bool layer_in(uint32_t mask, int layer) {
  return layer >= 0 && layer < 32 && (mask & (1u << static_cast<unsigned>(layer))) != 0;
}

// The active cameras, the one drawn last (highest depth) first.
std::vector<Camera*> cameras_front_first() {
  std::vector<Camera*> cams;
  for (Camera* c : Camera::enabled_cameras())
    if (c->is_active_and_enabled()) cams.push_back(c);
  // Stable, so cameras of equal depth keep the order in which they were listed.
  std::stable_sort(cams.begin(), cams.end(),
                   [](const Camera* a, const Camera* b) { return a->depth > b->depth; });
  return cams;
}
}  // namespace

// Gives nothing for a null, destroyed or inactive target. A PointerTarget component answers for
// the object as it is, without the camera tests below.
std::optional<Vec2> Input::screen_point_of(const GameObject* target) {
  if (!target || target->destroyed() || !target->active_in_hierarchy()) return std::nullopt;
  for (const auto& c : target->components()) {
    if (c->destroyed()) continue;
    if (auto* pt = dynamic_cast<const PointerTarget*>(c.get())) return pt->screen_point();
  }
  const BoxCollider3D* box = target->get_component<BoxCollider3D>();
  // Picking casts rays at box colliders, so the box's centre is the point to aim at; the object's
  // own position may lie outside its box.
  const Vec3 world = box ? box->world_center() : target->transform().position();
  for (Camera* cam : cameras_front_first()) {
    if (!layer_in(cam->culling_mask, target->layer)) continue;
    Vec3 p = cam->world_to_screen(world);
    // p.z is tested against the clip planes: a point exactly on the near plane is refused, one
    // exactly on the far plane is accepted.
    if (p.z <= cam->near_clip || p.z > cam->far_clip) continue;
    if (cam->pixel_rect().contains(p.xy())) return p.xy();
  }
  return std::nullopt;
}

BoxCollider3D* Input::pick_collider(const Camera& camera, Vec2 pixel) {
  auto hit = Physics3D::raycast(camera.screen_point_to_ray(pixel),
                                std::numeric_limits<float>::infinity(), camera.culling_mask);
  return hit ? hit->collider : nullptr;
}

// The frontmost camera with a hit wins. One that shows the pixel but hits nothing lets it through
// to the camera behind. hit_camera may be null; on a miss it is set to null.
BoxCollider3D* Input::pick_collider(Vec2 pixel, const Camera** hit_camera) {
  for (Camera* cam : cameras_front_first()) {
    if (!cam->pixel_rect().contains(pixel)) continue;
    if (BoxCollider3D* c = pick_collider(*cam, pixel)) {
      if (hit_camera) *hit_camera = cam;
      return c;
    }
  }
  if (hit_camera) *hit_camera = nullptr;
  return nullptr;
}

// The id is returned at once, but its contact exists only after the next begin_frame has applied
// the queue. Ids start over before the counter can overflow.
int Input::synthetic_touch(Vec2 pixel, GameObject* target, bool tap) {
  const int id = next_synthetic_id_++;
  if (next_synthetic_id_ == std::numeric_limits<int>::max())
    next_synthetic_id_ = kFirstSyntheticTouchId;
  Event e{.kind = EventKind::pointer_down, .source = Source::synthetic, .code = id, .pos = pixel};
  // Held weakly, so a queued touch does not keep its target alive.
  if (target) e.target = target->weak_from_this();
  e.tap = tap;
  queue(std::move(e));
  return id;
}

int Input::hold_touch_on(GameObject* target) {
  std::optional<Vec2> p = screen_point_of(target);
  if (!p) {
    debug_log("Input: cannot touch " + (target ? "\"" + target->name + "\"" : "nothing") +
              ", it is not on screen");
    return -1;
  }
  return synthetic_touch(*p, target, false);
}

int Input::hold_touch_at(Vec2 pixel) { return synthetic_touch(pixel, nullptr, false); }

int Input::tap(GameObject* target) {
  std::optional<Vec2> p = screen_point_of(target);
  if (!p) {
    debug_log("Input: cannot tap " + (target ? "\"" + target->name + "\"" : "nothing") +
              ", it is not on screen");
    return -1;
  }
  // A tap needs no release_touch: publish_touches lifts it once its `began` has been shown.
  return synthetic_touch(*p, target, true);
}

int Input::tap_at(Vec2 pixel) { return synthetic_touch(pixel, nullptr, true); }

// A touch started since the last frame has no contact yet, so its queued press counts too. Without
// that, a hold and a drag in the same frame would fail.
bool Input::move_touch(int id, Vec2 pixel) {
  const Contact* c = find_synthetic(id);
  bool known = c && !c->up;
  if (!known) {
    known = std::any_of(queue_.begin(), queue_.end(), [id](const Event& e) {
      return e.kind == EventKind::pointer_down && e.source == Source::synthetic && e.code == id;
    });
  }
  if (!known) return false;
  queue({.kind = EventKind::pointer_move, .source = Source::synthetic, .code = id, .pos = pixel});
  return true;
}

// An unknown or already lifted id does no harm: apply_pointer drops the event.
void Input::release_touch(int id) {
  queue({.kind = EventKind::pointer_up, .source = Source::synthetic, .code = id});
}

// A held synthetic touch stays on its target's screen point, like a finger on a button that
// scrolls with the camera; once the target is gone it stays where it was.
void Input::follow_targets() {
  for (Contact& c : contacts_) {
    if (!c.follow || c.up) continue;
    std::shared_ptr<GameObject> t = c.target.lock();
    if (!t || t->destroyed()) {
      c.follow = false;
      continue;
    }
    // A target that is off screen for now leaves the touch at its last position, still following,
    // so it catches up when the target shows again.
    if (std::optional<Vec2> p = screen_point_of(t.get())) c.pos = *p;
  }
}

}  // namespace eng
