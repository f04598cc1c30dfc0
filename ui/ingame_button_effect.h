#pragma once
// IngameButtonEffect: press feedback of a race button. A pointer going down on it shrinks it
// to (0.6, 0.6) in 0.1 s with a spring; letting go springs it to (0.8, 0.8), its rest size.
// The pointer comes from the Button on the same object (a UI button) or, without one, from a
// touch whose ray through the nearest camera above hits the object's 3D box collider (the
// touch-controls overlay).
#include <engine/component.h>

#include <vector>

#include "ui/collider_touch_hold.h"
#include "ui/press_listener.h"

namespace eng {
class BoxCollider3D;
class Camera;
}  // namespace eng

class IngameButtonEffect : public eng::Component {
 public:
  static constexpr float kPressedScale = 0.6f;
  static constexpr float kRestScale = 0.8f;
  static constexpr float kTime = 0.1f;

  /// Pointer down on the button (also called by the Button's event).
  void OnPointerDown();
  /// Pointer up after a press.
  void OnPointerUp();

  void on_create() override;
  void on_update() override;
  void on_disable() override;
  void on_destroy() override;

 private:
  PressListener listener_;
  ui_touch::ColliderTouchHold hold_;
};
