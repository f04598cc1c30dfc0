/*
 * Computes every flake afresh from its index and the game time, storing no particles: hashes fix
 * depth, speed, size and starting place, and wrapping folds the moving position into the box.
 */
#include "race/snow_fall.h"

#include <engine/object.h>
#include <engine/time.h>

#include <cmath>

#include "race/scenery_shapes.h"

namespace {
// Puts v into [lo, lo + span).
float wrap_into(float v, float lo, float span) {
  // fmod keeps the sign of its first argument, so negative remainders move up one span: v = -1, lo
  // = 0, span = 10 gives 9.
  float r = std::fmod(v - lo, span);
  if (r < 0) r += span;
  return lo + r;
}
}  // namespace

void SnowFall::draw(eng::DrawList& list) {
  const eng::Camera* cam = list.camera();
  if (!cam || !cam->game_object()) return;
  const eng::Vec3 c = cam->game_object()->transform().position();
  const float t = static_cast<float>(eng::time().time);
  for (int i = 0; i < flakes; ++i) {
    const float u = scenery_shapes::hash01(i * 3 + 1);
    const float v = scenery_shapes::hash01(i * 3 + 2);
    const float w = scenery_shapes::hash01(i * 3 + 3);
    const float z = c.z + nearZ + (farZ - nearZ) * w;
    // Farther flakes fill a wider box (the view widens with depth).
    const float span = width * (0.4f + 0.6f * (z - c.z) / farZ);
    const float speed = fallSpeed * (0.6f + 0.8f * u);
    const float x =
        wrap_into(u * 997.0f + std::sin(t * 0.8f + i) * 0.9f + t * 0.5f, c.x + 6 - span / 2, span);
    // With height 34 the box reaches 20.4 below the camera and 13.6 above.
    const float y = wrap_into(v * 613.0f - t * speed, c.y - height * 0.6f, height);
    const float r = 0.035f + 0.06f * v;
    list.circle({x, y, z}, r, eng::Color(1, 1, 1, 0.9f), 6);
  }
}
