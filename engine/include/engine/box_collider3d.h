#pragma once
// BoxCollider3D: a box that 3D rays can hit; the touch buttons of the touch-controls overlay
// are made of these. It takes no part in the 2D physics world. The box sits in its object's
// local space: `center` and `size` are scaled by the transform's world scale and turned by its
// world z rotation (the x and y angles, used only for drawing, are ignored).
#include <optional>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace eng {

struct Ray;

class BoxCollider3D : public Component {
 public:
  BoxCollider3D() = default;
  explicit BoxCollider3D(Vec3 size_, Vec3 center_ = {}) : size(size_), center(center_) {}
  ~BoxCollider3D() override;

  Vec3 size{1, 1, 1};  ///< edge lengths in local units (before the transform's scale)
  Vec3 center{};       ///< box centre in local units

  /// The box centre in world units.
  Vec3 world_center() const;
  /// Half the edge lengths in world units, along the box's own (z-turned) axes.
  Vec3 world_half_extents() const;
  /// Where `ray` enters the box, as a distance along it in world units, when that is within
  /// `max_distance`. A ray starting inside the box does not hit it.
  std::optional<float> raycast(const Ray& ray, float max_distance) const;

  /// Every collider that is enabled on an active object, in the order they were enabled.
  static const std::vector<BoxCollider3D*>& enabled_colliders();

  void on_enable() override;
  void on_disable() override;
};

}  // namespace eng
