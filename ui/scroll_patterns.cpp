/*
 * Builds sprites whose paint callbacks repeat a shape along x and shift it by the scroll offset.
 * On each paint, first_start finds where the first period begins, the loop steps one period at a
 * time to the right edge, and fill cuts each shape to the rect before drawing it. The callbacks
 * keep no state between paints; the offset alone decides the picture.
 */
#include "ui/scroll_patterns.h"

#include <engine/render.h>
#include <engine/ui_painter.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace scroll_patterns {

namespace {

using eng::Color;
using eng::Rect;
using eng::Vec2;
using eng::Vec3;

// Cuts a polygon to lo <= x <= hi (one side at a time).
void clip_x(std::vector<Vec2>& poly, float lo, float hi) {
  // Keeps the points on the wanted side of one vertical edge and adds a point wherever the outline
  // crosses it. An outline wholly outside comes back empty.
  auto side = [&poly](float edge, bool keep_above) {
    std::vector<Vec2> out;
    const size_t n = poly.size();
    for (size_t i = 0; i < n; ++i) {
      const Vec2 a = poly[i], b = poly[(i + 1) % n];
      const bool ina = keep_above ? a.x >= edge : a.x <= edge;
      const bool inb = keep_above ? b.x >= edge : b.x <= edge;
      if (ina) out.push_back(a);
      if (ina != inb) {
        // Exactly one end is inside here, so a.x and b.x differ and the division is never by zero.
        const float t = (edge - a.x) / (b.x - a.x);
        out.push_back({edge, a.y + (b.y - a.y) * t});
      }
    }
    poly = std::move(out);
  };
  side(lo, true);
  if (poly.size() >= 3) side(hi, false);
}

void fill(eng::DrawList& list, std::vector<Vec2> poly, const Rect& px, Color c) {
  clip_x(poly, px.x, px.x + px.w);
  if (poly.size() < 3) return;
  std::vector<Vec3> pts;
  pts.reserve(poly.size());
  for (Vec2 p : poly) pts.push_back({p.x, p.y, 0});
  list.polygon(pts, c);
}

// The pattern's first period start left of the rect for an offset (in periods).
float first_start(const Rect& px, float period, float offset) {
  // Only the fraction of the offset counts, and floor keeps it positive: -0.25 becomes 0.75. With
  // a period of 140 and px.x = 0 the first start is -140 + 105 = -35, so the left edge is covered
  // too.
  const float shift = (offset - std::floor(offset)) * period;
  return px.x - period + shift;
}

}  // namespace

eng::Sprite chevrons(Color mark, Color base) {
  eng::Sprite s;
  s.name = "chevrons";
  s.paint_scrolled = [mark, base](eng::DrawList& list, Rect px, Color tint, Vec2 offset) {
    // A zero height would make the period zero, and the loop below would never advance.
    if (px.w <= 0 || px.h <= 0) return;
    list.quad({px.x, px.y, 0}, {px.x + px.w, px.y, 0}, {px.x + px.w, px.y + px.h, 0},
              {px.x, px.y + px.h, 0}, eng::multiply(base, tint));
    const float h = px.h, period = h * 1.4f, thick = h * 0.42f;
    const Color c = eng::multiply(mark, tint);
    for (float x = first_start(px, period, offset.x); x < px.x + px.w; x += period) {
      const float top = px.y + h * 0.15f, bottom = px.y + h * 0.85f, mid = px.y + h * 0.5f;
      const float point = (bottom - top) * 0.5f;
      fill(list,
           {{x, top},
            {x + thick, top},
            {x + thick + point, mid},
            {x + thick, bottom},
            {x, bottom},
            {x + point, mid}},
           px, c);
    }
  };
  return s;
}

eng::Sprite planks(Color a, Color b) {
  eng::Sprite s;
  s.name = "planks";
  s.paint_scrolled = [a, b](eng::DrawList& list, Rect px, Color tint, Vec2 offset) {
    if (px.w <= 0 || px.h <= 0) return;
    // One period is a pair of boards, so the colours run on seamlessly when the offset wraps.
    const float board = px.h * 2.5f, period = board * 2, seam = std::max(1.0f, px.h * 0.04f);
    const Color lit = eng::multiply(Color(1, 1, 1, 0.16f), tint);
    for (float x = first_start(px, period, offset.x); x < px.x + px.w; x += period) {
      for (int k = 0; k < 2; ++k) {
        const float x0 = x + k * board, x1 = x0 + board - seam;
        fill(list, {{x0, px.y}, {x1, px.y}, {x1, px.y + px.h}, {x0, px.y + px.h}}, px,
             eng::multiply(k ? b : a, tint));
        fill(list, {{x0, px.y}, {x1, px.y}, {x1, px.y + px.h * 0.12f}, {x0, px.y + px.h * 0.12f}},
             px, lit);
      }
    }
  };
  return s;
}

}  // namespace scroll_patterns
