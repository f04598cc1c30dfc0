#pragma once
// ZoomWhileShown: lets a PinchZoom work only while this object (a close-up view) is shown,
// and puts its camera's zoom back as it was when the view closes.
#include <engine/component.h>

class PinchZoom;

class ZoomWhileShown : public eng::Component {
 public:
  PinchZoom* zoom = nullptr;  ///< scene-set

  void on_enable() override;
  void on_disable() override;

 private:
  float fov_ = 0, size_ = 0;  // the camera's zoom when the view opened
};
