#pragma once
// TouchControlsLayout: keeps the overlay's buttons in the screen corners whatever the window's
// shape: each frame every registered button is placed at its corner anchor plus offset in the
// overlay camera's view (orthographic, `orthographic_size` half-height). The view follows the
// UI canvas's proportions: `design_half_height` view units are half of the canvas's 720 design
// units, so on a screen narrower than 16:9 (where the canvas grows taller than its design)
// the buttons shrink with the rest of the race screen instead of running into it.
#include <engine/component.h>
#include <engine/math.h>

#include <vector>

namespace eng {
class Camera;
class GameObject;
}  // namespace eng

class TouchControlsLayout : public eng::Component {
 public:
  struct Slot {
    eng::GameObject* button = nullptr;
    /// -1 left / bottom edge, +1 right / top edge.
    eng::Vec2 anchor;
    /// Offset from the anchored edge toward the screen's inside, view units.
    eng::Vec2 offset;
  };
  eng::Camera* camera = nullptr;
  std::vector<Slot> slots;
  /// Depth of the buttons in front of the camera.
  float button_depth = 10;
  /// The camera's half-height on a 16:9 (or wider) screen, view units.
  float design_half_height = 5;

  /// Places every button now.
  void layout();

 protected:
  void on_start() override { layout(); }
  void on_late_update() override { layout(); }
};
