/*
 * Turns shapes given in picture units into draw list calls. Points pass through p(), which turns,
 * scales, flips and shifts them; colours pass through c(); radii, widths and text sizes are
 * multiplied by s. The composite shapes (box, beam, arc) are built from poly and line, so they get
 * the same treatment without doing it themselves.
 */
#include "ui/pen.h"

#include <algorithm>
#include <cmath>

namespace art {

using eng::Color;
using eng::Vec2;
using eng::Vec3;

Pen::Pen(eng::DrawList& to, Vec2 origin, float scale, Color colour)
    : list(to), o{origin.x, origin.y, 0}, s(scale), tint(colour) {}

Pen Pen::world(eng::DrawList& to, Vec3 origin, float scale, Color colour) {
  Pen pen(to, origin.xy(), scale, colour);
  // The constructor takes only x and y and leaves z at 0, so the full origin is put back here.
  pen.o = origin;
  pen.up_ = 1;
  return pen;
}

// The angle replaces the pen's current one and does not add to it: turned(30).turned(20) is turned
// by 20 degrees.
Pen Pen::turned(float deg) const {
  Pen pen = *this;
  pen.cos_ = std::cos(deg * eng::kPi / 180);
  pen.sin_ = std::sin(deg * eng::kPi / 180);
  return pen;
}

void Pen::poly(std::initializer_list<Vec2> pts, Color col) const {
  std::vector<Vec3> out;
  out.reserve(pts.size());
  for (Vec2 u : pts) out.push_back(p(u));
  list.polygon(out, c(col));
}

void Pen::poly(const std::vector<Vec2>& pts, Color col) const {
  std::vector<Vec3> out;
  out.reserve(pts.size());
  for (Vec2 u : pts) out.push_back(p(u));
  list.polygon(out, c(col));
}

void Pen::box(float x0, float y0, float x1, float y1, Color col) const {
  poly({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, col);
}

void Pen::graded(float x0, float y0, float x1, float y1, Color top, Color bottom) const {
  // The y1 edge gets `top`, so y1 has to be the upper edge in the picture.
  list.quad_gradient(p({x0, y1}), p({x1, y1}), p({x1, y0}), p({x0, y0}), c(top), c(bottom));
}

void Pen::line(Vec2 a, Vec2 b, float w, Color col) const { list.line(p(a), p(b), w * s, c(col)); }

void Pen::beam(Vec2 a, Vec2 b, float w0, float w1, Color col) const {
  // The unit normal to the segment: from (0, 0) to (2, 0) it is (0, 1), so each end spreads half
  // its width to both sides.
  const Vec2 n = Vec2{-(b - a).y, (b - a).x}.normalized();
  poly({a + n * (w0 * 0.5f), b + n * (w1 * 0.5f), b - n * (w1 * 0.5f), a - n * (w0 * 0.5f)}, col);
}

void Pen::arc(Vec2 at, float r, float a0, float a1, float w, Color col) const {
  // One straight piece per 12 degrees, but at least 4: an arc of 90 degrees gets 7, one of 20 gets
  // 4.
  const int n = std::max(4, static_cast<int>(std::fabs(a1 - a0) / 12));
  for (int i = 0; i < n; ++i) {
    const float t0 = (a0 + (a1 - a0) * i / n) * eng::kPi / 180,
                t1 = (a0 + (a1 - a0) * (i + 1) / n) * eng::kPi / 180;
    line({at.x + r * std::cos(t0), at.y + r * std::sin(t0)},
         {at.x + r * std::cos(t1), at.y + r * std::sin(t1)}, w, col);
  }
}

void Pen::disc(Vec2 at, float r, Color col, int segments) const {
  list.circle(p(at), r * s, c(col), segments > 0 ? segments : disc_segments);
}

void Pen::ring(Vec2 at, float r_in, float r_out, Color col, int segments) const {
  list.ring(p(at), r_in * s, r_out * s, c(col), segments > 0 ? segments : ring_segments);
}

void Pen::text(Vec2 at, const std::string& t, float size, Color col) const {
  list.text(p(at), t, size * s, c(col), eng::TextAlign::center, true);
}

}  // namespace art
