#pragma once
// JoyStickTest: press feedback on a touch button of the overlay. When created it shows or
// hides its object by the joystick mode (joystick buttons hide themselves, since the joystick
// mode is never switched on). A press on its collider (a touch going down on it, through the
// overlay camera) scales it to 1.1 in 0.1 s with a spring; the release scales it back to 1.
#include <engine/component.h>

#include <vector>

#include "ui/collider_touch_hold.h"

namespace eng {
class BoxCollider3D;
class Camera;
}  // namespace eng

class JoyStickTest : public eng::Component {
 public:
  /// Nothing raises it: the overlay shows the button layout, not a joystick.
  static inline bool joystickActivated = false;

  bool isJouStick = false;
  bool isLean = false;
  bool isNone = false;

  /// The button is held by at least one touch (for drawings and tests).
  bool pressed() const { return hold_.held(); }

 protected:
  void on_create() override;
  void on_update() override;
  void on_disable() override;

 private:
  void press();
  void release();

  ui_touch::ColliderTouchHold hold_;
};
