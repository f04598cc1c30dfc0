#include "render_blit.h"

#include <cstring>

namespace eng {

namespace {

// x / 255 for both 16-bit halves of a word at once (each half at most 255 * 255): exact, as
// (x + 1 + (x >> 8)) >> 8 is for every such x.
Uint32 div255_pair(Uint32 x) {
  return ((x + 0x00010001u + ((x >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
}

// Where a run of eight coverage bytes from p is empty, the copy skips it whole: most of a
// label is the space around and between its glyphs.
bool eight_empty(const Uint8* p) {
  uint64_t v;
  std::memcpy(&v, p, sizeof v);
  return v == 0;
}

// The plain copy: every byte of a pixel (padding or alpha too) as
// (255 * a >> 8) + (d * (255 - a) >> 8).
void plain_row(Uint32* p, const Uint8* cov, int n) {
  for (int i = 0; i < n;) {
    if (i + 8 <= n && eight_empty(cov + i)) {
      i += 8;
      continue;
    }
    const Uint32 a = cov[i];
    if (a == 255) {
      p[i] = 0xffffffffu;
    } else if (a != 0) {
      const Uint32 keep = 255 - a, d = p[i];
      const Uint32 rb = (((d & 0x00ff00ffu) * keep) >> 8) & 0x00ff00ffu;
      const Uint32 ga = (((d >> 8) & 0x00ff00ffu) * keep) & 0xff00ff00u;
      p[i] = ((255 * a) >> 8) * 0x01010101u + rb + ga;
    }
    ++i;
  }
}

// The tinted copy: per coverage value, the source premultiplied (alpha whole, in its byte
// where the surface has one) and what is kept of the surface.
struct Tint {
  Uint32 src[256];
  Uint8 keep[256];
};

void tinted_row(Uint32* p, const Uint8* cov, int n, const Tint& t, Uint32 kept_bytes) {
  for (int i = 0; i < n;) {
    if (i + 8 <= n && eight_empty(cov + i)) {
      i += 8;
      continue;
    }
    const Uint8 c = cov[i];
    const Uint32 keep = t.keep[c];
    if (keep == 0) {
      p[i] = t.src[c];
    } else if (keep != 255) {
      const Uint32 d = p[i];
      const Uint32 rb = div255_pair((d & 0x00ff00ffu) * keep);
      const Uint32 ga = div255_pair(((d >> 8) & 0x00ff00ffu) * keep) << 8;
      p[i] = t.src[c] + rb + (ga & kept_bytes);
    }
    ++i;
  }
}

}  // namespace

bool blit_target(const SDL_Surface* surface) {
  if (!surface) return false;
  const SDL_PixelFormat* f = surface->format;
  return f->BytesPerPixel == 4 && f->Rmask == 0x00ff0000u && f->Gmask == 0x0000ff00u &&
         f->Bmask == 0x000000ffu && (f->Amask == 0 || f->Amask == 0xff000000u);
}

void blit_coverage(SDL_Surface* surface, const SDL_Rect& clip, int x, int y, const Coverage& c,
                   SDL_Color tint) {
  const SDL_Rect whole{0, 0, surface->w, surface->h}, label{x, y, c.w, c.h};
  SDL_Rect inside, area;
  if (!SDL_IntersectRect(&clip, &whole, &inside) || !SDL_IntersectRect(&label, &inside, &area))
    return;
  auto row = [&](int py) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) +
                                     static_cast<size_t>(py) * surface->pitch) +
           area.x;
  };
  auto coverage_row = [&](int py) {
    return c.pixels + static_cast<size_t>(py - y) * c.w + (area.x - x);
  };
  if (tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255) {
    for (int py = area.y; py < area.y + area.h; ++py) plain_row(row(py), coverage_row(py), area.w);
    return;
  }
  const bool alpha = surface->format->Amask != 0;
  Tint t;
  for (Uint32 v = 0; v < 256; ++v) {
    const Uint32 a = v * tint.a / 255;
    auto premultiplied = [a](Uint32 ch) { return a < 255 ? ch * a / 255 : ch; };
    t.src[v] = (premultiplied(tint.r) << 16) | (premultiplied(tint.g) << 8) |
               premultiplied(tint.b) | (alpha ? a << 24 : 0);
    t.keep[v] = static_cast<Uint8>(255 - a);
  }
  // Green always; alpha where the surface has it (else its padding byte comes out clear).
  const Uint32 kept_bytes = alpha ? 0xff00ff00u : 0x0000ff00u;
  for (int py = area.y; py < area.y + area.h; ++py)
    tinted_row(row(py), coverage_row(py), area.w, t, kept_bytes);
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
      for (int x = 0; x < c.w; ++x) p[x] = (Uint32{q[x]} << 24) | 0x00ffffffu;
    }
    if (SDL_SoftStretchLinear(from, nullptr, to, nullptr) == 0) {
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
  SDL_FreeSurface(from);
  SDL_FreeSurface(to);
  return done;
}

}  // namespace eng
