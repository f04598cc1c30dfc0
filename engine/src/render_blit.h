#pragma once
// Labels copied straight into a 32-bit surface (the off-screen target, or a window's
// framebuffer) instead of through SDL's software renderer, whose copy of a colour-modulated
// texture goes pixel by pixel through its generic blitter. A label is kept as 8-bit coverage:
// its texture would be white with that coverage as alpha, so the coverage and the tint say
// everything. The pixels come out exactly as SDL's software renderer makes them when it copies
// such a texture in SDL_BLENDMODE_BLEND (each division truncating):
//   tinted (any colour or alpha mod): a = coverage * alpha / 255, the colour premultiplied
//     (c * a / 255, left whole where a is 255), the surface's channels kept as
//     d * (255 - a) / 255; an alpha channel blended the same way, the padding byte of a
//     surface without one cleared;
//   plain white at full alpha (no mod at all): every byte becomes
//     (255 * a >> 8) + (d * (255 - a) >> 8), 255 where a is 255.
// Scaled copies are stretched first, as SDL does, by SDL's own linear stretch of the whole
// label, and then copied the same way.
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace eng {

/// 8-bit coverage, rows of `w` bytes.
struct Coverage {
  const Uint8* pixels = nullptr;
  int w = 0, h = 0;
};

/// True when blit_coverage() writes into `surface`: 4 bytes a pixel, 8 bits a colour, red at
/// bits 16-23 and alpha (if any) at 24-31.
bool blit_target(const SDL_Surface* surface);

/// Copies `c` with its top-left corner at (x, y), tinted by `tint`, into `surface` (which must
/// pass blit_target() and have its pixels), inside `clip` and the surface.
void blit_coverage(SDL_Surface* surface, const SDL_Rect& clip, int x, int y, const Coverage& c,
                   SDL_Color tint);

/// `c` stretched to w x h as SDL's linear stretch does it; false when SDL cannot.
bool stretch_coverage(const Coverage& c, int w, int h, std::vector<Uint8>& out);

}  // namespace eng
