#include "render_painter.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <span>
#include <string_view>

#include "render_blit.h"

namespace eng {

namespace {

// Runs of the screen list with fewer vertices than this are drawn, not kept as pictures.
constexpr size_t kPictureVertices = 24;
// ... and runs whose shapes' area is less than this share of their bounding box.
constexpr double kPictureFill = 0.5;

// Hash mixing of 64-bit words (splitmix64's finalizer).
uint64_t mix(uint64_t h, uint64_t v) {
  h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  h ^= h >> 31;
  h *= 0xbf58476d1ce4e5b9ull;
  return h ^ (h >> 29);
}

// Passes over one shape's pieces at most while they still add to the horizon.
constexpr int kCoverPasses = 4;

Uint8 to_byte(float v) { return static_cast<Uint8>(clamp01(v) * 255.0f + 0.5f); }

// World text changes size every frame as the camera moves; it is rendered at the nearest
// size of an 8 % ladder and scaled, so the cache is not refilled each frame.
int world_text_pixels(float px) {
  if (px <= 24.0f) return std::max(2, static_cast<int>(std::lround(px)));
  float k = std::round(std::log(px / 24.0f) / std::log(1.08f));
  return static_cast<int>(std::lround(24.0f * std::pow(1.08f, k)));
}

}  // namespace

FramePainter::FramePainter(SDL_Renderer* renderer, FontLibrary& fonts)
    : sdl_(renderer), texts_(renderer, fonts) {
  SDL_RendererInfo info{};
  software_ = SDL_GetRendererInfo(sdl_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
  spans_ = software_;
}

void FramePainter::count_rect(float x0, float y0, float x1, float y1) {
  x0 = std::max(x0, static_cast<float>(clip_.x));
  y0 = std::max(y0, static_cast<float>(clip_.y));
  x1 = std::min(x1, static_cast<float>(clip_.x + clip_.w));
  y1 = std::min(y1, static_cast<float>(clip_.y + clip_.h));
  if (x1 > x0 && y1 > y0) filled_ += static_cast<double>(x1 - x0) * (y1 - y0);
}

void FramePainter::count_batch() {
  for (size_t i = 0; i + 2 < idx_.size(); i += 3) {
    const SDL_FPoint a = verts_[idx_[i]].position, b = verts_[idx_[i + 1]].position,
                     c = verts_[idx_[i + 2]].position;
    filled_ +=
        0.5 * std::fabs(static_cast<double>((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)));
  }
}

void FramePainter::set_pictures(bool on) {
  if (!on) {
    pictures_.reset();
  } else if (!pictures_ && !software_) {
    pictures_ = std::make_unique<PieceCache>(sdl_);
    if (!pictures_->available()) pictures_.reset();
  }
}

void FramePainter::paint(const RenderFrame& frame) {
  filled_ = 0;
  ++paints_;
  texts_.next_frame();
  SDL_RenderSetClipRect(sdl_, nullptr);
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
  // A first camera that paints the sky or its background over the whole screen leaves
  // nothing of the clear to see: a full-screen fill saved.
  const SDL_Rect& all = frame.screen_rect;
  const bool covered = !frame.passes.empty() && (frame.passes[0].sky || frame.passes[0].clear) &&
                       SDL_RectEquals(&frame.passes[0].viewport, &all);
  if (!covered) {
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
    SDL_RenderClear(sdl_);
    if (counting_) filled_ += static_cast<double>(all.w) * all.h;
  }
  for (const RenderPass& pass : frame.passes) {
    SDL_RenderSetClipRect(sdl_, &pass.viewport);
    clip_ = pass.viewport;
    horizon_.reset(clip_);
    if (pass.list && !spans_ && cuts_) prepare(*pass.list);
    if (pass.sky) {
      paint_sky(pass.viewport, frame.settings);
    } else if (pass.clear) {
      paint_background(pass.viewport, pass.background);
    }
    // A camera drawn over others without clearing is an overlay (the touch controls): its
    // runs may stay put like the screen's. A clearing camera's view moves with it.
    if (pass.list) paint_list(*pass.list, pictures_ && !pass.clear);
    prepared_ = false;
  }
  SDL_RenderSetClipRect(sdl_, nullptr);
  clip_ = frame.screen_rect;
  if (frame.screen) paint_list(*frame.screen, pictures_ != nullptr);
  if (pictures_) pictures_->end_frame(paints_);
}

void FramePainter::prepare(const DrawList& list) {
  const DrawList::Impl& m = list.impl();
  prepared_outlines_.assign(m.outlines.size(), {});
  prepared_verts_.clear();
  for (auto it = m.items.rbegin(); it != m.items.rend(); ++it) {
    if (it->text >= 0) continue;
    item_covers_.clear();
    std::vector<Trapezoid>* covers = it->blended ? nullptr : &item_covers_;
    for (uint32_t o = it->first_outline + it->outline_count; o-- > it->first_outline;) {
      const Outline& ol = m.outlines[o];
      Prepared& pr = prepared_outlines_[o];
      pr.first = static_cast<uint32_t>(prepared_verts_.size());
      if (ol.convex) {
        prepare_convex(m, ol, pr, covers);
        continue;
      }
      quads_.clear();
      slabs_.fill(std::span(m.vertices).subspan(ol.first, ol.count), quads_, &horizon_, covers);
      const SDL_Color c = m.vertices[ol.first].color;  // such outlines have one colour
      for (const Vec2& q : quads_) prepared_verts_.push_back({{q.x, q.y}, c, {0, 0}});
      pr.kind = Prepared::Kind::quads;
      pr.count = static_cast<uint32_t>(quads_.size());
    }
    // The item's own pieces must not cut each other: its cover comes after all of them,
    // lowest pieces first so that each reaches the cover below it. Pieces of a mesh stack
    // in different orders in different columns, so passes repeat while one adds cover.
    std::sort(item_covers_.begin(), item_covers_.end(),
              [](const Trapezoid& a, const Trapezoid& b) { return a.ba + a.bb > b.ba + b.bb; });
    // A pass goes again only over the pieces that left some column out.
    size_t left = item_covers_.size();
    for (int pass = 0; pass < kCoverPasses && left > 0; ++pass) {
      bool grew = false;
      size_t kept = 0;
      for (size_t k = 0; k < left; ++k) {
        const Horizon::Covered c = horizon_.cover(item_covers_[k]);
        grew |= c.grew;
        if (c.gaps) item_covers_[kept++] = item_covers_[k];
      }
      if (!grew) break;
      left = kept;
    }
  }
  prepared_ = true;
}

namespace {

// Convex shapes smaller than this (bounding box, pixels) are drawn whole: cutting them saves
// little fill.
constexpr float kCutArea = 48.0f * 48.0f;

/// A triangle as trapezoids with vertical sides (one each side of its middle corner in x).
void triangle_trapezoids(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, std::vector<Trapezoid>& out) {
  if (b.x < a.x) std::swap(a, b);
  if (c.x < b.x) std::swap(b, c);
  if (b.x < a.x) std::swap(a, b);
  if (c.x - a.x < 1e-4f) return;                                    // no width: no pixel
  const float mid = a.y + (b.x - a.x) * (c.y - a.y) / (c.x - a.x);  // the long edge at b.x
  if (std::fabs(mid - b.y) < 1e-4f) return;                         // no height
  const bool above = b.y < mid;  // the middle corner is on the top edge
  if (b.x - a.x >= 1e-4f)
    out.push_back(above ? Trapezoid{a.x, b.x, a.y, b.y, a.y, mid}
                        : Trapezoid{a.x, b.x, a.y, mid, a.y, b.y});
  if (c.x - b.x >= 1e-4f)
    out.push_back(above ? Trapezoid{b.x, c.x, b.y, c.y, mid, c.y}
                        : Trapezoid{b.x, c.x, mid, c.y, b.y, c.y});
}

SDL_Color lerp_color(SDL_Color a, SDL_Color b, float t) {
  auto ch = [t](Uint8 u, Uint8 v) {
    return static_cast<Uint8>(static_cast<float>(u) + (static_cast<float>(v) - u) * t + 0.5f);
  };
  return {ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b), ch(a.a, b.a)};
}

}  // namespace

void FramePainter::prepare_convex(const DrawList::Impl& m, const Outline& ol, Prepared& pr,
                                  std::vector<Trapezoid>* covers) {
  // Translucent shapes stay whole and hide nothing.
  if (!covers) return;
  const SDL_Vertex* v = m.vertices.data() + ol.first;
  float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
  for (uint32_t i = 1; i < ol.count; ++i) {
    x0 = std::min(x0, v[i].position.x);
    x1 = std::max(x1, v[i].position.x);
    y0 = std::min(y0, v[i].position.y);
    y1 = std::max(y1, v[i].position.y);
  }
  const SDL_Vertex* shape = v;
  uint32_t n = ol.count;
  if ((x1 - x0) * (y1 - y0) >= kCutArea) {
    // One straight cut for the whole outline: what is left is convex again and is drawn as a
    // fan, with no seam inside it (pieces meeting inside a shape can leave pixel gaps).
    const float cut = horizon_.covered_from(static_cast<int>(std::floor(x0)),
                                            static_cast<int>(std::ceil(x1)) + 1);
    if (cut <= y0) {  // hidden entirely
      pr.kind = Prepared::Kind::fan;
      return;
    }
    if (cut < y1) {
      kept_.clear();
      for (uint32_t i = 0; i < n; ++i) {
        const SDL_Vertex& p = v[i];
        const SDL_Vertex& q = v[(i + 1) % n];
        const bool p_in = p.position.y <= cut, q_in = q.position.y <= cut;
        if (p_in) kept_.push_back(p);
        if (p_in != q_in) {
          const float t = (cut - p.position.y) / (q.position.y - p.position.y);
          kept_.push_back({{p.position.x + (q.position.x - p.position.x) * t, cut},
                           lerp_color(p.color, q.color, t),
                           {0, 0}});
        }
      }
      pr.kind = Prepared::Kind::fan;
      if (kept_.size() < 3) return;
      pr.count = static_cast<uint32_t>(kept_.size());
      prepared_verts_.insert(prepared_verts_.end(), kept_.begin(), kept_.end());
      shape = prepared_verts_.data() + pr.first;
      n = pr.count;
    }
  }
  for (uint32_t i = 1; i + 1 < n; ++i)
    triangle_trapezoids(shape[0].position, shape[i].position, shape[i + 1].position, *covers);
}

void FramePainter::fill_opaque(const SDL_Rect& r, SDL_Color c) {
  if (counting_) filled_ += static_cast<double>(r.w) * r.h;
  SDL_Rect in{};
  if (spans_ && rows_.bound() && SDL_IntersectRect(&r, &clip_, &in) && begin_direct()) {
    rows_.fill(&in, 1, c, false);
    end_direct();
    return;
  }
  SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, 255);
  SDL_RenderFillRect(sdl_, &r);
}

void FramePainter::paint_background(const SDL_Rect& vp, Color c) {
  flush();
  if (spans_ || !prepared_) {
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
    fill_opaque(vp, {to_byte(c.r), to_byte(c.g), to_byte(c.b), 255});
    return;
  }
  add_gradient(static_cast<float>(vp.x), static_cast<float>(vp.x + vp.w), static_cast<float>(vp.y),
               static_cast<float>(vp.y + vp.h), c, c);
  batch_blended_ = false;
  flush();
}

// Accelerated targets: the quad in strips, each stopping where the horizon hides the rest.
void FramePainter::add_gradient(float x0, float x1, float y0, float y1, Color top, Color bottom) {
  constexpr int kStrip = 64;
  for (int sx = static_cast<int>(x0); sx < static_cast<int>(x1); sx += kStrip) {
    const int ex = std::min(sx + kStrip, static_cast<int>(x1));
    const float cut = std::min(y1, std::ceil(horizon_.covered_from(sx, ex)));
    if (cut <= y0) continue;
    const float t = y1 > y0 ? (cut - y0) / (y1 - y0) : 1.0f;
    const Color c = Color::lerp(top, bottom, t);
    const SDL_Color a{to_byte(top.r), to_byte(top.g), to_byte(top.b), 255};
    const SDL_Color b{to_byte(c.r), to_byte(c.g), to_byte(c.b), 255};
    const float fx0 = static_cast<float>(sx), fx1 = static_cast<float>(ex);
    const int base = static_cast<int>(verts_.size());
    verts_.push_back({{fx0, y0}, a, {0, 0}});
    verts_.push_back({{fx1, y0}, a, {0, 0}});
    verts_.push_back({{fx1, cut}, b, {0, 0}});
    verts_.push_back({{fx0, cut}, b, {0, 0}});
    for (int k : {0, 1, 2, 0, 2, 3}) idx_.push_back(base + k);
  }
}

void FramePainter::paint_list(const DrawList& list, bool pictures) {
  const DrawList::Impl& m = list.impl();
  for (size_t i = 0; i < m.items.size();) {
    const DrawList::Item& it = m.items[i];
    if (it.text >= 0) {
      flush();
      paint_text(m.texts[it.text]);
      ++i;
      continue;
    }
    if (!pictures) {
      add_item(m, it);
      ++i;
      continue;
    }
    size_t end = i + 1;
    while (end < m.items.size() && m.items[end].text < 0) ++end;
    paint_run(m, i, end);
    i = end;
  }
  flush();
}

void FramePainter::add_item(const DrawList::Impl& m, const DrawList::Item& it) {
  if (spans_ && it.flat && rows_.bound()) return paint_flat(m, it);
  if (spans_ && it.flat) {
    flush_geometry();
    const SDL_Color& c = it.color;
    if (!rects_.empty() && (it.blended != rect_blended_ || c.r != rect_color_.r ||
                            c.g != rect_color_.g || c.b != rect_color_.b || c.a != rect_color_.a))
      flush_rects();
    rect_color_ = c;
    rect_blended_ = it.blended;
    for (uint32_t o = it.first_outline; o < it.first_outline + it.outline_count; ++o) {
      const Outline& ol = m.outlines[o];
      span_filler_.fill(std::span(m.vertices).subspan(ol.first, ol.count), clip_, rects_);
    }
    return;
  }
  if (spans_ && rows_.bound() && !it.blended && paint_shaded(m, it)) return;
  if (spans_ && rows_.blends_triangles() && it.blended && paint_blended(m, it)) return;
  flush_rects();
  if (!idx_.empty() && it.blended != batch_blended_) flush_geometry();
  batch_blended_ = it.blended;
  for (uint32_t o = it.first_outline; o < it.first_outline + it.outline_count; ++o)
    add_triangles(m, o);
}

void FramePainter::paint_run(const DrawList::Impl& m, size_t i0, size_t i1) {
  auto draw = [&] {
    for (size_t i = i0; i < i1; ++i) add_item(m, m.items[i]);
  };
  // The run's key: every vertex (place and colour), its outlines, its items' blending and
  // the clip it is drawn in.
  uint64_t key =
      mix(0, (static_cast<uint64_t>(clip_.x) << 48) ^ (static_cast<uint64_t>(clip_.y) << 32) ^
                 (static_cast<uint64_t>(clip_.w) << 16) ^ static_cast<uint64_t>(clip_.h));
  size_t count = 0;
  double area = 0;
  float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
  for (size_t i = i0; i < i1; ++i) {
    const DrawList::Item& it = m.items[i];
    key = mix(key, (uint64_t{it.outline_count} << 1) ^ (it.blended ? 1 : 0));
    for (uint32_t o = it.first_outline; o < it.first_outline + it.outline_count; ++o) {
      const Outline& ol = m.outlines[o];
      count += ol.count;
      key = mix(key, std::hash<std::string_view>{}(std::string_view(
                         reinterpret_cast<const char*>(m.vertices.data() + ol.first),
                         ol.count * sizeof(SDL_Vertex))));
      key = mix(key, (uint64_t{ol.count} << 1) ^ (ol.convex ? 1 : 0));
      const SDL_FPoint a = m.vertices[ol.first].position;
      float twice = 0;  // the outline's area, twice (the shoelace sum)
      for (uint32_t v = ol.first; v < ol.first + ol.count; ++v) {
        const SDL_FPoint p = m.vertices[v].position;
        const SDL_FPoint q = m.vertices[v + 1 < ol.first + ol.count ? v + 1 : ol.first].position;
        twice += (p.x - a.x) * (q.y - a.y) - (q.x - a.x) * (p.y - a.y);
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
      }
      area += 0.5 * std::fabs(static_cast<double>(twice));
    }
  }
  // A picture is worth it for a run of many edges that fills much of its box (a panel, a
  // dial); a few thin shapes spread over the screen (speed streaks) cost less drawn.
  if (count < kPictureVertices ||
      area < kPictureFill * static_cast<double>(x1 - x0) * static_cast<double>(y1 - y0))
    return draw();
  const PieceCache::Entry* e = pictures_->find(key, paints_);
  if (!e && pictures_->seen_before(key, paints_)) {
    // Whole pixels, so that the picture's pixels fall where the shapes' would.
    const int l = std::max(static_cast<int>(std::floor(x0)), clip_.x);
    const int t = std::max(static_cast<int>(std::floor(y0)), clip_.y);
    const int r = std::min(static_cast<int>(std::ceil(x1)) + 1, clip_.x + clip_.w);
    const int b = std::min(static_cast<int>(std::ceil(y1)) + 1, clip_.y + clip_.h);
    if (PieceCache::Entry* made = pictures_->add(key, {l, t, r - l, b - t}, paints_)) {
      flush();
      SDL_SetRenderTarget(sdl_, made->texture);
      SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 0);
      SDL_RenderClear(sdl_);
      const bool counting = counting_;
      counting_ = false;
      offset_ = {static_cast<float>(l), static_cast<float>(t)};
      draw();
      flush();
      offset_ = {0, 0};
      counting_ = counting;
      SDL_SetRenderTarget(sdl_, nullptr);
      SDL_RenderSetClipRect(sdl_, &clip_);
      e = made;
    }
  }
  if (!e) return draw();
  flush();
  if (counting_)
    count_rect(static_cast<float>(e->rect.x), static_cast<float>(e->rect.y),
               static_cast<float>(e->rect.x + e->rect.w),
               static_cast<float>(e->rect.y + e->rect.h));
  SDL_RenderCopy(sdl_, e->texture, nullptr, &e->rect);
}

void FramePainter::set_target(SDL_Surface* surface) {
  target_ = surface;
  rows_.bind(surface);
  texts_.keep_coverage(blit_target(surface));
}

bool FramePainter::blit_text(const TextCache::Entry& e, float x, float y, float w, float h,
                             SDL_Color tint) {
  // Whole pixels as SDL's software renderer takes them (truncated); another size than the
  // label's is a stretched copy.
  const int ix = static_cast<int>(x), iy = static_cast<int>(y);
  const int iw = static_cast<int>(w), ih = static_cast<int>(h);
  if (iw <= 0 || ih <= 0) return true;
  const uint8_t* pixels = iw == e.w && ih == e.h ? e.coverage.data() : texts_.stretched(e, iw, ih);
  if (!pixels || !begin_direct()) return false;
  blit_coverage(target_, clip_, ix, iy, {pixels, iw, ih}, tint);
  end_direct();
  return true;
}

bool FramePainter::begin_direct() {
  flush();
  SDL_RenderFlush(sdl_);
  if (!SDL_MUSTLOCK(target_)) return true;
  // A surface that must be locked has its pixels only while it is.
  return SDL_LockSurface(target_) == 0 && rows_.bind(target_);
}

void FramePainter::end_direct() {
  if (SDL_MUSTLOCK(target_)) SDL_UnlockSurface(target_);
}

bool FramePainter::paint_blended(const DrawList::Impl& m, const DrawList::Item& it) {
  // What SDL draws another way stays with SDL: outlines filled by the even-odd rule, and two
  // triangles in a row of one colour (SDL fills such a pair as a rectangle when it is one).
  const SDL_Vertex* last = nullptr;  // the previous triangle's corners
  for (uint32_t o = it.first_outline; o < it.first_outline + it.outline_count; ++o) {
    const Outline& ol = m.outlines[o];
    if (!ol.convex) return false;
    const SDL_Vertex* v = m.vertices.data() + ol.first;
    auto same = [](const SDL_Color& a, const SDL_Color& b) {
      return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
    };
    for (uint32_t k = 1; k + 1 < ol.count; ++k) {
      const bool uniform = same(v[0].color, v[k].color) && same(v[0].color, v[k + 1].color);
      if (uniform && last && same(last->color, v[0].color)) return false;
      last = uniform ? v : nullptr;
    }
  }
  if (!begin_direct()) return false;
  for (uint32_t o = it.first_outline; o < it.first_outline + it.outline_count; ++o) {
    const Outline& ol = m.outlines[o];
    const SDL_Vertex* v = m.vertices.data() + ol.first;
    for (uint32_t k = 1; k + 1 < ol.count; ++k) {  // a fan, as the geometry batch has it
      const SDL_Vertex tri[3] = {v[0], v[k], v[k + 1]};
      rows_.blend_triangle(tri, clip_);
    }
  }
  end_direct();
  return true;
}

void FramePainter::paint_flat(const DrawList::Impl& m, const DrawList::Item& it) {
  if (!begin_direct()) return;
  shade_rects_.clear();
  for (uint32_t o = it.first_outline; o < it.first_outline + it.outline_count; ++o) {
    const Outline& ol = m.outlines[o];
    span_filler_.fill(std::span(m.vertices).subspan(ol.first, ol.count), clip_, shade_rects_);
  }
  if (counting_)
    for (const SDL_Rect& r : shade_rects_) filled_ += static_cast<double>(r.w) * r.h;
  rows_.fill(shade_rects_.data(), shade_rects_.size(), it.color, it.blended);
  end_direct();
}

bool FramePainter::paint_shaded(const DrawList::Impl& m, const DrawList::Item& it) {
  if (!begin_direct()) return false;
  const RowFiller& rows = rows_;
  auto pixel = [&rows](float r, float g, float b) {
    auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 255.0f) + 0.5f); };
    return rows.pixel(byte(r), byte(g), byte(b));
  };
  auto row_of = [&rows](int y) { return rows.row(y); };
  for (uint32_t o = it.first_outline; o < it.first_outline + it.outline_count; ++o) {
    const Outline& ol = m.outlines[o];
    const auto corners = std::span(m.vertices).subspan(ol.first, ol.count);
    if (!ol.convex) {  // one colour, even-odd
      const SDL_Color c = corners[0].color;
      const Uint32 px = pixel(c.r, c.g, c.b);
      shade_rects_.clear();
      span_filler_.fill(corners, clip_, shade_rects_);
      for (const SDL_Rect& r : shade_rects_) {
        if (counting_) filled_ += static_cast<double>(r.w) * r.h;
        for (int y = r.y; y < r.y + r.h; ++y) RowFiller::copy_span(row_of(y) + r.x, r.w, px);
      }
      continue;
    }
    // A fan of triangles from the first corner, as the accelerated path draws it; each one's
    // colour is the plane through its three corners' colours.
    for (size_t k = 1; k + 1 < corners.size(); ++k) {
      const SDL_Vertex tri[3] = {corners[0], corners[k], corners[k + 1]};
      const SDL_FPoint a = tri[0].position, b = tri[1].position, c = tri[2].position;
      const float det = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
      if (std::fabs(det) < 1e-6f) continue;
      float base[3], ddx[3], ddy[3];
      for (int ch = 0; ch < 3; ++ch) {
        auto value = [ch](const SDL_Color& col) {
          return static_cast<float>(ch == 0 ? col.r : ch == 1 ? col.g : col.b);
        };
        const float v0 = value(tri[0].color), d1 = value(tri[1].color) - v0,
                    d2 = value(tri[2].color) - v0;
        ddx[ch] = (d1 * (c.y - a.y) - d2 * (b.y - a.y)) / det;
        ddy[ch] = (d2 * (b.x - a.x) - d1 * (c.x - a.x)) / det;
        base[ch] = v0 - ddx[ch] * a.x - ddy[ch] * a.y;  // the plane's value at pixel (0, 0)
      }
      const float slope = std::max({std::fabs(ddx[0]), std::fabs(ddx[1]), std::fabs(ddx[2])});
      int32_t dq[3];  // the steps across a row in 16.16 fixed point
      for (int ch = 0; ch < 3; ++ch) dq[ch] = static_cast<int32_t>(std::lround(ddx[ch] * 65536.0f));
      // Rows whose pixel centres lie in the triangle, [top, bottom) by centre as the span
      // filler counts them; each row's span from its left edge to its right.
      const SDL_FPoint* p[3] = {&a, &b, &c};
      std::sort(p, p + 3, [](const SDL_FPoint* u, const SDL_FPoint* w) { return u->y < w->y; });
      const int r0 = std::max(ceil_int(p[0]->y - 0.5f), clip_.y);
      const int r1 = std::min(ceil_int(p[2]->y - 0.5f), clip_.y + clip_.h);
      auto x_at = [](const SDL_FPoint& u, const SDL_FPoint& w, float y) {
        return u.x + (y - u.y) * (w.x - u.x) / (w.y - u.y);
      };
      for (int y = r0; y < r1; ++y) {
        const float yc = static_cast<float>(y) + 0.5f;
        const float xa = x_at(*p[0], *p[2], yc);
        const float xb = yc < p[1]->y ? x_at(*p[0], *p[1], yc) : x_at(*p[1], *p[2], yc);
        const int x0 = std::max(ceil_int(std::min(xa, xb) - 0.5f), clip_.x);
        const int x1 = std::min(ceil_int(std::max(xa, xb) - 0.5f), clip_.x + clip_.w);
        const int w = x1 - x0;
        if (w <= 0) continue;
        if (counting_) filled_ += w;
        const float xc = static_cast<float>(x0) + 0.5f;
        float v[3];
        for (int ch = 0; ch < 3; ++ch) v[ch] = base[ch] + ddx[ch] * xc + ddy[ch] * yc;
        Uint32* line = row_of(y) + x0;
        // A span whose colour moves less than half a step across is one colour (the colour
        // at its middle): the common case, a top-to-bottom shade.
        if (slope * static_cast<float>(w) < 0.5f) {
          const float mid = 0.5f * static_cast<float>(w - 1);
          RowFiller::copy_span(
              line, w, pixel(v[0] + ddx[0] * mid, v[1] + ddx[1] * mid, v[2] + ddx[2] * mid));
          continue;
        }
        // Otherwise stepped across in 16.16 fixed point, clamped to the byte.
        int32_t q[3];
        for (int ch = 0; ch < 3; ++ch)
          q[ch] = static_cast<int32_t>(std::lround((v[ch] + 0.5f) * 65536.0f));
        rows.shade_span(line, w, q, dq);
      }
    }
  }
  end_direct();
  return true;
}

void FramePainter::add_quads(const Vec2* q, size_t count, SDL_Color c) {
  for (size_t i = 0; i + 3 < count; i += 4) {
    const int base = static_cast<int>(verts_.size());
    for (size_t k = 0; k < 4; ++k) verts_.push_back({{q[i + k].x, q[i + k].y}, c, {0, 0}});
    for (int k : {0, 1, 2, 0, 2, 3}) idx_.push_back(base + k);
  }
}

void FramePainter::add_triangles(const DrawList::Impl& m, uint32_t outline) {
  const Outline& o = m.outlines[outline];
  const Prepared* pr = prepared_ ? &prepared_outlines_[outline] : nullptr;
  if (pr && pr->kind == Prepared::Kind::quads) {
    for (uint32_t q = pr->first; q + 3 < pr->first + pr->count; q += 4) {
      const int base = static_cast<int>(verts_.size());
      verts_.insert(verts_.end(), prepared_verts_.begin() + q, prepared_verts_.begin() + q + 4);
      for (int k : {0, 1, 2, 0, 2, 3}) idx_.push_back(base + k);
    }
    return;
  }
  if (o.convex) {
    const bool cut = pr && pr->kind == Prepared::Kind::fan;
    const SDL_Vertex* v = cut ? prepared_verts_.data() + pr->first : m.vertices.data() + o.first;
    const int n = static_cast<int>(cut ? pr->count : o.count);
    const int base = static_cast<int>(verts_.size());
    verts_.insert(verts_.end(), v, v + n);
    for (int i = 1; i + 1 < n; ++i) {
      idx_.push_back(base);
      idx_.push_back(base + i);
      idx_.push_back(base + i + 1);
    }
    return;
  }
  quads_.clear();
  slabs_.fill(std::span(m.vertices).subspan(o.first, o.count), quads_);
  add_quads(quads_.data(), quads_.size(), m.vertices[o.first].color);
}

void FramePainter::flush_geometry() {
  if (!idx_.empty()) {
    if (counting_) count_batch();
    SDL_SetRenderDrawBlendMode(sdl_, batch_blended_ ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    if (offset_.x != 0 || offset_.y != 0)
      for (SDL_Vertex& v : verts_) {
        v.position.x -= offset_.x;
        v.position.y -= offset_.y;
      }
    SDL_RenderGeometry(sdl_, nullptr, verts_.data(), static_cast<int>(verts_.size()), idx_.data(),
                       static_cast<int>(idx_.size()));
  }
  verts_.clear();
  idx_.clear();
}

void FramePainter::flush_rects() {
  if (!rects_.empty()) {
    if (counting_)
      for (const SDL_Rect& r : rects_) filled_ += static_cast<double>(r.w) * r.h;
    SDL_SetRenderDrawBlendMode(sdl_, rect_blended_ ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl_, rect_color_.r, rect_color_.g, rect_color_.b, rect_color_.a);
    SDL_RenderFillRects(sdl_, rects_.data(), static_cast<int>(rects_.size()));
  }
  rects_.clear();
}

// The sky: two vertical gradients (top to middle, middle to bottom). An accelerated renderer
// interpolates them for free. The software renderer gets flat bands about one colour step
// tall instead: they look the same, and rectangle fills are its fastest case (a per-vertex
// gradient over the whole screen costs it several milliseconds).
void FramePainter::paint_sky(const SDL_Rect& vp, const RenderSettings& s) {
  flush();
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
  const int half = vp.h / 2;
  struct Segment {
    Color from, to;
    int y0, y1;
  };
  const Segment segs[2] = {{s.sky_top, s.sky_middle, vp.y, vp.y + half},
                           {s.sky_middle, s.sky_bottom, vp.y + half, vp.y + vp.h}};
  auto sdl_color = [](Color c) -> SDL_Color {
    return {to_byte(c.r), to_byte(c.g), to_byte(c.b), 255};
  };
  for (const Segment& g : segs) {
    const int rows = g.y1 - g.y0;
    if (rows <= 0) continue;
    if (!spans_) {
      add_gradient(static_cast<float>(vp.x), static_cast<float>(vp.x + vp.w),
                   static_cast<float>(g.y0), static_cast<float>(g.y1), g.from, g.to);
      continue;
    }
    float steps = 255.0f * std::max({std::fabs(g.to.r - g.from.r), std::fabs(g.to.g - g.from.g),
                                     std::fabs(g.to.b - g.from.b)});
    int bands = std::clamp(static_cast<int>(std::ceil(steps)), 1, rows);
    for (int b = 0; b < bands; ++b) {
      int ya = g.y0 + rows * b / bands, yb = g.y0 + rows * (b + 1) / bands;
      SDL_Color c = sdl_color(Color::lerp(g.from, g.to, (static_cast<float>(b) + 0.5f) / bands));
      fill_opaque({vp.x, ya, vp.w, yb - ya}, c);
    }
  }
  batch_blended_ = false;
  flush();
}

void FramePainter::paint_text(const TextItem& t) {
  const int px =
      t.world ? world_text_pixels(t.pixels) : std::max(2, static_cast<int>(std::lround(t.pixels)));
  const TextCache::Entry* e = texts_.get(t.text, std::min(px, 512), t.bold, t.align);
  if (!e) return;
  const float scale = t.pixels / static_cast<float>(px);
  const float w = static_cast<float>(e->w) * scale, h = static_cast<float>(e->h) * scale;
  float x = t.anchor.x - (t.align == TextAlign::left     ? 0.0f
                          : t.align == TextAlign::center ? w * 0.5f
                                                         : w);
  float y = t.anchor.y - h * 0.5f;
  if (std::fabs(scale - 1.0f) < 1e-3f) {  // unscaled: keep glyphs on whole pixels, crisp
    x = std::round(x);
    y = std::round(y);
  }
  if (counting_) count_rect(x, y, x + w, y + h);
  if (texts_.keeps_coverage() && blit_text(*e, x, y, w, h, t.color)) return;
  SDL_Texture* texture = texts_.texture(*e);
  if (!texture) return;
  SDL_SetTextureColorMod(texture, t.color.r, t.color.g, t.color.b);
  SDL_SetTextureAlphaMod(texture, t.color.a);
  const SDL_FRect dst{x, y, w, h};
  SDL_RenderCopyF(sdl_, texture, nullptr, &dst);
}

}  // namespace eng
