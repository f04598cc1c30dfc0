/*
 * Finds the two keys around the requested time and blends position and angles between them.
 */
#include "race/camera_key.h"

namespace {
// Zero slope at both ends makes the motion settle at each key; 0.25 gives 0.15625.
float smooth(float t) { return t * t * (3 - 2 * t); }
}  // namespace

CameraKey CameraKey::sample(const std::vector<CameraKey>& keys, float t) {
  if (keys.empty()) return {};
  if (t <= keys.front().time) return keys.front();
  for (size_t i = 1; i < keys.size(); ++i) {
    const CameraKey& a = keys[i - 1];
    const CameraKey& b = keys[i];
    if (t > b.time) continue;
    float span = b.time - a.time;
    float u = span > 1e-6f ? smooth((t - a.time) / span) : 1.0f;
    // Angles blend as plain numbers: 350 to 10 turns back through 180.
    return {t, eng::Vec3::lerp(a.position, b.position, u), eng::Vec3::lerp(a.euler, b.euler, u)};
  }
  CameraKey last = keys.back();
  last.time = t;
  return last;
}
