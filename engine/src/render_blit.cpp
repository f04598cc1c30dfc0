/*
 * Draws a label's 8-bit coverage into a 32-bit surface and rescales coverage when a label is drawn
 * at another size. blit_coverage() clips the label, then builds a 256-entry table from the tint,
 * so no pixel needs a multiplication by the tint. copy_row() then walks each visible row, using
 * the coverage byte as the index into that table. The template flag picks the rounding, and it has
 * to match the way the table was filled: plain white shifts by 8, a tint divides by 255.
 * stretch_coverage() only produces new coverage, which the caller passes on to blit_coverage().
 */
#include "render_blit.h"

#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "render_blend.h"

namespace eng {

namespace {

// What a copy writes for each coverage value: the source (premultiplied, alpha in its byte
// where the surface has one) and how much of the surface stays, out of 255.
struct Table {
  Uint32 src[256];
  Uint8 keep[256];
  // Consulted for green and alpha only; red and blue keep their share of the surface whatever this
  // mask says.
  Uint32 kept_bytes;  // the bytes of a pixel that keep some of the surface
};

// One row: each pixel with its coverage c becomes t.src[c] + d * t.keep[c] / 255 byte by byte
// (kDiv255), or t.src[c] + (d * t.keep[c] >> 8); pixels that keep all of the surface are left
// as they are (most of a label is the space around and between its glyphs).
template <bool kDiv255>
void copy_row(Uint32* p, const Uint8* cov, int n, const Table& t) {
  int i = 0;
#ifdef __SSE2__
  const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1), all = _mm_set1_epi32(255);
  // Red and blue are forced on so that this path gives the same result as the scalar loop, which
  // applies the mask to the green and alpha pair alone.
  const __m128i kept_bytes = _mm_set1_epi32(static_cast<int>(t.kept_bytes | 0x00ff00ffu));
  const __m128i solid = _mm_set1_epi32(static_cast<int>(t.src[255]));
  for (; i + 4 <= n; i += 4) {
    if (i + 8 <= n) {
      uint64_t eight;
      std::memcpy(&eight, cov + i, sizeof eight);
      if (eight == 0) {
        // Together with the loop's own step this skips all eight pixels.
        i += 4;
        continue;
      }
    }
    uint32_t four;
    std::memcpy(&four, cov + i, sizeof four);
    // Zero coverage can be skipped without a lookup because both ways of filling the table give
    // keep[0] = 255 and src[0] = 0.
    if (four == 0) continue;
    if (four == 0xffffffffu && t.keep[255] == 0) {  // inside a glyph, opaque
      _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), solid);
      continue;
    }
    const Uint8 c0 = cov[i], c1 = cov[i + 1], c2 = cov[i + 2], c3 = cov[i + 3];
    const short k0 = t.keep[c0], k1 = t.keep[c1], k2 = t.keep[c2], k3 = t.keep[c3];
    __m128i* at = reinterpret_cast<__m128i*>(p + i);
    const __m128i d = _mm_loadu_si128(at);
    // Each pixel's four bytes are widened to 16 bits and multiplied by that pixel's own keep
    // value; 255 * 255 = 65025 still fits an unsigned 16-bit lane.
    __m128i lo =
        _mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), _mm_setr_epi16(k0, k0, k0, k0, k1, k1, k1, k1));
    __m128i hi =
        _mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), _mm_setr_epi16(k2, k2, k2, k2, k3, k3, k3, k3));
    if constexpr (kDiv255) {  // (x + 1 + (x >> 8)) >> 8 is x / 255 for every x <= 255 * 255
      lo = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(lo, one), _mm_srli_epi16(lo, 8)), 8);
      hi = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(hi, one), _mm_srli_epi16(hi, 8)), 8);
    } else {
      lo = _mm_srli_epi16(lo, 8);
      hi = _mm_srli_epi16(hi, 8);
    }
    const __m128i src = _mm_setr_epi32(static_cast<int>(t.src[c0]), static_cast<int>(t.src[c1]),
                                       static_cast<int>(t.src[c2]), static_cast<int>(t.src[c3]));
    // The bytewise add cannot wrap: a source byte is at most a, and the kept part of the surface
    // is at most 255 - a.
    const __m128i out = _mm_add_epi8(src, _mm_and_si128(_mm_packus_epi16(lo, hi), kept_bytes));
    // Pixels with keep 255 get their old value back, since the arithmetic would alter them: with
    // the shift, 200 * 255 >> 8 is 199, and the mask could clear a padding byte.
    const __m128i untouched = _mm_cmpeq_epi32(_mm_setr_epi32(k0, k1, k2, k3), all);
    _mm_storeu_si128(at,
                     _mm_or_si128(_mm_and_si128(untouched, d), _mm_andnot_si128(untouched, out)));
  }
#endif
  // Finishes the last n % 4 pixels, or the whole row where SSE2 is absent, with the same results
  // as the vector loop.
  for (; i < n; ++i) {
    const Uint8 c = cov[i];
    const Uint32 keep = t.keep[c];
    if (keep == 0) {
      p[i] = t.src[c];
    } else if (keep != 255) {
      const Uint32 d = p[i];
      Uint32 rb = (d & 0x00ff00ffu) * keep, ga = ((d >> 8) & 0x00ff00ffu) * keep;
      if constexpr (kDiv255) {
        rb = div255_pair(rb);
        ga = div255_pair(ga);
      } else {
        rb = (rb >> 8) & 0x00ff00ffu;
        ga = (ga >> 8) & 0x00ff00ffu;
      }
      p[i] = t.src[c] + rb + ((ga << 8) & t.kept_bytes);
    }
  }
}

}  // namespace

bool blit_target(const SDL_Surface* surface) {
  if (!surface) return false;
  // These masks let copy_row() treat a pixel as one 0xAARRGGBB word, whatever the byte order in
  // memory.
  const SDL_PixelFormat* f = surface->format;
  return f->BytesPerPixel == 4 && f->Rmask == 0x00ff0000u && f->Gmask == 0x0000ff00u &&
         f->Bmask == 0x000000ffu && (f->Amask == 0 || f->Amask == 0xff000000u);
}

void blit_coverage(SDL_Surface* surface, const SDL_Rect& clip, int x, int y, const Coverage& c,
                   SDL_Color tint) {
  const SDL_Rect whole{0, 0, surface->w, surface->h}, label{x, y, c.w, c.h};
  SDL_Rect inside, area;
  // An empty intersection ends the call here, so the row helpers below only see rows and columns
  // that lie in both the label and the surface.
  if (!SDL_IntersectRect(&clip, &whole, &inside) || !SDL_IntersectRect(&label, &inside, &area))
    return;
  auto row = [&](int py) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) +
                                     static_cast<size_t>(py) * surface->pitch) +
           area.x;
  };
  auto coverage_row = [&](int py) {
    // Skips the clipped part of the label: with x = -5 and area.x = 0, reading starts at the sixth
    // coverage byte of the row.
    return c.pixels + static_cast<size_t>(py - y) * c.w + (area.x - x);
  };
  Table t;
  const bool plain = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
  if (plain) {  // every byte, padding or alpha too
    for (Uint32 a = 0; a < 256; ++a) {
      // 255 needs its own case because 255 * 255 >> 8 is 254. For a = 128 the source byte is 127
      // and keep is 127, so a surface byte of 255 becomes 127 + 126 = 253.
      t.src[a] = a == 255 ? 0xffffffffu : ((255 * a) >> 8) * 0x01010101u;
      t.keep[a] = static_cast<Uint8>(255 - a);
    }
    t.kept_bytes = 0xff00ff00u;
  } else {
    const bool alpha = surface->format->Amask != 0;
    for (Uint32 v = 0; v < 256; ++v) {
      // Coverage 128 under a tint alpha of 128 gives a = 64 and keep = 191; a colour channel of
      // 200 is then stored as 200 * 64 / 255 = 50.
      const Uint32 a = v * tint.a / 255;
      auto premultiplied = [a](Uint32 ch) { return a < 255 ? ch * a / 255 : ch; };
      t.src[v] = (premultiplied(tint.r) << 16) | (premultiplied(tint.g) << 8) |
                 premultiplied(tint.b) | (alpha ? a << 24 : 0);
      t.keep[v] = static_cast<Uint8>(255 - a);
    }
    // Green always; alpha where the surface has it (else its padding byte comes out clear).
    t.kept_bytes = alpha ? 0xff00ff00u : 0x0000ff00u;
  }
  for (int py = area.y; py < area.y + area.h; ++py) {
    if (plain)
      copy_row<false>(row(py), coverage_row(py), area.w, t);
    else
      copy_row<true>(row(py), coverage_row(py), area.w, t);
  }
}

bool stretch_coverage(const Coverage& c, int w, int h, std::vector<Uint8>& out) {
  if (c.w <= 0 || c.h <= 0 || w <= 0 || h <= 0) return false;
  SDL_Surface* from = SDL_CreateRGBSurfaceWithFormat(0, c.w, c.h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  bool done = false;
  if (from && to) {
    for (int y = 0; y < c.h; ++y) {
      Uint32* p = reinterpret_cast<Uint32*>(static_cast<Uint8*>(from->pixels) +
                                            static_cast<size_t>(y) * from->pitch);
      const Uint8* q = c.pixels + static_cast<size_t>(y) * c.w;
      // Coverage travels in the alpha byte over constant white, and only alpha is read back after
      // the stretch.
      for (int x = 0; x < c.w; ++x) p[x] = (Uint32{q[x]} << 24) | 0x00ffffffu;
    }
    if (SDL_SoftStretchLinear(from, nullptr, to, nullptr) == 0) {
      // The output is resized only after the stretch succeeds, so on failure the caller's vector
      // keeps its old contents.
      out.resize(static_cast<size_t>(w) * h);
      for (int y = 0; y < h; ++y) {
        const Uint32* p = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(to->pixels) +
                                                          static_cast<size_t>(y) * to->pitch);
        Uint8* q = out.data() + static_cast<size_t>(y) * w;
        for (int x = 0; x < w; ++x) q[x] = static_cast<Uint8>(p[x] >> 24);
      }
      done = true;
    }
  }
  // Reached on every path once creation was tried; SDL_FreeSurface ignores null, so one failed
  // creation still releases the other surface.
  SDL_FreeSurface(from);
  SDL_FreeSurface(to);
  return done;
}

}  // namespace eng
