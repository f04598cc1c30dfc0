#pragma once
// MoveFromScript: an element that flies in from off screen each time it is enabled. It is
// first parked at -1000 on its axis (x: local (-1000, its y, 0)), then, `moveDelay` game
// seconds later, moves along that axis to `moveTo` in `moveTime` seconds, easing in with a
// small wind-up (easeInBack). A UI element moves by its anchored position.
#include <engine/component.h>
#include <engine/tween.h>

class MoveFromScript : public eng::Component {
 public:
  enum class moveFromAxis { X = 0, Y = 1, Z = 2 };

  /// Where the element waits before it flies in, on its axis.
  static constexpr float kParked = -1000;

  moveFromAxis moveAxis = moveFromAxis::X;
  float moveTo = 0;        ///< local coordinate on the axis it ends at
  float moveDelay = 0.1f;  ///< game seconds before it starts
  float moveTime = 0.5f;   ///< seconds of the flight

  void on_enable() override;

 private:
  eng::TweenId flight_ = 0;
};
