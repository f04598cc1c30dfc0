// DrawList: turns the primitives drawables emit into projected, shaded outlines in pixels.
// World lists clip at the near plane and drop what is off the viewport; the painter then
// draws every item in order.
#include <algorithm>
#include <cmath>

#include "render_item.h"

namespace eng {

namespace {

// Pixels beyond the viewport that a triangle may reach before it is cut (keeps coordinates
// small for the rasterizers' integer edge maths).
constexpr float kGuardBand = 2048.0f;
// Outline corners closer than this (pixels) to the line through their neighbours are dropped.
constexpr float kSimplifyTolerance = 0.2f;

// Adding 0.5 rounds to the nearest step instead of truncating: 0.5 becomes 128.
Uint8 to_byte(float v) { return static_cast<Uint8>(clamp01(v) * 255.0f + 0.5f); }
SDL_Color to_sdl(Color c) { return {to_byte(c.r), to_byte(c.g), to_byte(c.b), to_byte(c.a)}; }

}  // namespace

// --- Impl -------------------------------------------------------------------------------

double DrawList::Impl::depth_of(Vec3 p) const {
  // Depth is measured along the single world axis the camera faces most, signed so that larger
  // means farther. Screen lists have no depth and get 0.
  if (!world) return 0;
  // Indexing from x relies on Vec3 holding x, y and z as consecutive floats.
  const float* v = &p.x;
  const float* c = &view.position.x;
  return depth_sign * (static_cast<double>(v[depth_axis]) - c[depth_axis]);
}

double DrawList::Impl::mean_depth(std::span<const Vec3> pts) const {
  if (!world || pts.empty()) return 0;
  // Summed in double: equal depths stay exactly equal, so their items keep their order.
  double sum = 0;
  for (const Vec3& p : pts) sum += (&p.x)[depth_axis];
  return depth_sign * (sum / static_cast<double>(pts.size()) - (&view.position.x)[depth_axis]);
}

// Ambient multiplies first and fog mixes afterwards, so the fog colour itself is not dimmed; alpha
// is left alone. With density 0.1 at depth 10, d is 1 and about 37% of the shape's colour remains.
// Depths behind the camera count as 0.
Color DrawList::Impl::shade(Color c, float view_depth) const {
  if (!world) return c;
  if (ambient_on) {
    c.r *= ambient.r;
    c.g *= ambient.g;
    c.b *= ambient.b;
  }
  if (fog) {
    float d = fog_density * std::max(view_depth, 0.0f);
    float keep = std::exp(-d * d);
    c.r = fog_color.r + (c.r - fog_color.r) * keep;
    c.g = fog_color.g + (c.g - fog_color.g) * keep;
    c.b = fog_color.b + (c.b - fog_color.b) * keep;
  }
  return c;
}

// Opens an item; outlines emitted before the matching end_item() belong to it. Items cannot nest,
// as end_item() closes whichever item is last.
void DrawList::Impl::begin_item(double depth) {
  Item it;
  it.depth = depth;
  it.layer = layer;
  it.seq = seq++;
  it.first_outline = static_cast<uint32_t>(outlines.size());
  items.push_back(it);
}

void DrawList::Impl::end_item() {
  Item& it = items.back();
  it.outline_count = static_cast<uint32_t>(outlines.size()) - it.first_outline;
  // A text item has no outlines, so it must leave before the empty check below would remove it.
  if (it.text >= 0) return;
  // Everything was clipped or off the viewport, so nothing is left to draw.
  if (it.outline_count == 0) {
    items.pop_back();
    return;
  }
  const uint32_t v0 = outlines[it.first_outline].first;
  const SDL_Color c = vertices[v0].color;
  it.color = c;
  // Scans to the end of the vertex array, which is right only because the item being closed is the
  // last one written. One translucent vertex marks the item as blended, and one differing colour
  // clears flat.
  for (uint32_t v = v0; v < static_cast<uint32_t>(vertices.size()); ++v) {
    const SDL_Color& k = vertices[v].color;
    it.blended |= k.a < 255;
    it.flat &= k.r == c.r && k.g == c.g && k.b == c.b && k.a == c.a;
  }
}

// Turns view-space points into pixels in place and returns false when nothing can be visible. The
// pointer is a reference because near clipping moves the result into another buffer; callers must
// go on with pts, not with their original vector.
bool DrawList::Impl::project(std::vector<ClipVertex>*& pts) {
  if (!view.identity) {
    bool behind = false, all_far = true;
    for (const ClipVertex& v : *pts) {
      behind |= v.p.z < view.near_clip;
      all_far &= v.p.z > view.far_clip;
    }
    // The far plane only drops shapes that lie wholly beyond it; one that crosses it is drawn
    // whole.
    if (all_far) return false;
    // Cutting at the near plane has to come before to_pixels(), which would otherwise project
    // points at or behind the camera.
    if (behind) {
      clip_near(*pts, view.near_clip, clipped);
      pts = &clipped;
      if (pts->size() < 3) return false;
    }
    for (ClipVertex& v : *pts) {
      Vec2 px = view.to_pixels(v.p);
      v.p = {px, v.p.z};
    }
  }
  float x0 = pts->front().p.x, x1 = x0, y0 = pts->front().p.y, y1 = y0;
  for (const ClipVertex& v : *pts) {
    // NaN makes every comparison false, so without this test a broken shape would pass the
    // viewport check below.
    if (!std::isfinite(v.p.x) || !std::isfinite(v.p.y)) return false;  // a broken shape
    x0 = std::min(x0, v.p.x);
    x1 = std::max(x1, v.p.x);
    y0 = std::min(y0, v.p.y);
    y1 = std::max(y1, v.p.y);
  }
  const Rect& vp = view.viewport;
  return !(x1 < vp.x || y1 < vp.y || x0 > vp.x + vp.w || y0 > vp.y + vp.h);
}

// Takes view-space points of a convex shape and may overwrite them. Clipping runs only when a
// corner leaves the guard band: with a viewport from 0 to 800, a corner at x = 2900 triggers it
// and one at 2800 does not.
void DrawList::Impl::add_convex(std::vector<ClipVertex>& in) {
  std::vector<ClipVertex>* pts = &in;
  if (!project(pts)) return;
  const Rect& vp = view.viewport;
  for (const ClipVertex& v : *pts) {
    if (v.p.x < vp.x - kGuardBand || v.p.y < vp.y - kGuardBand ||
        v.p.x > vp.x + vp.w + kGuardBand || v.p.y > vp.y + vp.h + kGuardBand) {
      Rect guard{vp.x - kGuardBand, vp.y - kGuardBand, vp.w + 2 * kGuardBand,
                 vp.h + 2 * kGuardBand};
      clip_rect(*pts, guard, spare);
      break;
    }
  }
  if (pts->size() >= 3) emit(*pts, true);
}

// Like add_convex(), but for shapes that may be concave. It cuts one pixel outside the viewport,
// so the edges the cut creates stay out of sight, and simplifies only outlines of 8 corners or
// more.
void DrawList::Impl::add_outline(std::vector<ClipVertex>& in) {
  std::vector<ClipVertex>* pts = &in;
  if (!project(pts)) return;
  const Rect& vp = view.viewport;
  for (const ClipVertex& v : *pts) {
    if (v.p.x < vp.x - 1 || v.p.y < vp.y - 1 || v.p.x > vp.x + vp.w + 1 ||
        v.p.y > vp.y + vp.h + 1) {
      clip_rect(*pts, Rect{vp.x - 1, vp.y - 1, vp.w + 2, vp.h + 2}, spare);
      break;
    }
  }
  if (pts->size() >= 8) simplify_outline(*pts, kSimplifyTolerance, spare);
  if (pts->size() >= 3) emit(*pts, pts->size() == 3 || is_convex(*pts));
}

// The outline records the vertex count before its own vertices are appended, so that count is the
// index of its first vertex.
void DrawList::Impl::emit(const std::vector<ClipVertex>& px, bool convex) {
  outlines.push_back(
      {static_cast<uint32_t>(vertices.size()), static_cast<uint32_t>(px.size()), convex});
  for (const ClipVertex& v : px) vertices.push_back({{v.p.x, v.p.y}, to_sdl(v.c), {0, 0}});
}

// --- DrawList -----------------------------------------------------------------------------

DrawList::DrawList() : impl_(std::make_unique<Impl>()) {}
// Defined here because unique_ptr needs the complete Impl type to delete it.
DrawList::~DrawList() = default;

// Starts a new frame's list; a null camera makes it a screen list, without fog, ambient or
// sorting. The vectors are cleared but keep their capacity, so later frames reuse the memory.
void DrawList::reset_for(const Camera* camera, Vec2 screen, const RenderSettings* settings) {
  Impl& m = *impl_;
  camera_ = camera;
  m.world = camera != nullptr;
  m.view = camera ? CameraView::of(*camera, screen) : CameraView::pixels(screen);
  m.fog = m.world && settings && settings->fog && settings->fog_density > 0;
  if (settings) {
    m.fog_color = settings->fog_color;
    m.fog_density = settings->fog_density;
    m.ambient = settings->ambient;
  }
  m.ambient_on = m.world && settings && !(m.ambient.r == 1 && m.ambient.g == 1 && m.ambient.b == 1);
  Vec3 f = m.view.forward();
  float ax = std::fabs(f.x), ay = std::fabs(f.y), az = std::fabs(f.z);
  // Picks the largest component of the view direction, ties going to z and then x. A forward of
  // (0.8, 0, -0.6) sorts along x with sign +1; (0, 0, -1) sorts along z with sign -1.
  m.depth_axis = az >= ax && az >= ay ? 2 : (ax >= ay ? 0 : 1);
  m.depth_sign = (&f.x)[m.depth_axis] < 0 ? -1.0f : 1.0f;
  m.layer = 0;
  m.seq = 0;
  m.items.clear();
  m.outlines.clear();
  m.vertices.clear();
  m.texts.clear();
}

// In a world list each drawable counts its layers from 0, so layer 1 of one drawable is painted
// over layer 0 of all others.
void DrawList::begin_drawable() {
  if (impl_->world) impl_->layer = 0;
}

void DrawList::finish() {
  Impl& m = *impl_;
  if (!m.world) return;  // screen lists draw in call order
  // Lower layers come first, then the farthest items, then emission order. The sequence number is
  // needed because std::sort does not keep equal elements in order.
  std::sort(m.items.begin(), m.items.end(), [](const Item& a, const Item& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.seq < b.seq;
  });
}

std::vector<DrawList::Item>& DrawList::items() { return impl_->items; }
bool DrawList::world() const { return impl_->world; }
void DrawList::next_layer() { ++impl_->layer; }

float DrawList::pixels_per_unit(Vec3 at) const {
  const Impl& m = *impl_;
  return m.view.pixels_per_unit(m.view.to_view(at).z);
}

// The whole polygon gets one colour, shaded at its mean view depth, so fog does not vary across
// it. That mean is known only after the first loop, which is why the colours are filled in
// afterwards.
void DrawList::polygon(std::span<const Vec3> points, Color color) {
  if (points.size() < 3) return;
  Impl& m = *impl_;
  m.work.clear();
  float view_sum = 0;
  for (const Vec3& p : points) {
    Vec3 v = m.view.to_view(p);
    view_sum += v.z;
    m.work.push_back({v, color});
  }
  Color c = m.shade(color, view_sum / static_cast<float>(points.size()));
  for (ClipVertex& v : m.work) v.c = c;
  m.begin_item(m.mean_depth(points));
  m.add_outline(m.work);
  m.end_item();
}

// Each three vertices make one triangle and leftovers are ignored: 8 vertices give 2 triangles. A
// single colour covers them all; with more, each vertex needs its own, and the shorter list sets
// the count.
void DrawList::triangles(std::span<const Vec3> vertices, std::span<const Color> colors) {
  if (colors.empty()) return;
  size_t n = vertices.size() / 3 * 3;
  const bool per_vertex = colors.size() > 1;
  if (per_vertex) n = std::min(n, colors.size() / 3 * 3);
  if (n == 0) return;
  Impl& m = *impl_;
  bool flat = true;
  if (per_vertex)
    for (size_t i = 1; i < n && flat; ++i) flat = colors[i] == colors[0];
  Color flat_color = colors[0];
  // Equal colours are shaded once at the mean depth, which keeps the item flat; differing ones are
  // shaded per vertex below.
  if (flat && m.world) {
    float sum = 0;
    for (size_t i = 0; i < n; ++i) sum += m.view.to_view(vertices[i]).z;
    flat_color = m.shade(colors[0], sum / static_cast<float>(n));
  }
  // All triangles share one item and one depth, so they are painted in the order given and are not
  // sorted among themselves.
  m.begin_item(m.mean_depth(vertices.first(n)));
  for (size_t t = 0; t < n; t += 3) {
    m.work.clear();
    for (size_t k = t; k < t + 3; ++k) {
      Vec3 v = m.view.to_view(vertices[k]);
      m.work.push_back({v, flat ? flat_color : m.shade(colors[k], v.z)});
    }
    m.add_convex(m.work);
  }
  m.end_item();
}

void DrawList::circle(Vec3 center, float radius, Color color, int segments) {
  if (radius <= 0) return;
  segments = std::clamp(segments, 3, 256);
  Impl& m = *impl_;
  m.outline.clear();
  for (int i = 0; i < segments; ++i) {
    float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
    m.outline.push_back(
        {center.x + radius * std::cos(a), center.y + radius * std::sin(a), center.z});
  }
  polygon(m.outline, color);  // polygon() never touches this scratch buffer
}

// Built from quads because a shape with a hole is not a single outline. With no inner radius it
// becomes a plain circle.
void DrawList::ring(Vec3 center, float r_in, float r_out, Color color, int segments) {
  if (r_out <= 0 || r_out <= r_in) return;
  if (r_in <= 0) return circle(center, r_out, color, segments);
  segments = std::clamp(segments, 3, 256);
  Impl& m = *impl_;
  Color c = m.shade(color, m.view.to_view(center).z);
  m.begin_item(m.depth_of(center));
  auto at = [&](float r, int i) {
    // The modulo makes the last quad end at exactly the angle where the first began, so rounding
    // leaves no gap.
    float a = 2 * kPi * static_cast<float>(i % segments) / static_cast<float>(segments);
    return m.view.to_view({center.x + r * std::cos(a), center.y + r * std::sin(a), center.z});
  };
  for (int i = 0; i < segments; ++i) {
    m.work.clear();
    m.work.push_back({at(r_out, i), c});
    m.work.push_back({at(r_out, i + 1), c});
    m.work.push_back({at(r_in, i + 1), c});
    m.work.push_back({at(r_in, i), c});
    m.add_convex(m.work);
  }
  m.end_item();
}

// A quad in the xy plane, widened by half the width to each side: from (0, 0) to (10, 0) with
// width 2, its corners lie at y = 1 and y = -1. Points that differ only in z give no direction,
// and nothing is drawn.
void DrawList::line(Vec3 a, Vec3 b, float width, Color color) {
  Vec2 d = (b - a).xy().normalized();
  if (d.sqr_length() == 0 || width <= 0) return;
  Vec3 n{-d.y * width * 0.5f, d.x * width * 0.5f, 0};
  quad(a + n, b + n, b - n, a - n, color);
}

// Corners a and b take the top colour, c and d the bottom one. They must go round a convex shape
// in order, since add_convex() does not check.
void DrawList::quad_gradient(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color top, Color bottom) {
  Impl& m = *impl_;
  const Vec3 pts[4] = {a, b, c, d};
  const Color cols[4] = {top, top, bottom, bottom};
  const bool flat = top == bottom;
  float sum = 0;
  m.work.clear();
  for (int i = 0; i < 4; ++i) {
    Vec3 v = m.view.to_view(pts[i]);
    sum += v.z;
    m.work.push_back({v, m.shade(cols[i], v.z)});
  }
  // With equal colours, shading by corner depth could still give four different fog results; one
  // shade at the mean depth keeps the item flat.
  if (flat) {
    Color fc = m.shade(top, sum / 4);
    for (ClipVertex& v : m.work) v.c = fc;
  }
  m.begin_item(m.mean_depth(pts));
  m.add_convex(m.work);
  m.end_item();
}

void DrawList::quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color) {
  quad_gradient(a, b, c, d, color, color);
}

void DrawList::text(Vec3 pos, const std::string& text, float size, Color color, TextAlign align,
                    bool bold) {
  // Written as a negation so that a NaN size is rejected too.
  if (text.empty() || !(size > 0)) return;
  Impl& m = *impl_;
  Vec3 v = m.view.to_view(pos);
  // Text is kept or dropped whole by its anchor's depth, and this has to happen before the anchor
  // is projected.
  if (m.world && (v.z < m.view.near_clip || v.z > m.view.far_clip)) return;
  float px = size * m.view.pixels_per_unit(v.z);
  Vec2 anchor = m.view.to_pixels(v);
  if (!(px >= 1.0f) || !std::isfinite(px) || !std::isfinite(anchor.x) || !std::isfinite(anchor.y))
    return;
  // A generous box (no font metrics here): what is surely off the viewport is dropped.
  size_t lines = 1 + static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
  // Allows one full text height per byte in each direction: 5 letters at 20 pixels reach 100
  // pixels to either side, which covers any alignment.
  float reach_x = px * static_cast<float>(text.size()), reach_y = px * static_cast<float>(lines);
  const Rect& vp = m.view.viewport;
  if (anchor.x + reach_x < vp.x || anchor.x - reach_x > vp.x + vp.w || anchor.y + reach_y < vp.y ||
      anchor.y - reach_y > vp.y + vp.h)
    return;
  TextItem t;
  t.text = text;
  t.anchor = anchor;
  t.pixels = px;
  t.color = to_sdl(m.shade(color, v.z));
  t.align = align;
  t.bold = bold;
  t.world = m.world;
  m.begin_item(m.depth_of(pos));
  // The index is taken before the push, so it names the entry added next, and it must be set
  // before end_item(), which drops items with neither text nor outlines.
  m.items.back().text = static_cast<int32_t>(m.texts.size());
  m.texts.push_back(std::move(t));
  m.end_item();
}

}  // namespace eng
