#pragma once
// CircleCollider2D: a circle (wheels, coins, balls).
#include "engine/collider2d.h"

namespace eng {

class CircleCollider2D : public Collider2D {
 public:
  /// Radius in local units (scaled by the larger of the object's x and y scale); must be > 0.
  float radius() const { return radius_; }
  void set_radius(float r);

 protected:
  bool build_shapes(std::vector<physics_detail::LocalShape>& out, std::string& why) const override;
  const char* kind() const override { return "CircleCollider2D"; }

 private:
  float radius_ = 0.5f;
};

}  // namespace eng
