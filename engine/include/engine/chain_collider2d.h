#pragma once
// ChainCollider2D: a line of edges, used for the track's terrain. Box2D edges collide on one
// side only; the chain is always made solid from above, whatever order the points come in:
// an open chain is solid on its upper side, a loop on its outside.
#include "engine/collider2d.h"

namespace eng {

class ChainCollider2D : public Collider2D {
 public:
  /// Points in local units (offset added, scaled with the object). At least 2 distinct
  /// points (3 for a loop); points closer than 0.005 to the previous one are dropped.
  const std::vector<Vec2>& points() const { return points_; }
  void set_points(std::vector<Vec2> points);
  /// Joins the last point back to the first.
  bool loop() const { return loop_; }
  void set_loop(bool on);

 protected:
  bool build_shapes(std::vector<physics_detail::LocalShape>& out, std::string& why) const override;
  const char* kind() const override { return "ChainCollider2D"; }

 private:
  std::vector<Vec2> points_;
  bool loop_ = false;
};

}  // namespace eng
