/*
 * Keeps position, rotation and scale relative to the parent and works out world values on request
 * by recursing up the parent chain. World setters convert through the parent, store the local
 * value and then call touch(). Euler angles add along the chain and scales multiply by component,
 * while points turn about z alone.
 */
#include "engine/transform.h"

#include <algorithm>

#include "engine/object.h"

namespace eng {

namespace {
Vec3 rotate_z(Vec3 v, float deg) {
  Vec2 r = v.xy().rotated(deg);
  return {r.x, r.y, v.z};
}
}  // namespace

void Transform::set_parent(Transform* parent, bool keep_world) {
  if (parent == parent_ || parent == this) return;
  // Read before relinking, since afterwards these would be computed through the new parent.
  Vec3 pos = position(), eul = euler(), scale = lossy_scale();
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (physics_ && parent_) parent_->watch_for_physics();
  if (keep_world) {
    set_position(pos);
    set_euler(eul);
    Vec3 ps = parent_ ? parent_->lossy_scale() : Vec3{1, 1, 1};
    // A zero parent scale cannot be divided out, so the world scale is stored as it is.
    auto div = [](float a, float b) { return b != 0 ? a / b : a; };
    local_scale_ = {div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)};
  }
  touch();
}

void Transform::watch_for_physics() {
  // Stops at the first flagged ancestor; set_parent() flags upwards when a flagged child is
  // attached, so those above are flagged already.
  for (Transform* t = this; t && !t->physics_; t = t->parent_) t->physics_ = true;
}

void Transform::set_local_position(Vec3 p) {
  local_position_ = p;
  touch();
}
void Transform::set_local_euler(Vec3 e) {
  local_euler_ = e;
  touch();
}
void Transform::set_local_scale(Vec3 s) {
  local_scale_ = s;
  touch();
}

Vec3 Transform::position() const {
  return parent_ ? parent_->transform_point(local_position_) : local_position_;
}

void Transform::set_position(Vec3 p) {
  local_position_ = parent_ ? parent_->inverse_transform_point(p) : p;
  touch();
}

Vec3 Transform::euler() const { return parent_ ? parent_->euler() + local_euler_ : local_euler_; }

void Transform::set_euler(Vec3 e) {
  local_euler_ = parent_ ? e - parent_->euler() : e;
  touch();
}

Vec3 Transform::lossy_scale() const {
  return parent_ ? parent_->lossy_scale().scaled(local_scale_) : local_scale_;
}

// Scale, rotate, then move: (1, 0) under scale 2, 180 degrees and position (10, 0) becomes (2, 0),
// (-2, 0), then (8, 0).
Vec3 Transform::transform_point(Vec3 local) const {
  return position() + rotate_z(local.scaled(lossy_scale()), rotation_z());
}

Vec3 Transform::inverse_transform_point(Vec3 world) const {
  Vec3 d = rotate_z(world - position(), -rotation_z());
  Vec3 s = lossy_scale();
  auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
  return {div(d.x, s.x), div(d.y, s.y), div(d.z, s.z)};
}

Vec2 Transform::right() const { return Vec2{1, 0}.rotated(rotation_z()); }
Vec2 Transform::up() const { return Vec2{0, 1}.rotated(rotation_z()); }

// Summing up the chain lets a change in an ancestor's version show in its descendants too.
uint64_t Transform::version() const { return parent_ ? version_ + parent_->version() : version_; }

}  // namespace eng
