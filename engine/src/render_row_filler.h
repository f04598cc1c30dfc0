#pragma once
// RowFiller: writes rows of pixels straight into a 32-bit surface with 8 bits a colour (the
// off-screen target, or a window's framebuffer), for the shapes the painter fills itself
// instead of handing them to SDL's software renderer. A translucent colour is blended exactly
// as that renderer blends its rectangle fills (SDL_BlendFillRects), so a shape looks the same
// whichever of the two fills it:
//   source channels premultiplied, c * a / 255, and the surface's kept as d * (255 - a) / 255,
//   each division truncating; the sum never passes 255.
// Surfaces with an alpha channel get their alpha blended the same way.
#include <SDL.h>

#include <cstddef>
#include <cstdint>

namespace eng {

class RowFiller {
 public:
  /// Draws into `surface` from now on; false (and nothing bound) when its format is not one
  /// the filler writes: 4 bytes a pixel, 8 bits a colour, red at bits 16-23 (RGB888 or
  /// ARGB8888, the formats SDL's own blenders are matched for).
  bool bind(SDL_Surface* surface);
  bool bound() const { return pixels_ != nullptr; }
  /// An opaque colour in the surface's format.
  Uint32 pixel(Uint8 r, Uint8 g, Uint8 b) const {
    return (Uint32{r} << 16) | (Uint32{g} << 8) | b | amask_;
  }
  Uint32* row(int y) const {
    return reinterpret_cast<Uint32*>(pixels_ + static_cast<size_t>(y) * pitch_);
  }
  /// Rectangles (already clipped to the surface) in one colour: copied when its alpha is 255
  /// and `blend` is off, else blended.
  void fill(const SDL_Rect* rects, size_t count, SDL_Color c, bool blend) const;
  /// n pixels from p in one colour.
  static void copy_span(Uint32* p, int n, Uint32 px);
  /// A translucent triangle blended exactly as SDL's software renderer blends one of its
  /// geometry triangles (RGB888 surfaces only): corners cut to whole pixels, pixels whose
  /// centres pass its edge tests with the top-left rule, each one's colour the integer
  /// barycentric mix of the corners', blended as d * (255 - a) / 256 + c * a / 256 (each
  /// term truncated; alpha 0 leaves the pixel, 255 replaces its colour). `clip` lies inside
  /// the surface.
  void blend_triangle(const SDL_Vertex* v, const SDL_Rect& clip) const;
  bool blends_triangles() const { return bound() && amask_ == 0; }
  /// n opaque pixels from p whose red, green and blue step across in 16.16 fixed point: the
  /// first pixel's are q[0..2], each next one adds dq; each is clamped to 0..255.
  void shade_span(Uint32* p, int n, const int32_t q[3], const int32_t dq[3]) const;

 private:
  /// n pixels from p: d * keep / 255 + src in each channel.
  void blend_span(Uint32* p, int n, Uint32 src, Uint32 keep) const;

  Uint8* pixels_ = nullptr;
  int pitch_ = 0;
  Uint32 amask_ = 0;
};

}  // namespace eng
