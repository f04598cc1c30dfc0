/*
 * Finds the nearest enabled 3D box hit by a ray, by testing each collider on a wanted layer in
 * turn.
 */
#include "engine/physics3d.h"

#include "engine/box_collider3d.h"
#include "engine/object.h"
#include "engine/render.h"

namespace eng {

std::optional<RaycastHit3D> Physics3D::raycast(const Ray& ray, float max_distance,
                                               uint32_t layer_mask) {
  std::optional<RaycastHit3D> best;
  for (BoxCollider3D* c : BoxCollider3D::enabled_colliders()) {
    if (!c->is_active_and_enabled()) continue;
    const int layer = c->game_object()->layer;
    // The range test comes first because shifting a 32-bit value by 32 or more is undefined. Layer
    // 3 tests bit 8.
    if (layer < 0 || layer >= 32 || !(layer_mask & (1u << static_cast<unsigned>(layer)))) continue;
    std::optional<float> d = c->raycast(ray, max_distance);
    if (d && (!best || *d < best->distance))
      best = RaycastHit3D{c, ray.origin + ray.direction * *d, *d};
  }
  return best;
}

}  // namespace eng
