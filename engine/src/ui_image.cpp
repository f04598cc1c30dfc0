#include "engine/ui_image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui_canvas.h"
#include "engine/ui_painter.h"

namespace eng {

namespace {

// Segments per quarter circle for a radius in pixels: smooth corners, few triangles.
int corner_segments(float radius_px) {
  return std::clamp(static_cast<int>(radius_px / 4.0f) + 2, 2, 12);
}

Rect grown(const Rect& r, float by) {
  Rect g{r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by};
  if (g.w < 0) {
    g.x += g.w * 0.5f;
    g.w = 0;
  }
  if (g.h < 0) {
    g.y += g.h * 0.5f;
    g.h = 0;
  }
  return g;
}

// Angle (degrees, counter-clockwise in the y-up frame) a radial fill starts from.
float radial_start(FillOrigin o) {
  switch (o) {
    case FillOrigin::bottom:
      return -90;
    case FillOrigin::right:
      return 0;
    case FillOrigin::top:
      return 90;
    case FillOrigin::left:
      return 180;
  }
  return 90;
}

}  // namespace

void Image::set_fill_amount(float amount) {
  fill_amount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

Color Image::drawn_color(float group_alpha) const {
  Color c = multiply(color, state_tint_);
  c.a *= group_alpha;
  return c;
}

bool Image::hit_local(Vec2 p, const Rect& r) const {
  if (shape != ImageShape::circle) return UiGraphic::hit_local(p, r);
  if (r.w <= 0 || r.h <= 0) return false;
  float dx = (p.x - (r.x + r.w * 0.5f)) / (r.w * 0.5f);
  float dy = (p.y - (r.y + r.h * 0.5f)) / (r.h * 0.5f);
  return dx * dx + dy * dy <= 1.0f;
}

void Image::outline_of(const Rect& r, float grow, float ppu, std::vector<Vec2>& out,
                       float pair_spread) const {
  // `grow` moves the outline out (> 0) or in (< 0). The point count depends only on the
  // shape and `pair_spread`, so two outlines made with the same pair_spread pair up.
  Rect g = grown(r, grow);
  const float spread = pair_spread;
  switch (shape) {
    case ImageShape::circle: {
      float perimeter_px = kPi * (r.w + r.h + 2 * spread) * 0.5f * ppu;
      int n = std::clamp(static_cast<int>(perimeter_px / 6.0f), 20, 96);
      UiPainter::ellipse(g, n, out);
      return;
    }
    case ImageShape::rounded_rect: {
      int seg = corner_segments((corner_radius + spread) * ppu);
      UiPainter::rounded_rect(g, std::max(0.0f, corner_radius + grow), seg, out);
      return;
    }
    case ImageShape::rect: {
      if (spread == 0 || grow <= 0) {
        if (spread > 0) {
          // Pairs with a grown outline: same count, sharp corners.
          UiPainter::rounded_rect(g, 0, corner_segments(spread * ppu), out);
          return;
        }
        out = {{g.x, g.y}, {g.x + g.w, g.y}, {g.x + g.w, g.y + g.h}, {g.x, g.y + g.h}};
        return;
      }
      // Soft edges of a sharp rect get round outer corners, like a blur would.
      UiPainter::rounded_rect(g, grow, corner_segments(spread * ppu), out);
      return;
    }
  }
}

void Image::draw_ui(UiPainter& painter, const UiNode& node) {
  const Rect& r = node.local;
  if (r.w <= 0 || r.h <= 0) return;
  const Color c = drawn_color(node.alpha);
  const Affine2& m = node.to_screen;
  const float ppu = m.scale_y();
  const Vec2 corners[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
  Rect px = UiPainter::bounds(corners, m);
  float margin = shadow ? (shadow->softness + shadow->spread +
                           std::max(std::fabs(shadow->offset.x), std::fabs(shadow->offset.y))) *
                              ppu
                        : 0.0f;
  if (!painter.visible({px.x - margin, px.y - margin, px.w + 2 * margin, px.h + 2 * margin}))
    return;

  if (shadow && fill_method == FillMethod::none) {
    Color sc = shadow->color;
    sc.a *= c.a;
    if (sc.a > 0.002f) {
      Rect sr = grown({r.x + shadow->offset.x, r.y + shadow->offset.y, r.w, r.h}, shadow->spread);
      std::vector<Vec2> inner, outer;
      float half = shadow->softness * 0.5f;
      outline_of(sr, -half, ppu, inner, half);
      outline_of(sr, half, ppu, outer, half);
      painter.fill_convex(inner, m, sc);
      painter.band(inner, sc, outer, sc.with_alpha(0), m);
    }
  }

  if (sprite) {
    Rect target = px;
    if (preserve_aspect && sprite.aspect > 0 && px.h > 0) {
      float a = px.w / px.h;
      if (a > sprite.aspect) {
        float w = px.h * sprite.aspect;
        target = {px.x + (px.w - w) * 0.5f, px.y, w, px.h};
      } else {
        float h = px.w / sprite.aspect;
        target = {px.x, px.y + (px.h - h) * 0.5f, px.w, h};
      }
    }
    // A painted picture cannot be cut to a mask: like a text line, it shows while its centre
    // is inside (a scroll view's entry half-way out shows its frame, not a spilled picture).
    const bool centre_in =
        !painter.has_clip() ||
        painter.clip().contains({target.x + target.w * 0.5f, target.y + target.h * 0.5f});
    if (c.a > 0.001f && painter.visible(target) && centre_in) {
      if (sprite.paint_scrolled)
        sprite.paint_scrolled(painter.list(), target, c, material.main_texture_offset);
      else
        sprite.paint(painter.list(), target, c);
    }
    return;
  }
  draw_shape(painter, node, c);
}

void Image::draw_shape(UiPainter& painter, const UiNode& node, Color c) {
  const Rect& r = node.local;
  const Affine2& m = node.to_screen;
  const float ppu = m.scale_y();
  std::vector<Vec2> pts;
  outline_of(r, 0, ppu, pts, 0);
  if (fill_method != FillMethod::none) {
    draw_filled(painter, node, pts, c);
    return;
  }
  if (gradient_bottom) {
    Color bottom = multiply(*gradient_bottom, state_tint_);
    bottom.a *= node.alpha;
    std::vector<UiVertex> v;
    v.reserve(pts.size());
    for (const Vec2& p : pts) v.push_back({p, Color::lerp(bottom, c, (p.y - r.y) / r.h)});
    painter.fill_convex(v, m);
  } else {
    painter.fill_convex(pts, m, c);
  }
  if (border_width > 0) {
    Color bc = multiply(border_color, state_tint_);
    bc.a *= node.alpha;
    std::vector<Vec2> outer, inner;
    // Both outlines from outline_of with a grow, so their point counts match.
    outline_of(r, 0, ppu, outer, border_width);
    outline_of(r, -border_width, ppu, inner, border_width);
    painter.band(inner, bc, outer, bc, m);
  }
}

void Image::draw_filled(UiPainter& painter, const UiNode& node, std::vector<Vec2>& outline,
                        Color c) {
  const float amount = fill_amount_;
  if (amount <= 0 || c.a <= 0.001f) return;
  const Rect& r = node.local;
  const Affine2& m = node.to_screen;
  std::vector<UiVertex> base;
  base.reserve(outline.size());
  for (const Vec2& p : outline) base.push_back({p, c});

  switch (fill_method) {
    case FillMethod::none:
      break;
    case FillMethod::horizontal: {
      if (fill_origin == FillOrigin::right)
        UiPainter::clip_half_plane(base, {r.x + r.w * (1 - amount), 0}, {1, 0});
      else
        UiPainter::clip_half_plane(base, {r.x + r.w * amount, 0}, {-1, 0});
      painter.fill_convex(base, m);
      return;
    }
    case FillMethod::vertical: {
      if (fill_origin == FillOrigin::top)
        UiPainter::clip_half_plane(base, {0, r.y + r.h * (1 - amount)}, {0, 1});
      else
        UiPainter::clip_half_plane(base, {0, r.y + r.h * amount}, {0, -1});
      painter.fill_convex(base, m);
      return;
    }
    case FillMethod::radial_360: {
      if (amount >= 0.9999f) {
        painter.fill_convex(base, m);
        return;
      }
      // The sweep is cut into wedges of at most 90 degrees: each is the meeting of two
      // half-planes through the centre, so every piece stays convex.
      const Vec2 centre{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
      const float start = radial_start(fill_origin);
      const float sweep = amount * 360.0f;
      float lo = fill_clockwise ? start - sweep : start;
      const float hi = fill_clockwise ? start : start + sweep;
      std::vector<UiVertex> piece;
      while (lo < hi - 1e-4f) {
        float top = std::min(hi, lo + 90.0f);
        Vec2 d0{std::cos(lo * kDeg2Rad), std::sin(lo * kDeg2Rad)};
        Vec2 d1{std::cos(top * kDeg2Rad), std::sin(top * kDeg2Rad)};
        piece = base;
        UiPainter::clip_half_plane(piece, centre, {-d0.y, d0.x});
        UiPainter::clip_half_plane(piece, centre, {d1.y, -d1.x});
        painter.fill_convex(piece, m);
        lo = top;
      }
      return;
    }
  }
}

}  // namespace eng
