#pragma once
// Physics3D: 3D ray queries against the BoxCollider3D components (touch buttons). There is no
// 3D simulation; this is only picking.
#include <cstdint>
#include <limits>
#include <optional>

#include "engine/math.h"

namespace eng {

struct Ray;
class BoxCollider3D;

struct RaycastHit3D {
  BoxCollider3D* collider = nullptr;
  Vec3 point;          ///< where the ray enters the box, world units
  float distance = 0;  ///< along the ray from its origin, world units
};

class Physics3D {
 public:
  static constexpr uint32_t kAllLayers = 0xffffffffu;

  /// The nearest enabled collider on an active object whose layer is in `layer_mask` (bit n:
  /// layer n) that `ray` enters within `max_distance` world units; ties go to the collider
  /// enabled first. Colliders containing the ray's origin are not hit.
  static std::optional<RaycastHit3D> raycast(
      const Ray& ray, float max_distance = std::numeric_limits<float>::infinity(),
      uint32_t layer_mask = kAllLayers);
};

}  // namespace eng
