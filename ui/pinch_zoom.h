#pragma once
// PinchZoom: zooms its camera with two fingers, or with the mouse wheel on a desktop. Every
// frame with exactly two touches, the change of the distance between them (pixels, this
// frame's movement taken off their positions) zooms: spreading them zooms in. An
// orthographic camera's size changes by the change × `orthoZoomSpeed` and never drops below
// 0.1; a perspective camera's field of view by the change × `perspectiveZoomSpeed`, kept in
// `fieldOfViewRange` (0.1 .. 179.9 unless the scene narrows it). One wheel notch away from
// the player zooms in as a spread of `wheelPixels` would.
#include <engine/component.h>
#include <engine/math.h>

namespace eng {
class Camera;
}

class PinchZoom : public eng::Component {
 public:
  static constexpr float kMinOrthoSize = 0.1f;

  float perspectiveZoomSpeed = 0.5f;  ///< degrees per pixel of pinch
  float orthoZoomSpeed = 0.5f;        ///< world units per pixel of pinch
  eng::Camera* camera = nullptr;      ///< the camera on the same object, found before frame 1
  eng::Vec2 fieldOfViewRange{0.1f, 179.9f};  ///< degrees
  float wheelPixels = 8;                     ///< pinch pixels one wheel notch stands for

  /// Zooms by a change of finger distance (`d_prev` − `d_now`, pixels).
  void Zoom(float pinch);

  void on_start() override;
  void on_update() override;
};
