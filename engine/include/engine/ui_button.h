#pragma once
// Button: a tappable element. A click is a pointer going down and coming back up on the same
// button. A non-interactable button takes no taps but still blocks them (when its graphic is
// a raycast target); a hidden one neither. The button tints its target image by state and
// dips slightly while held.
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/ui_event.h"

namespace eng {

class Image;

/// Tints multiplied into the target image's colour, per state.
struct ButtonTints {
  Color normal = Color(1, 1, 1, 1);
  Color pressed = Color(0.80f, 0.80f, 0.80f, 1);
  Color disabled = Color(0.62f, 0.62f, 0.62f, 0.6f);
  float fade_seconds = 0.08f;  ///< real time
};

class Button : public Component {
 public:
  bool interactable = true;
  /// The image tinted by state; nullptr: the Image on this object.
  Image* target_image = nullptr;
  ButtonTints tints;
  /// Visual scale while held (1: none). Drawing only; hit tests use the real rect.
  float press_scale = 0.95f;
  /// While the keyboard focus ring is on it, Left and Right stay with the control (a slider
  /// steps its value with them) and Return does not tap it.
  bool keeps_side_arrows = false;

  /// A tap went down and up on the button.
  UiEvent<> on_click;
  /// A pointer went down on it.
  UiEvent<> on_pressed;
  /// A pointer that went down on it came up (anywhere), or its press was taken over by a
  /// scroll drag.
  UiEvent<> on_released;

  /// Fires on_click now when the button is active and interactable; returns whether it did.
  bool click();
  /// Held by at least one pointer that is over it.
  bool pressed() const { return holds_ > 0 && held_over_; }
  /// Image that shows the state (target_image or this object's Image).
  Image* target() const;
  /// Current visual press scale (animated towards press_scale while pressed).
  float visual_scale() const { return visual_scale_; }

  // --- pointer routing (the UI system calls these) ---
  void pointer_down();
  /// `inside`: the pointer came up over this button; clicks only then.
  void pointer_up(bool inside);
  /// The press was taken over (a scroll drag): released without a click.
  void pointer_cancel();
  void set_held_over(bool over) { held_over_ = over; }

  void on_update() override;
  void on_disable() override;

 private:
  mutable Handle<Image> own_image_;  // this object's Image, found once
  int holds_ = 0;
  bool held_over_ = false;
  float visual_scale_ = 1;
  Color tint_ = Color(1, 1, 1, 1);
  bool tint_started_ = false;
};

}  // namespace eng
