#pragma once
// BoxCollider2D: a rectangle, optionally turned within its object.
#include "engine/collider2d.h"

namespace eng {

class BoxCollider2D : public Collider2D {
 public:
  /// Full width and height in local units (scaled with the object); both must be > 0.
  Vec2 size() const { return size_; }
  void set_size(Vec2 s);
  /// Turn of the box about its centre within the object, degrees.
  float angle() const { return angle_; }
  void set_angle(float degrees);

 protected:
  bool build_shapes(std::vector<physics_detail::LocalShape>& out, std::string& why) const override;
  const char* kind() const override { return "BoxCollider2D"; }

 private:
  Vec2 size_{1, 1};
  float angle_ = 0;
};

}  // namespace eng
