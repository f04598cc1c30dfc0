#pragma once
// Rect helpers shared by the canvas and the rect transforms (screen pixels, y down).
#include <algorithm>

#include "engine/render.h"
#include "engine/ui_affine.h"

namespace eng::ui_geometry {

/// The axis-aligned bounds of a rect carried through a map.
inline Rect bounds_of(const Affine2& m, const Rect& r) {
  Vec2 pts[4] = {m.apply({r.x, r.y}), m.apply({r.x + r.w, r.y}), m.apply({r.x + r.w, r.y + r.h}),
                 m.apply({r.x, r.y + r.h})};
  float x0 = pts[0].x, x1 = pts[0].x, y0 = pts[0].y, y1 = pts[0].y;
  for (const Vec2& p : pts) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

/// The overlap of two rects (empty: zero width or height).
inline Rect intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace eng::ui_geometry
