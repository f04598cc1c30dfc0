// Labels copied into a surface by the painter itself look as SDL's software renderer makes
// them: each label's coverage, tinted, stretched and clipped, against SDL copying the label's
// own texture with the same colour and alpha mod, on surfaces with and without alpha.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/render.h"
#include "render_blit.h"
#include "render_fonts.h"
#include "render_item.h"
#include "render_painter.h"
#include "render_text_cache.h"

namespace {

constexpr int kW = 320, kH = 120;

Uint32* row(SDL_Surface* s, int y) {
  return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) +
                                   static_cast<size_t>(y) * s->pitch);
}

// Stripes and steps of every shade beneath the label, so each blend is tried on many colours.
void paint_background(SDL_Surface* s) {
  const bool alpha = s->format->Amask != 0;
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) {
      const Uint32 r = (x * 7 + y) & 255, g = (x ^ (y * 3)) & 255, b = (y * 5 + x / 3) & 255;
      row(s, y)[x] = (alpha ? ((x + y * 11) & 255) << 24 : 0) | (r << 16) | (g << 8) | b;
    }
}

struct Difference {
  int most = 0;     // largest difference of one channel
  long pixels = 0;  // pixels with any difference
};

// Colour channels, and alpha where the surfaces have it.
Difference compare(SDL_Surface* a, SDL_Surface* b) {
  const int channels = a->format->Amask ? 4 : 3;
  Difference d;
  for (int y = 0; y < a->h; ++y)
    for (int x = 0; x < a->w; ++x) {
      int most = 0;
      for (int c = 0; c < channels; ++c)
        most = std::max(most, std::abs(static_cast<int>((row(a, y)[x] >> (8 * c)) & 255) -
                                       static_cast<int>((row(b, y)[x] >> (8 * c)) & 255)));
      d.most = std::max(d.most, most);
      if (most) ++d.pixels;
    }
  return d;
}

class RenderBlitTest : public ::testing::Test {
 protected:
  // Two targets of one format: SDL's software renderer copies textures into `sdl_side`, the
  // painter's own copy writes `own_side`.
  void make(Uint32 format) {
    release();
    sdl_side = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, format);
    own_side = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, format);
    ASSERT_NE(sdl_side, nullptr);
    ASSERT_NE(own_side, nullptr);
    sdl = SDL_CreateSoftwareRenderer(sdl_side);
    own_sdl = SDL_CreateSoftwareRenderer(own_side);
    ASSERT_NE(sdl, nullptr);
    ASSERT_NE(own_sdl, nullptr);
  }
  void release() {
    if (sdl) SDL_DestroyRenderer(sdl);
    if (own_sdl) SDL_DestroyRenderer(own_sdl);
    SDL_FreeSurface(sdl_side);
    SDL_FreeSurface(own_side);
    sdl = own_sdl = nullptr;
    sdl_side = own_side = nullptr;
  }
  void TearDown() override { release(); }

  SDL_Surface* sdl_side = nullptr;
  SDL_Surface* own_side = nullptr;
  SDL_Renderer* sdl = nullptr;
  SDL_Renderer* own_sdl = nullptr;
  eng::FontLibrary fonts;
};

TEST_F(RenderBlitTest, ALabelsCoverageCopiesLikeSDLCopyingItsTexture) {
  struct Case {
    const char* name;
    SDL_Color tint;
    float x, y, scale;
    SDL_Rect clip;  // w 0: none
  };
  const Case cases[] = {
      {"plain white", {255, 255, 255, 255}, 20, 30, 1, {0, 0, 0, 0}},
      {"white, half alpha", {255, 255, 255, 128}, 20, 30, 1, {0, 0, 0, 0}},
      {"coloured", {250, 180, 20, 255}, 21, 29, 1, {0, 0, 0, 0}},
      {"coloured, faint", {40, 90, 200, 56}, 19, 31, 1, {0, 0, 0, 0}},
      {"black shadow", {0, 0, 0, 153}, 22, 32, 1, {0, 0, 0, 0}},
      {"alpha zero", {255, 0, 0, 0}, 20, 30, 1, {0, 0, 0, 0}},
      {"off the left and top", {255, 255, 255, 255}, -37, -9, 1, {0, 0, 0, 0}},
      {"off the right and bottom", {200, 60, 60, 200}, 250, 95, 1, {0, 0, 0, 0}},
      {"clipped", {255, 255, 255, 255}, 20, 30, 1, {60, 40, 100, 20}},
      {"clipped, tinted", {90, 250, 120, 230}, 20, 30, 1, {0, 45, 140, 60}},
      {"clip missing the label", {255, 255, 255, 255}, 20, 30, 1, {300, 0, 20, 20}},
      {"a hair smaller, between pixels", {255, 255, 255, 255}, 20.6f, 30.4f, 0.9987f, {0, 0, 0, 0}},
      {"a hair larger, tinted", {255, 220, 60, 128}, 20.2f, 29.7f, 1.0035f, {0, 0, 0, 0}},
      {"half size", {255, 255, 255, 255}, 40, 40, 0.5f, {0, 0, 0, 0}},
      {"half again, off the edge, clipped", {10, 200, 250, 180}, -15.5f, 10, 1.5f, {0, 0, 200, 90}},
  };
  for (Uint32 format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888}) {
    make(format);
    // What SDL was given before: the label's own texture. The painter's side: its coverage.
    eng::TextCache textures(sdl, fonts);
    eng::TextCache coverage(own_sdl, fonts);
    coverage.keep_coverage(true);
    const eng::TextCache::Entry* tex = textures.get("Dirtline 42!", 40, true, eng::TextAlign::left);
    const eng::TextCache::Entry* cov = coverage.get("Dirtline 42!", 40, true, eng::TextAlign::left);
    ASSERT_NE(tex, nullptr);
    ASSERT_NE(cov, nullptr);
    ASSERT_EQ(cov->w, tex->w);
    ASSERT_EQ(cov->h, tex->h);
    ASSERT_EQ(cov->texture, nullptr) << "no texture until SDL must copy the label";
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (format == SDL_PIXELFORMAT_RGB888 ? ", RGB" : ", ARGB"));
      paint_background(sdl_side);
      paint_background(own_side);
      const float w = static_cast<float>(tex->w) * c.scale,
                  h = static_cast<float>(tex->h) * c.scale;
      const SDL_Rect whole{0, 0, kW, kH};
      const SDL_Rect clip = c.clip.w > 0 ? c.clip : whole;
      SDL_RenderSetClipRect(sdl, c.clip.w > 0 ? &c.clip : nullptr);
      SDL_SetTextureColorMod(tex->texture, c.tint.r, c.tint.g, c.tint.b);
      SDL_SetTextureAlphaMod(tex->texture, c.tint.a);
      const SDL_FRect dst{c.x, c.y, w, h};
      SDL_RenderCopyF(sdl, tex->texture, nullptr, &dst);
      SDL_RenderFlush(sdl);

      const int iw = static_cast<int>(w), ih = static_cast<int>(h);
      const uint8_t* pixels =
          iw == cov->w && ih == cov->h ? cov->coverage.data() : coverage.stretched(*cov, iw, ih);
      ASSERT_NE(pixels, nullptr);
      eng::blit_coverage(own_side, clip, static_cast<int>(c.x), static_cast<int>(c.y),
                         {pixels, iw, ih}, c.tint);
      // SDL's tinted copy is one plain C loop, matched exactly; its plain copy may take a
      // vector path of the processor, matched within a shade.
      const bool plain = c.tint.r == 255 && c.tint.g == 255 && c.tint.b == 255 && c.tint.a == 255;
      const Difference d = compare(sdl_side, own_side);
      EXPECT_LE(d.most, plain ? 1 : 0) << d.pixels << " pixels differ";
    }
    // SDL copies the label after all (a surface it cannot write): a texture from the coverage
    // looks like the label's own.
    SCOPED_TRACE("texture made from coverage");
    paint_background(sdl_side);
    paint_background(own_side);
    SDL_Texture* made = coverage.texture(*cov);
    ASSERT_NE(made, nullptr);
    for (auto [renderer, texture] : {std::pair{sdl, tex->texture}, std::pair{own_sdl, made}}) {
      SDL_RenderSetClipRect(renderer, nullptr);
      SDL_SetTextureColorMod(texture, 250, 120, 30);
      SDL_SetTextureAlphaMod(texture, 200);
      const SDL_FRect dst{10.5f, 20, static_cast<float>(tex->w) * 1.2f, static_cast<float>(tex->h)};
      SDL_RenderCopyF(renderer, texture, nullptr, &dst);
      SDL_RenderFlush(renderer);
    }
    EXPECT_EQ(compare(sdl_side, own_side).most, 0);
  }
}

// The painter's hook: a screen list of labels (aligned, faint, fractional sizes, one off the
// screen) drawn by a painter copying them itself and by one handing them to SDL.
TEST_F(RenderBlitTest, APainterWithATargetDrawsItsLabelsLikeSDL) {
  make(SDL_PIXELFORMAT_RGB888);
  eng::RenderSettings settings;
  eng::DrawList list;
  list.reset_for(nullptr, {kW, kH}, &settings);
  list.quad({0, 0, 0}, {kW, 0, 0}, {kW, kH, 0}, {0, kH, 0}, eng::Color(0.2f, 0.3f, 0.5f, 1));
  list.text({20, 20, 0}, "LEVEL 7", 22, eng::Color(1, 1, 1, 1), eng::TextAlign::left, true);
  list.text({160, 50, 0}, "DIRTLINE", 48.8f, eng::Color(0, 0, 0, 0.6f), eng::TextAlign::center,
            true);
  list.text({158, 48, 0}, "DIRTLINE", 48.8f, eng::Color(1, 0.8f, 0.1f, 1), eng::TextAlign::center,
            true);
  list.text({310, 100, 0}, "1 . Test Rider", 15, eng::Color(1, 1, 1, 0.5f), eng::TextAlign::right);
  list.text({300, 110, 0}, "off the edge", 31.9f, eng::Color(0.4f, 1, 0.4f, 1),
            eng::TextAlign::left);
  list.finish();
  eng::RenderFrame frame;
  frame.screen = &list;
  frame.screen_rect = {0, 0, kW, kH};
  eng::FramePainter through_sdl(sdl, fonts);
  eng::FramePainter own(own_sdl, fonts);
  own.set_target(own_side);
  ASSERT_TRUE(own.texts().keeps_coverage());
  through_sdl.paint(frame);
  own.paint(frame);
  SDL_RenderFlush(sdl);
  SDL_RenderFlush(own_sdl);
  const Difference d = compare(sdl_side, own_side);
  EXPECT_LE(d.most, 1) << d.pixels << " pixels differ";
  EXPECT_FALSE(through_sdl.texts().keeps_coverage());
}

// A label kept as coverage holds a byte a pixel, its stretched copy one more a pixel of its
// size (the last size only), and a texture only once SDL had to copy it.
TEST_F(RenderBlitTest, ALabelKeptAsCoverageCountsWhatItHolds) {
  make(SDL_PIXELFORMAT_RGB888);
  eng::TextCache cache(own_sdl, fonts);
  cache.keep_coverage(true);
  const eng::TextCache::Entry* e = cache.get("TIMES", 30, true, eng::TextAlign::center);
  ASSERT_NE(e, nullptr);
  const size_t w = static_cast<size_t>(e->w), h = static_cast<size_t>(e->h);
  EXPECT_EQ(cache.bytes(), w * h);
  ASSERT_NE(cache.stretched(*e, e->w / 2, e->h / 2), nullptr);
  ASSERT_NE(cache.stretched(*e, e->w + 3, e->h + 1), nullptr);
  EXPECT_EQ(cache.bytes(), w * h + (w + 3) * (h + 1));
  ASSERT_NE(cache.texture(*e), nullptr);
  EXPECT_EQ(cache.bytes(), w * h * 5 + (w + 3) * (h + 1));
  cache.keep_coverage(false);
  EXPECT_EQ(cache.size(), 0u);
  EXPECT_EQ(cache.bytes(), 0u);
}

}  // namespace
