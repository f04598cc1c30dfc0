#include "render_row_filler.h"

#include <algorithm>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "render_blend.h"

namespace eng {

bool RowFiller::bind(SDL_Surface* surface) {
  pixels_ = nullptr;
  if (!surface || !surface->pixels) return false;
  const SDL_PixelFormat* f = surface->format;
  if (f->BytesPerPixel != 4 || f->Rmask != 0x00ff0000u || f->Gmask != 0x0000ff00u ||
      f->Bmask != 0x000000ffu || (f->Amask != 0 && f->Amask != 0xff000000u))
    return false;
  pixels_ = static_cast<Uint8*>(surface->pixels);
  pitch_ = surface->pitch;
  amask_ = f->Amask;
  return true;
}

void RowFiller::fill(const SDL_Rect* rects, size_t count, SDL_Color c, bool blend) const {
  if (!blend && c.a == 255) {
    const Uint32 px = pixel(c.r, c.g, c.b);
    for (size_t i = 0; i < count; ++i) {
      const SDL_Rect& r = rects[i];
      for (int y = r.y; y < r.y + r.h; ++y) copy_span(row(y) + r.x, r.w, px);
    }
    return;
  }
  // The source premultiplied (alpha itself is added whole, where there is one).
  const Uint32 a = c.a;
  const Uint32 src = ((Uint32{c.r} * a / 255) << 16) | ((Uint32{c.g} * a / 255) << 8) |
                     (Uint32{c.b} * a / 255) | (amask_ ? a << 24 : 0);
  for (size_t i = 0; i < count; ++i) {
    const SDL_Rect& r = rects[i];
    for (int y = r.y; y < r.y + r.h; ++y) blend_span(row(y) + r.x, r.w, src, 255 - a);
  }
}

void RowFiller::copy_span(Uint32* p, int n, Uint32 px) {
  int x = 0;
#ifdef __SSE2__
  const __m128i v = _mm_set1_epi32(static_cast<int>(px));
  for (; x + 4 <= n; x += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(p + x), v);
#endif
  for (; x < n; ++x) p[x] = px;
}

void RowFiller::shade_span(Uint32* p, int n, const int32_t q[3], const int32_t dq[3]) const {
  auto byte = [](int32_t fixed) { return static_cast<Uint8>(std::clamp(fixed >> 16, 0, 255)); };
  Uint32 r = static_cast<Uint32>(q[0]), g = static_cast<Uint32>(q[1]),
         b = static_cast<Uint32>(q[2]);  // wrapping adds, as the lanes below make them
  int x = 0;
#ifdef __SSE2__
  // Four pixels at a time, a channel in each vector; the saturating packs clamp to the byte.
  auto lanes = [](Uint32 v, int32_t d) {
    const int s = static_cast<int>(v);
    return _mm_add_epi32(_mm_set1_epi32(s), _mm_set_epi32(3 * d, 2 * d, d, 0));
  };
  __m128i vr = lanes(r, dq[0]), vg = lanes(g, dq[1]), vb = lanes(b, dq[2]);
  const __m128i sr = _mm_set1_epi32(4 * dq[0]), sg = _mm_set1_epi32(4 * dq[1]),
                sb = _mm_set1_epi32(4 * dq[2]);
  const __m128i alpha = _mm_set1_epi32(static_cast<int>(amask_)), zero = _mm_setzero_si128();
  for (; x + 4 <= n; x += 4) {
    const __m128i bg = _mm_packs_epi32(_mm_srai_epi32(vb, 16), _mm_srai_epi32(vg, 16));
    const __m128i rz = _mm_packs_epi32(_mm_srai_epi32(vr, 16), zero);
    const __m128i bytes = _mm_packus_epi16(bg, rz);  // b0..b3 g0..g3 r0..r3 0..0
    const __m128i bgs = _mm_unpacklo_epi8(bytes, _mm_srli_si128(bytes, 4));  // b g pairs
    const __m128i r0 = _mm_unpacklo_epi8(_mm_srli_si128(bytes, 8), zero);    // r 0 pairs
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p + x),
                     _mm_or_si128(_mm_unpacklo_epi16(bgs, r0), alpha));
    vr = _mm_add_epi32(vr, sr);
    vg = _mm_add_epi32(vg, sg);
    vb = _mm_add_epi32(vb, sb);
  }
  r += 4u * static_cast<Uint32>(dq[0]) * static_cast<Uint32>(x / 4);
  g += 4u * static_cast<Uint32>(dq[1]) * static_cast<Uint32>(x / 4);
  b += 4u * static_cast<Uint32>(dq[2]) * static_cast<Uint32>(x / 4);
#endif
  for (; x < n; ++x) {
    p[x] = pixel(byte(static_cast<int32_t>(r)), byte(static_cast<int32_t>(g)),
                 byte(static_cast<int32_t>(b)));
    r += static_cast<Uint32>(dq[0]);
    g += static_cast<Uint32>(dq[1]);
    b += static_cast<Uint32>(dq[2]);
  }
}

namespace {

// Corners in SDL's triangle units: whole pixels times two (pixel centres fall on odd values).
constexpr int kFixed = 1;

struct Corner {
  int64_t x, y;
};

int64_t cross(Corner a, Corner b, int64_t cx, int64_t cy) {
  return (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x);
}

bool top_left(Corner a, Corner b, bool clockwise) {
  if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
  return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

int64_t floor_div(int64_t n, int64_t d) {  // d > 0
  const int64_t q = n / d;
  return q - ((n % d != 0) && (n < 0) ? 1 : 0);
}

}  // namespace

void RowFiller::blend_triangle(const SDL_Vertex* v, const SDL_Rect& clip) const {
  Corner d[3];
  for (int i = 0; i < 3; ++i)
    d[i] = {int64_t{static_cast<int>(v[i].position.x)} * (1 << kFixed),
            int64_t{static_cast<int>(v[i].position.y)} * (1 << kFixed)};
  int64_t area = cross(d[0], d[1], d[2].x, d[2].y);
  if (area == 0) return;
  // The box of the corners, a pixel wider and taller, inside the clip.
  const int64_t x0 = std::min({d[0].x, d[1].x, d[2].x}) >> kFixed,
                y0 = std::min({d[0].y, d[1].y, d[2].y}) >> kFixed;
  const int64_t x1 =
      x0 + ((std::max({d[0].x, d[1].x, d[2].x}) - std::min({d[0].x, d[1].x, d[2].x})) >> kFixed) +
      1;
  const int64_t y1 =
      y0 + ((std::max({d[0].y, d[1].y, d[2].y}) - std::min({d[0].y, d[1].y, d[2].y})) >> kFixed) +
      1;
  const int64_t bx0 = std::max<int64_t>(x0, clip.x), by0 = std::max<int64_t>(y0, clip.y);
  const int64_t bx1 = std::min<int64_t>(x1, clip.x + clip.w),
                by1 = std::min<int64_t>(y1, clip.y + clip.h);
  if (bx1 <= bx0 || by1 <= by0) return;
  const bool clockwise = area > 0;
  const int64_t sign = clockwise ? 1 : -1;
  area *= sign;
  // Each edge's weight at a pixel centre, and its steps a pixel right and a pixel down.
  const Corner e[3][2] = {{d[1], d[2]}, {d[2], d[0]}, {d[0], d[1]}};
  int64_t w_row[3], step_x[3], step_y[3], bias[3];
  const int64_t cx = (bx0 << kFixed) + (1 << kFixed) / 2, cy = (by0 << kFixed) + (1 << kFixed) / 2;
  for (int k = 0; k < 3; ++k) {
    w_row[k] = sign * cross(e[k][0], e[k][1], cx, cy);
    step_x[k] = sign * (e[k][0].y - e[k][1].y) * (1 << kFixed);
    step_y[k] = sign * (e[k][1].x - e[k][0].x) * (1 << kFixed);
    bias[k] = top_left(e[k][0], e[k][1], clockwise) ? 0 : -1;
  }
  const SDL_Color c[3] = {v[0].color, v[1].color, v[2].color};
  const bool one_colour = c[0].r == c[1].r && c[0].r == c[2].r && c[0].g == c[1].g &&
                          c[0].g == c[2].g && c[0].b == c[1].b && c[0].b == c[2].b;
  const int first_stepped = one_colour ? 3 : 0;
  auto channel = [&c](int i, int ch) {
    return int64_t{ch == 0 ? c[i].r : ch == 1 ? c[i].g : ch == 2 ? c[i].b : c[i].a};
  };
  for (int64_t y = by0; y < by1; ++y) {
    // Pixels [lo, hi) of the row pass every edge test (each weight is linear in x).
    int64_t lo = bx0, hi = bx1;
    for (int k = 0; k < 3 && lo < hi; ++k) {
      const int64_t need = -bias[k] - w_row[k];  // (x - bx0) * step_x >= need
      if (step_x[k] > 0)
        lo = std::max(lo, bx0 + floor_div(need + step_x[k] - 1, step_x[k]));
      else if (step_x[k] < 0)
        hi = std::min(hi, bx0 + floor_div(-need, -step_x[k]) + 1);
      else if (need > 0)
        hi = lo;
    }
    if (lo < hi) {
      // Each channel's mix as a quotient and remainder of the area, stepped along the row.
      int64_t q[4], r[4], dq[4], dr[4];
      const int64_t n = lo - bx0;
      for (int ch = 0; ch < 4; ++ch) {
        int64_t num = 0, dnum = 0;
        for (int k = 0; k < 3; ++k) {
          num += (w_row[k] + n * step_x[k]) * channel(k, ch);
          dnum += step_x[k] * channel(k, ch);
        }
        q[ch] = floor_div(num, area);
        r[ch] = num - q[ch] * area;
        dq[ch] = floor_div(dnum, area);
        dr[ch] = dnum - dq[ch] * area;
      }
      Uint32* p = row(static_cast<int>(y));
      for (int64_t x = lo; x < hi; ++x) {
        const Uint32 a = static_cast<Uint32>(q[3]);
        if (a == 255) {
          p[x] = (static_cast<Uint32>(q[0]) << 16) | (static_cast<Uint32>(q[1]) << 8) |
                 static_cast<Uint32>(q[2]) | (p[x] & 0xff000000u);
        } else if (a != 0) {
          const Uint32 dst = p[x], keep = 255 - a;
          auto mix = [&](Uint32 src, int shift, Uint32 mul) {
            return (((src * mul) >> 8) + ((((dst >> shift) & 255) * keep) >> 8)) << shift;
          };
          p[x] = mix(static_cast<Uint32>(q[0]), 16, a) | mix(static_cast<Uint32>(q[1]), 8, a) |
                 mix(static_cast<Uint32>(q[2]), 0, a) | mix(a, 24, 255);
        }
        // A channel whose corners agree stays put (its steps are 0): soft edges and shadows
        // fade only their alpha.
        for (int ch = first_stepped; ch < 4; ++ch) {
          q[ch] += dq[ch];
          r[ch] += dr[ch];
          if (r[ch] >= area) {
            r[ch] -= area;
            ++q[ch];
          }
        }
      }
    }
    for (int k = 0; k < 3; ++k) w_row[k] += step_y[k];
  }
}

void RowFiller::blend_span(Uint32* p, int n, Uint32 src, Uint32 keep) const {
  // Surfaces without alpha get 0 there, as SDL writes them.
  const Uint32 mask = amask_ ? 0xffffffffu : 0x00ffffffu;
  int x = 0;
#ifdef __SSE2__
  // Four pixels at a time, a channel in each 16-bit lane: d * keep / 255 by the same exact
  // division, then the source added.
  const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1);
  const __m128i k = _mm_set1_epi16(static_cast<short>(keep));
  const __m128i s = _mm_set1_epi32(static_cast<int>(src));
  const __m128i m = _mm_set1_epi32(static_cast<int>(mask));
  auto scale = [&](__m128i v) {
    v = _mm_mullo_epi16(v, k);
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(v, one), _mm_srli_epi16(v, 8)), 8);
  };
  for (; x + 4 <= n; x += 4) {
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + x));
    const __m128i kept =
        _mm_packus_epi16(scale(_mm_unpacklo_epi8(d, zero)), scale(_mm_unpackhi_epi8(d, zero)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p + x), _mm_and_si128(_mm_add_epi8(kept, s), m));
  }
#endif
  for (; x < n; ++x) {
    const Uint32 d = p[x];
    p[x] = ((div255_pair((d & 0x00ff00ffu) * keep) |
             (div255_pair(((d >> 8) & 0x00ff00ffu) * keep) << 8)) +
            src) &
           mask;
  }
}

}  // namespace eng
