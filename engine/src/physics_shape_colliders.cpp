// The four collider shapes: what each one's settings describe, in its object's local frame.
#include <cmath>
#include <string>

#include "engine/box_collider2d.h"
#include "engine/chain_collider2d.h"
#include "engine/circle_collider2d.h"
#include "engine/polygon_collider2d.h"
#include "physics_geometry.h"
#include "physics_internal.h"

namespace eng {

using physics_detail::LocalShape;

namespace {
// Points closer than this are one point (Box2D's own tolerance is smaller).
constexpr float kMinGap = b2_linearSlop;
}  // namespace

void CircleCollider2D::set_radius(float r) {
  radius_ = r;
  shape_changed();
}

// The setter stores whatever it is given and the check happens here. On failure only why is
// written and out gains nothing.
bool CircleCollider2D::build_shapes(std::vector<LocalShape>& out, std::string& why) const {
  // A NaN radius compares false with 0, so the isfinite test is what stops it.
  if (!std::isfinite(radius_) || radius_ <= 0) {
    why = "radius must be positive (is " + std::to_string(radius_) + ")";
    return false;
  }
  LocalShape s;
  s.kind = LocalShape::Kind::circle;
  s.center = offset();
  s.radius = radius_;
  out.push_back(std::move(s));
  return true;
}

void BoxCollider2D::set_size(Vec2 s) {
  size_ = s;
  shape_changed();
}

void BoxCollider2D::set_angle(float degrees) {
  angle_ = degrees;
  shape_changed();
}

bool BoxCollider2D::build_shapes(std::vector<LocalShape>& out, std::string& why) const {
  if (!std::isfinite(size_.x) || !std::isfinite(size_.y) || size_.x <= 0 || size_.y <= 0) {
    why = "size must be positive (is " + std::to_string(size_.x) + " x " + std::to_string(size_.y) +
          ")";
    return false;
  }
  const Vec2 h = size_ * 0.5f;
  LocalShape s;
  s.kind = LocalShape::Kind::polygon;
  // The corners run counter-clockwise and are turned before the offset is added, so the box turns
  // about its own centre and not the object's origin. Size (2, 1), offset (3, 0) and angle 0 give
  // (2, -0.5), (4, -0.5), (4, 0.5), (2, 0.5).
  for (Vec2 corner : {Vec2{-h.x, -h.y}, Vec2{h.x, -h.y}, Vec2{h.x, h.y}, Vec2{-h.x, h.y}})
    s.points.push_back(offset() + corner.rotated(angle_));
  out.push_back(std::move(s));
  return true;
}

void PolygonCollider2D::set_points(std::vector<Vec2> points) {
  points_ = std::move(points);
  shape_changed();
}

bool PolygonCollider2D::build_shapes(std::vector<LocalShape>& out, std::string& why) const {
  // An outline is closed, hence the fixed true where the chain passes loop_. The count check below
  // must see the reduced list: a triangle with two corners on one spot has only 2 points left.
  std::vector<Vec2> pts = physics_detail::drop_near_duplicates(points_, kMinGap, true);
  for (Vec2& p : pts) p += offset();
  if (pts.size() < 3) {
    why = "needs at least 3 distinct points (has " + std::to_string(pts.size()) + ")";
    return false;
  }
  // The sign depends on the winding, so fabs accepts outlines given in either direction. Points in
  // a row such as (0, 0), (1, 0), (2, 0) give 0 and stop here.
  if (std::fabs(physics_detail::twice_signed_area(pts)) < kMinGap * kMinGap) {
    why = "the outline has no area";
    return false;
  }
  // Box2D polygons must be convex and have at most b2_maxPolygonVertices corners. An outline that
  // fails either test is cut into triangles below, so one collider can yield several shapes.
  if (pts.size() <= static_cast<size_t>(b2_maxPolygonVertices) && physics_detail::is_convex(pts)) {
    LocalShape s;
    s.kind = LocalShape::Kind::polygon;
    s.points = std::move(pts);
    out.push_back(std::move(s));
    return true;
  }
  auto tris = physics_detail::triangulate(pts);
  if (tris.empty()) {
    why = "the outline crosses itself";
    return false;
  }
  for (auto& t : tris) {
    LocalShape s;
    s.kind = LocalShape::Kind::polygon;
    s.points = std::move(t);
    out.push_back(std::move(s));
  }
  return true;
}

void ChainCollider2D::set_points(std::vector<Vec2> points) {
  points_ = std::move(points);
  shape_changed();
}

// Setting the same value again returns early and spares a rebuild.
void ChainCollider2D::set_loop(bool on) {
  if (loop_ == on) return;
  loop_ = on;
  shape_changed();
}

bool ChainCollider2D::build_shapes(std::vector<LocalShape>& out, std::string& why) const {
  std::vector<Vec2> pts = physics_detail::drop_near_duplicates(points_, kMinGap, loop_);
  // A loop of 2 points would run back over itself, while an open chain of 2 points is a single
  // segment.
  const size_t need = loop_ ? 3 : 2;
  if (pts.size() < need) {
    why = "needs at least " + std::to_string(need) + " distinct points (has " +
          std::to_string(pts.size()) + ")";
    return false;
  }
  for (Vec2& p : pts) p += offset();
  LocalShape s;
  s.kind = LocalShape::Kind::chain;
  s.points = std::move(pts);
  s.loop = loop_;
  out.push_back(std::move(s));
  return true;
}

}  // namespace eng
