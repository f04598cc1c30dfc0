#pragma once
// TouchButtonDrawing: a round touch button of the overlay — a soft shadow, a tinted glassy
// disc with a rim and a white icon. It brightens while its object is scaled up by the press
// feedback (JoyStickTest).
#include <engine/math.h>
#include <engine/render.h>

#include <string>

class TouchButtonDrawing : public eng::Drawable {
 public:
  enum class Icon { forward, backward, lean_back, lean_forward, jump };
  Icon icon = Icon::forward;
  float radius = 0.85f;  ///< world units of the overlay (before the object's scale)
  eng::Color tint = eng::Color::hex(0x3aa655);
  /// 0 … 1: the whole button fades with it (the keyboard driver fades the buttons out while
  /// the player rides on keys or a controller).
  float opacity = 1;
  /// The keys that press it ("Right / D"), shown small under the button; "" for none.
  std::string key_label;
  /// The label sits left of the button instead of under it (the jump button, whose space
  /// below is the top of the throttle button, which grows when pressed).
  bool label_left = false;
  /// Where the label is drawn: its anchor (world units of the overlay) and alignment.
  eng::Vec3 label_anchor() const;
  eng::TextAlign label_align() const {
    return label_left ? eng::TextAlign::right : eng::TextAlign::center;
  }
  /// Glyph height of the label (world units).
  float label_size() const;

  void draw(eng::DrawList& list) override;

 private:
  void draw_icon(eng::DrawList& list, eng::Vec3 c, float r, eng::Color col) const;
};
