/*
 * Turns shapes given as points into clipped triangles on a draw list, and adds text lines to that
 * list. Each fill maps its points through the affine matrix first, so the optional clip rectangle
 * is compared with already transformed positions. The clipped polygon is then split into a
 * triangle fan, gathered in shared vertex and colour buffers, and sent out by flush(). The polygon
 * and triangle buffers are members reused from call to call, so a fill must finish with them
 * before the next one starts. The outline builders only produce points and leave drawing to the
 * caller.
 */
#include "engine/ui_painter.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
UiVertex lerp_vertex(const UiVertex& a, const UiVertex& b, float t) {
  return {a.p + (b.p - a.p) * t, Color::lerp(a.c, b.c, t)};
}
}  // namespace

// The rectangle is copied, so the caller's need not outlive the call. Null turns clipping off and
// leaves the old clip_ values behind, which is why has_clip_ must be tested before clip_ is read.
void UiPainter::set_clip(const Rect* clip) {
  has_clip_ = clip != nullptr;
  if (clip) clip_ = *clip;
}

// Touching edges count as visible, and so does a rectangle of zero size; a negative size does not.
bool UiPainter::visible(const Rect& px) const {
  if (px.w < 0 || px.h < 0) return false;
  if (!has_clip_) return true;
  return px.x <= clip_.x + clip_.w && px.x + px.w >= clip_.x && px.y <= clip_.y + clip_.h &&
         px.y + px.h >= clip_.y;
}

void UiPainter::clip_half_plane(std::vector<UiVertex>& poly, Vec2 origin, Vec2 normal) {
  if (poly.empty()) return;
  std::vector<UiVertex> out;
  out.reserve(poly.size() + 4);
  for (size_t i = 0; i < poly.size(); ++i) {
    const UiVertex& a = poly[i];
    const UiVertex& b = poly[(i + 1) % poly.size()];
    float da = Vec2::dot(a.p - origin, normal);
    float db = Vec2::dot(b.p - origin, normal);
    if (da >= 0) out.push_back(a);
    // An edge that changes side adds its crossing point. With da = 3 and db = -1, t is 3 / 4,
    // three quarters of the way to b. The signs differ here, so da - db can't be zero.
    if ((da >= 0) != (db >= 0)) out.push_back(lerp_vertex(a, b, da / (da - db)));
  }
  poly.swap(out);
}

void UiPainter::clip_to_mask(std::vector<UiVertex>& poly) const {
  if (!has_clip_ || poly.empty()) return;
  float x0 = poly[0].p.x, x1 = x0, y0 = poly[0].p.y, y1 = y0;
  for (const UiVertex& v : poly) {
    x0 = std::min(x0, v.p.x);
    x1 = std::max(x1, v.p.x);
    y0 = std::min(y0, v.p.y);
    y1 = std::max(y1, v.p.y);
  }
  const float cx1 = clip_.x + clip_.w, cy1 = clip_.y + clip_.h;
  // The bounding box settles the two cheap cases, and below it limits the cutting to the sides the
  // polygon really crosses.
  if (x0 >= clip_.x && x1 <= cx1 && y0 >= clip_.y && y1 <= cy1) return;  // wholly inside
  if (x1 < clip_.x || x0 > cx1 || y1 < clip_.y || y0 > cy1) {            // wholly outside
    poly.clear();
    return;
  }
  // Normals point into the clip rectangle, so the kept side has a distance of zero or more. A
  // polygon can overlap the rectangle by its box yet miss its corner, so these cuts may still
  // leave nothing.
  if (x0 < clip_.x) clip_half_plane(poly, {clip_.x, 0}, {1, 0});
  if (x1 > cx1) clip_half_plane(poly, {cx1, 0}, {-1, 0});
  if (y0 < clip_.y) clip_half_plane(poly, {0, clip_.y}, {0, 1});
  if (y1 > cy1) clip_half_plane(poly, {0, cy1}, {0, -1});
}

// Works only for convex outlines: all triangles share point 0, so four points give (0,1,2) and
// (0,2,3). Fewer than three points add nothing.
void UiPainter::append_fan(const std::vector<UiVertex>& poly) {
  for (size_t i = 1; i + 1 < poly.size(); ++i) {
    for (const UiVertex* v : {&poly[0], &poly[i], &poly[i + 1]}) {
      tri_.push_back(Vec3(v->p, 0));
      tri_colors_.push_back(v->c);
    }
  }
}

void UiPainter::flush() {
  if (tri_.empty()) return;
  // One colour for the lot is the renderer's fast path.
  bool flat = std::all_of(tri_colors_.begin(), tri_colors_.end(),
                          [&](const Color& c) { return c == tri_colors_[0]; });
  if (flat) tri_colors_.resize(1);
  list_.triangles(tri_, tri_colors_);
  tri_.clear();
  tri_colors_.clear();
}

void UiPainter::emit(std::vector<UiVertex>& poly) {
  clip_to_mask(poly);
  if (poly.size() < 3) return;
  append_fan(poly);
  flush();
}

void UiPainter::fill_convex(std::span<const Vec2> pts, const Affine2& m, Color color) {
  if (pts.size() < 3 || color.a <= 0.001f) return;
  poly_.clear();
  for (const Vec2& p : pts) poly_.push_back({m.apply(p), color});
  emit(poly_);
}

void UiPainter::fill_convex(std::span<const UiVertex> pts, const Affine2& m) {
  if (pts.size() < 3) return;
  poly_.clear();
  bool any = false;
  for (const UiVertex& v : pts) {
    poly_.push_back({m.apply(v.p), v.c});
    // One vertex above the threshold is enough to draw, so a gradient fading to transparent is
    // kept.
    any = any || v.c.a > 0.001f;
  }
  if (any) emit(poly_);
}

void UiPainter::band(std::span<const Vec2> inner, Color ci, std::span<const Vec2> outer, Color co,
                     const Affine2& m) {
  // Points pair up by index and extra ones on the longer side are ignored. The band closes on
  // itself, as the last pair joins the first. A ring isn't convex, so it is clipped and fanned
  // quad by quad.
  const size_t n = std::min(inner.size(), outer.size());
  if (n < 2 || (ci.a <= 0.001f && co.a <= 0.001f)) return;
  // All quads of the band go out as one batch.
  for (size_t i = 0; i < n; ++i) {
    size_t j = (i + 1) % n;
    poly_.clear();
    poly_.push_back({m.apply(inner[i]), ci});
    poly_.push_back({m.apply(outer[i]), co});
    poly_.push_back({m.apply(outer[j]), co});
    poly_.push_back({m.apply(inner[j]), ci});
    clip_to_mask(poly_);
    if (poly_.size() >= 3) append_fan(poly_);
  }
  flush();
}

void UiPainter::text_line(Vec2 anchor, const std::string& text, float size_px, Color color,
                          TextAlign align, bool bold) {
  if (text.empty() || size_px < 1 || color.a <= 0.001f) return;
  if (has_clip_) {
    if (anchor.y < clip_.y || anchor.y > clip_.y + clip_.h) return;
    // Across, the line's centre decides too (a horizontal scroll view's entries off to the
    // side): the anchor is the centre, or an end for left and right aligned lines.
    float centre = anchor.x;
    if (align != TextAlign::center) {
      Renderer* r = Renderer::get();
      // Without a renderer the width is 0 and the anchor itself decides. A left-aligned line at x
      // 100 that is 60 wide is judged at 130. Lines are kept or dropped whole here, not cut.
      const float w = r ? r->measure_text(text, size_px, bold).x : 0;
      centre += align == TextAlign::left ? w * 0.5f : -w * 0.5f;
    }
    if (centre < clip_.x || centre > clip_.x + clip_.w) return;
  }
  list_.text(Vec3(anchor, 0), text, size_px, color, align, bold);
}

void UiPainter::rounded_rect(const Rect& r, float radius, int seg, std::vector<Vec2>& out) {
  out.clear();
  seg = std::max(seg, 1);
  // A 100 by 40 rectangle asked for radius 30 gets 20. The inner max keeps the upper limit from
  // going below zero for a negative size, which std::clamp does not allow.
  radius = std::clamp(radius, 0.0f, std::max(0.0f, std::min(r.w, r.h) * 0.5f));
  // Corner centres, counter-clockwise from the bottom-right, each with its start angle.
  const Vec2 centres[4] = {{r.x + r.w - radius, r.y + radius},
                           {r.x + r.w - radius, r.y + r.h - radius},
                           {r.x + radius, r.y + r.h - radius},
                           {r.x + radius, r.y + radius}};
  const float starts[4] = {-90, 0, 90, 180};
  for (int k = 0; k < 4; ++k) {
    // Both ends of each arc are included, giving 4 * (seg + 1) points whatever the radius. Two
    // outlines built with the same seg therefore match point for point in band().
    for (int i = 0; i <= seg; ++i) {
      float a = (starts[k] + 90.0f * static_cast<float>(i) / static_cast<float>(seg)) * kDeg2Rad;
      out.push_back({centres[k].x + std::cos(a) * radius, centres[k].y + std::sin(a) * radius});
    }
  }
}

void UiPainter::ellipse(const Rect& r, int segments, std::vector<Vec2>& out) {
  out.clear();
  segments = std::max(segments, 8);
  Vec2 c{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
  // The start point isn't repeated at the end; the fan and the band close the loop themselves.
  for (int i = 0; i < segments; ++i) {
    float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
    out.push_back({c.x + std::cos(a) * r.w * 0.5f, c.y + std::sin(a) * r.h * 0.5f});
  }
}

Rect UiPainter::bounds(std::span<const Vec2> pts, const Affine2& m) {
  if (pts.empty()) return {};
  Vec2 p0 = m.apply(pts[0]);
  float x0 = p0.x, x1 = p0.x, y0 = p0.y, y1 = p0.y;
  for (const Vec2& p : pts) {
    Vec2 q = m.apply(p);
    x0 = std::min(x0, q.x);
    x1 = std::max(x1, q.x);
    y0 = std::min(y0, q.y);
    y1 = std::max(y1, q.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace eng
