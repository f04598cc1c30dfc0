#pragma once
// Image: a flat-coloured shape (rect, rounded rect, circle) filling its element's rect, or a
// picture painted by game code (a Sprite). Optional vertical gradient, border and a soft drop
// shadow; horizontal, vertical and radial fills for meters, timers and wheel slices.
#include <functional>
#include <optional>
#include <string>

#include "engine/render.h"
#include "engine/ui_graphic.h"

namespace eng {

/// Paints a picture into a screen-pixel rect with a tint (alpha included). Painters draw in
/// screen pixels, are not turned with the element, and are hidden (not cut) when the centre
/// of their rect is outside a scroll view's mask.
using UiPainterFn = std::function<void(DrawList& list, Rect px, Color tint)>;
/// Paints a repeating picture moved by its material's texture offset (in whole picture sizes:
/// x 1 moves it by its own width, and it repeats).
using UiScrolledPainterFn =
    std::function<void(DrawList& list, Rect px, Color tint, Vec2 texture_offset)>;

/// A named picture drawn by game code (icons, avatars, card faces).
struct Sprite {
  std::string name;  ///< for comparisons and reports ("avatar_3")
  UiPainterFn paint;
  float aspect = 0;  ///< width / height kept when the image preserves aspect; 0: any
  /// Used instead of `paint` when set: the picture follows the graphic's texture offset.
  UiScrolledPainterFn paint_scrolled = {};
  explicit operator bool() const { return paint || paint_scrolled; }
};

enum class ImageShape { rect, rounded_rect, circle };

enum class FillMethod { none, horizontal, vertical, radial_360 };

/// Where a fill starts. Horizontal: left / right; vertical: bottom / top; radial: the four
/// sides, numbered bottom 0, right 1, top 2, left 3.
enum class FillOrigin { bottom = 0, right = 1, top = 2, left = 3 };

/// A soft shadow under the shape, offset in canvas units (y up: negative y falls below).
struct DropShadow {
  Color color = Color(0, 0, 0, 0.35f);
  Vec2 offset{0, -6};
  float softness = 14;  ///< width of the blurred edge, canvas units
  float spread = 0;     ///< grows the shadow shape, canvas units
};

class Image : public UiGraphic {
 public:
  Color color = Color(1, 1, 1, 1);
  ImageShape shape = ImageShape::rect;
  float corner_radius = 16;  ///< canvas units (rounded_rect)
  /// Bottom colour of a vertical gradient (`color` at the top); none: flat.
  std::optional<Color> gradient_bottom;
  float border_width = 0;  ///< canvas units, inside the shape; 0: none
  Color border_color = Color(1, 1, 1, 1);
  std::optional<DropShadow> shadow;
  /// Drawn instead of the shape when set; the element's rect (fitted to its aspect when
  /// preserve_aspect) and the tinted colour are handed to it.
  Sprite sprite;
  bool preserve_aspect = false;
  /// The sprite paints every pixel of its rect in opaque colours (a full-screen backdrop). A
  /// plain translucent rect dimming the whole screen above it is then not filled again: its
  /// colour is folded into the colours of what lies between (the same picture, one layer
  /// fewer to fill).
  bool opaque_sprite = false;

  FillMethod fill_method = FillMethod::none;
  FillOrigin fill_origin = FillOrigin::left;
  bool fill_clockwise = true;  ///< radial fills sweep clockwise on screen

  /// Fraction shown by a fill, 0..1.
  float fill_amount() const { return fill_amount_; }
  /// Sets the fill fraction, clamped to 0..1 (NaN counts as 0).
  void set_fill_amount(float amount);

  /// Tint set by a Button that targets this image (its normal/pressed/disabled colours).
  Color state_tint() const { return state_tint_; }
  void set_state_tint(Color c) { state_tint_ = c; }
  /// The colour drawn: color × state tint × group alpha.
  Color drawn_color(float group_alpha) const;

  void draw_ui(UiPainter& painter, const UiNode& node) override;
  bool hit_local(Vec2 p, const Rect& local) const override;

 private:
  void draw_shape(UiPainter& painter, const UiNode& node, Color c);
  void draw_filled(UiPainter& painter, const UiNode& node, std::vector<Vec2>& outline, Color c);
  void outline_of(const Rect& r, float grow, float pixels_per_unit, std::vector<Vec2>& out,
                  float pair_spread) const;

  float fill_amount_ = 1;
  Color state_tint_ = Color(1, 1, 1, 1);
};

}  // namespace eng
