#pragma once
// slideforike: a drag surface that steps the garage's bike browser (`bikeshandler`) once per
// drag: the first drag event that moves at least `swipeThreshold` pixels sideways selects the
// previous bike (a move to the right) or the next one; the rest of that drag selects nothing.
//
// Drags are the touches that went down on this object's rect; tests may call OnDrag and
// OnEndDrag directly.
#include <engine/component.h>
#include <engine/math.h>

class slideforike : public eng::Component {
 public:
  /// Sideways movement of one drag event that starts a swipe, pixels.
  float swipeThreshold = 10;
  bool isSwiping = false;

  /// Turns this frame's touches on the rect into drag events.
  void on_update() override;
  /// One drag event that moved the pointer by `delta` pixels.
  void OnDrag(eng::Vec2 delta);
  /// The drag ended.
  void OnEndDrag();

 private:
  int touch_id_ = -1000000;  // the touch dragging this surface, if any
  bool tracking_ = false;
};
