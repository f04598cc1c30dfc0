#pragma once
// UiPainter: the canvas's pen. It turns shapes given in an element's frame (canvas units,
// y up) into screen-pixel triangles, cut to the current mask (a scroll view's viewport), and
// places text lines. Every UI shape is convex, so it is clipped exactly and sent as a fan.
#include <span>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/render.h"
#include "engine/ui_affine.h"

namespace eng {

/// A point with its own colour (gradients, soft shadow edges).
struct UiVertex {
  Vec2 p;
  Color c;
};

/// Channel-wise product of two colours (tints).
inline Color multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

class UiPainter {
 public:
  explicit UiPainter(DrawList& list) : list_(list) {}
  UiPainter(const UiPainter&) = delete;
  UiPainter& operator=(const UiPainter&) = delete;

  DrawList& list() { return list_; }
  /// Masks what follows to a screen pixel rect; nullptr removes the mask.
  void set_clip(const Rect* clip);
  bool has_clip() const { return has_clip_; }
  const Rect& clip() const { return clip_; }
  /// True when some of a screen rect shows under the mask.
  bool visible(const Rect& px) const;

  /// Fills a convex polygon given in an element frame with one colour.
  void fill_convex(std::span<const Vec2> pts, const Affine2& to_screen, Color color);
  /// Fills a convex polygon with a colour per point (blended across the face).
  void fill_convex(std::span<const UiVertex> pts, const Affine2& to_screen);
  /// Fills the band between two closed outlines of equal point count (point i of one faces
  /// point i of the other): borders and the feathered edge of shadows.
  void band(std::span<const Vec2> inner, Color inner_color, std::span<const Vec2> outer,
            Color outer_color, const Affine2& to_screen);
  /// One line of text. `anchor_px.x` is the left edge, centre or right edge (per `align`),
  /// `anchor_px.y` the line's vertical centre, in screen pixels; `size_px` the glyph height.
  /// Lines whose centre lies outside the mask, up or down or to a side, are skipped.
  void text_line(Vec2 anchor_px, const std::string& text, float size_px, Color color,
                 TextAlign align, bool bold);

  // --- outlines in an element frame (y up), counter-clockwise ---
  /// A rectangle with round corners; radius is clamped to half the shorter side. The point
  /// count depends only on `corner_segments`, so outlines of one rect at two radii match.
  static void rounded_rect(const Rect& r, float radius, int corner_segments,
                           std::vector<Vec2>& out);
  /// The ellipse inscribed in a rect.
  static void ellipse(const Rect& r, int segments, std::vector<Vec2>& out);
  /// Cuts a polygon to the half-plane dot(p - origin, normal) >= 0 (colours interpolated).
  static void clip_half_plane(std::vector<UiVertex>& poly, Vec2 origin, Vec2 normal);
  /// Screen bounding box of points of an element frame.
  static Rect bounds(std::span<const Vec2> pts, const Affine2& to_screen);

 private:
  /// Cuts a screen-space polygon to the mask and sends it as a triangle fan.
  void emit(std::vector<UiVertex>& poly);
  void clip_to_mask(std::vector<UiVertex>& poly) const;
  /// Adds a polygon's fan to the pending batch; flush() sends the batch.
  void append_fan(const std::vector<UiVertex>& poly);
  void flush();

  DrawList& list_;
  Rect clip_{};
  bool has_clip_ = false;
  std::vector<UiVertex> poly_;
  std::vector<Vec3> tri_;
  std::vector<Color> tri_colors_;
};

}  // namespace eng
