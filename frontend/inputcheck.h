#pragma once
// inputcheck: the garage's swipe direction from the touch-controls axis "Mouse X". A move to
// the right raises `right` (and lowers `left`), a move to the left the other way round; a
// frame without horizontal movement leaves both as they are.
#include <engine/component.h>
#include <engine/world.h>

class inputcheck : public eng::Component {
 public:
  static inline eng::InstanceSlot<inputcheck> instance;

  bool right = false;
  bool left = false;

  void on_create() override;
  /// Reads "Mouse X" and sets the flags.
  void on_update() override;
  /// The same for a given axis value (> 0 right, < 0 left, 0 nothing).
  void take_axis(float value);
};
