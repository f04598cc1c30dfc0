#pragma once
// PointerTarget: something on screen that a synthetic touch can be put on. UI elements
// implement it (next to eng::Component) so that Input::hold_touch_on / tap can find the pixel
// a finger would press; the input layer never needs to know how the UI lays itself out.
#include <optional>

#include "engine/math.h"

namespace eng {

class PointerTarget {
 public:
  virtual ~PointerTarget() = default;
  /// The screen pixel (origin top-left, y down) a finger would press to hit this element,
  /// usually the centre of its visible rect; nothing while it is not on screen.
  virtual std::optional<Vec2> screen_point() const = 0;
};

}  // namespace eng
