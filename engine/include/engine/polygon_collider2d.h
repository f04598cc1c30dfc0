#pragma once
// PolygonCollider2D: a solid polygon given by its outline. A convex outline of up to 8
// points is one shape; any other simple outline (concave, or more points) is cut into
// triangles. Fewer than 3 distinct points, a flat outline or a self-crossing one is refused.
#include "engine/collider2d.h"

namespace eng {

class PolygonCollider2D : public Collider2D {
 public:
  /// Outline in local units (offset added, scaled with the object), either winding.
  const std::vector<Vec2>& points() const { return points_; }
  void set_points(std::vector<Vec2> points);

 protected:
  bool build_shapes(std::vector<physics_detail::LocalShape>& out, std::string& why) const override;
  const char* kind() const override { return "PolygonCollider2D"; }

 private:
  std::vector<Vec2> points_;
};

}  // namespace eng
