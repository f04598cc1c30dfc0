#pragma once
// CameraKey: one pose of a camera path — where the camera is and where it looks (Euler
// degrees) at a moment of the path. Paths ease between keys.
#include <engine/math.h>

#include <vector>

struct CameraKey {
  float time = 0;  ///< seconds from the path's start
  eng::Vec3 position;
  eng::Vec3 euler;

  /// The pose at `t` along keys sorted by time: smooth between neighbours, held before the
  /// first and after the last key.
  static CameraKey sample(const std::vector<CameraKey>& keys, float t);
};
