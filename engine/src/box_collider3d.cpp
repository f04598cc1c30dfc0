#include "engine/box_collider3d.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/object.h"
#include "engine/render.h"

namespace eng {

namespace {
std::vector<BoxCollider3D*>& registry() {
  static std::vector<BoxCollider3D*> r;
  return r;
}

void unregister(BoxCollider3D* c) { std::erase(registry(), c); }

Vec3 rotate_z(Vec3 v, float deg) {
  Vec2 r = v.xy().rotated(deg);
  return {r.x, r.y, v.z};
}

float axis(Vec3 v, int i) { return i == 0 ? v.x : i == 1 ? v.y : v.z; }
}  // namespace

BoxCollider3D::~BoxCollider3D() { unregister(this); }

void BoxCollider3D::on_enable() {
  if (std::find(registry().begin(), registry().end(), this) == registry().end())
    registry().push_back(this);
}

void BoxCollider3D::on_disable() { unregister(this); }

const std::vector<BoxCollider3D*>& BoxCollider3D::enabled_colliders() { return registry(); }

Vec3 BoxCollider3D::world_center() const { return transform().transform_point(center); }

Vec3 BoxCollider3D::world_half_extents() const {
  Vec3 s = size.scaled(transform().lossy_scale());
  return {std::fabs(s.x) * 0.5f, std::fabs(s.y) * 0.5f, std::fabs(s.z) * 0.5f};
}

// Slab test in the box's own frame: the ray is moved and turned into it, then clipped against
// the three pairs of faces. Flat boxes (a zero edge) still work: the slab is a single plane.
std::optional<float> BoxCollider3D::raycast(const Ray& ray, float max_distance) const {
  const float turn = transform().rotation_z();
  const Vec3 o = rotate_z(ray.origin - world_center(), -turn);
  const Vec3 d = rotate_z(ray.direction, -turn);
  const Vec3 h = world_half_extents();
  float enter = -std::numeric_limits<float>::infinity();
  float exit = std::numeric_limits<float>::infinity();
  for (int i = 0; i < 3; ++i) {
    const float oi = axis(o, i), di = axis(d, i), hi = axis(h, i);
    if (std::fabs(di) < 1e-9f) {
      if (oi < -hi || oi > hi) return std::nullopt;  // parallel to this slab, outside it
      continue;
    }
    float t1 = (-hi - oi) / di, t2 = (hi - oi) / di;
    if (t1 > t2) std::swap(t1, t2);
    enter = std::max(enter, t1);
    exit = std::min(exit, t2);
    if (enter > exit) return std::nullopt;
  }
  // enter < 0: the box is behind the origin, or the origin is inside it.
  if (enter < 0 || enter > max_distance) return std::nullopt;
  return enter;
}

}  // namespace eng
