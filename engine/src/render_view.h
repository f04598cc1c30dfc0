#pragma once
// Camera maths shared by Camera and the draw lists: the turn from Euler angles, the projection
// from world units to screen pixels and back.
#include "engine/math.h"
#include "engine/render.h"

namespace eng {

/// A 3x3 rotation applied to column vectors, m[row][column].
struct Mat3 {
  float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  Vec3 operator*(Vec3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
            m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
  }
  /// The inverse turn (the transpose) applied to v.
  Vec3 inverse_times(Vec3 v) const {
    return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z,
            m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
            m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
  }
};

/// The turn of Euler angles in degrees: z (roll) first, then x (pitch), then y (yaw).
Mat3 euler_to_matrix(Vec3 euler_deg);

/// One camera's view on one screen size, or plain pixels for the screen list. View space has
/// x right, y up and z (the view depth) forward.
struct CameraView {
  bool identity = true;  // screen list: positions are pixels already
  bool perspective = true;
  Vec3 position;
  Mat3 rotation;    // camera to world
  float scale = 1;  // pixels per view unit at depth 1 (perspective) or anywhere (ortho)
  float center_x = 0, center_y = 0;  // the viewport's centre, pixels
  float near_clip = 0.3f, far_clip = 1000.0f;
  Rect viewport;  // pixels

  /// The camera's view on a screen of `screen` pixels.
  static CameraView of(const Camera& camera, Vec2 screen);
  /// Pixels as they are, on a screen of `screen` pixels.
  static CameraView pixels(Vec2 screen);

  Vec3 to_view(Vec3 world) const {
    return identity ? world : rotation.inverse_times(world - position);
  }
  /// A view-space point in front of the camera to pixels (top-left origin, y down).
  Vec2 to_pixels(Vec3 view) const {
    if (identity) return view.xy();
    float k = perspective ? scale / view.z : scale;
    return {center_x + view.x * k, center_y - view.y * k};
  }
  /// Pixels per world unit at a view depth.
  float pixels_per_unit(float depth) const {
    if (identity) return 1;
    return perspective ? scale / std::max(depth, 1e-6f) : scale;
  }
  /// The camera's forward axis in world space.
  Vec3 forward() const { return rotation * Vec3{0, 0, 1}; }
  Vec3 world_to_screen(Vec3 world) const;
  Ray pixel_ray(Vec2 pixel) const;
};

}  // namespace eng
