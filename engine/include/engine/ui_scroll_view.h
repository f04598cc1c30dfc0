#pragma once
// ScrollView: drags a content rect inside a viewport, with inertia and an elastic or hard
// edge. The content must be a direct child of the viewport (by default the scroll view's own
// object); the scroll view moves it through its anchored_position.
//
// Normalized position, per axis 0..1: horizontal 0 shows the content's left edge, 1 its right
// edge; vertical 0 shows the content's bottom, 1 its top. With content no larger than the
// viewport it sits at the left / top and the position reads 0 (horizontal) and 1 (vertical).
// Motion runs in real time, so menus scroll while the game is paused.
#include "engine/component.h"
#include "engine/math.h"
#include "engine/ui_event.h"

namespace eng {

class RectTransform;

enum class ScrollMovement {
  unrestricted,  ///< no edges
  elastic,       ///< may be pulled past the edges and springs back
  clamped,       ///< stops at the edges
};

class ScrollView : public Component {
 public:
  RectTransform* content = nullptr;
  /// The visible window; nullptr: this object's RectTransform.
  RectTransform* viewport = nullptr;
  bool horizontal = true;
  bool vertical = true;
  ScrollMovement movement = ScrollMovement::elastic;
  float elasticity = 0.1f;  ///< seconds to spring back (elastic)
  bool inertia = true;
  float deceleration_rate = 0.135f;  ///< fraction of speed kept after one second
  float scroll_sensitivity = 40;     ///< canvas units per mouse-wheel notch

  /// Fired with the normalized position whenever the content moves.
  UiEvent<Vec2> on_value_changed;

  Vec2 normalized_position() const;
  /// Moves the content; each axis clamped to 0..1. Stops any motion.
  void set_normalized_position(Vec2 p);
  float horizontal_normalized_position() const { return normalized_position().x; }
  float vertical_normalized_position() const { return normalized_position().y; }
  void set_horizontal_normalized_position(float x);
  void set_vertical_normalized_position(float y);
  /// Content speed, canvas units per second.
  Vec2 velocity() const { return velocity_; }
  void stop_movement() { velocity_ = {}; }
  bool dragging() const { return dragging_; }
  /// The viewport in use.
  RectTransform* view() const;

  // --- pointer routing (the UI system calls these; screen pixels) ---
  void begin_drag(Vec2 px);
  void drag(Vec2 px);
  void end_drag();
  /// Mouse wheel: notches, +y away from the user (scrolls up).
  void scroll(Vec2 notches);

  void on_late_update() override;
  void on_disable() override;

 private:
  /// The content's bottom-left corner in the viewport frame, and the range it may take.
  struct Bounds {
    Vec2 content_min;  // where the content's bottom-left corner is now
    Vec2 lo, hi;       // allowed range of content_min per axis
    Vec2 view_size;
  };
  bool bounds(Bounds& out) const;
  void move_content_by(Vec2 delta);
  void notify_if_moved();

  bool dragging_ = false;
  Vec2 drag_start_local_{};
  Vec2 drag_start_content_{};  // content's anchored position when the drag began
  Vec2 velocity_{};
  Vec2 prev_anchored_{};
  bool have_prev_ = false;
  Vec2 last_reported_{};
  bool have_reported_ = false;
};

}  // namespace eng
