#include "render_row_filler.h"

#include <algorithm>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace eng {

namespace {

// x / 255 for both 16-bit halves of a word at once (each half at most 255 * 255): exact, as
// (x + 1 + (x >> 8)) >> 8 is for every such x.
Uint32 div255_pair(Uint32 x) {
  return ((x + 0x00010001u + ((x >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
}

}  // namespace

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
