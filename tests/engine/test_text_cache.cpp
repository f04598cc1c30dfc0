// The text cache: rendered labels are kept between frames within a budget of pixels; a text
// that grows on screen, a new texture every frame, does not pile up, and a screen with more
// text than the budget keeps every label it shows.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "render_fonts.h"
#include "render_text_cache.h"

namespace {

class TextCacheTest : public ::testing::Test {
 protected:
  static constexpr size_t kBudget = size_t{1} << 20;
  void SetUp() override {
    target = SDL_CreateRGBSurfaceWithFormat(0, 640, 360, 32, SDL_PIXELFORMAT_RGB888);
    ASSERT_NE(target, nullptr);
    sdl = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(sdl, nullptr);
  }
  void TearDown() override {
    cache.reset();
    if (sdl) SDL_DestroyRenderer(sdl);
    if (target) SDL_FreeSurface(target);
  }
  SDL_Surface* target = nullptr;
  SDL_Renderer* sdl = nullptr;
  eng::FontLibrary fonts;
  std::unique_ptr<eng::TextCache> cache;
};

TEST_F(TextCacheTest, GrowingTextStaysInItsBudgetAndABusyFrameKeepsEveryLabel) {
  cache = std::make_unique<eng::TextCache>(sdl, fonts, 384, kBudget);
  // The start countdown: "3" from 40 to 200 pixels, one size a frame, beside a steady label.
  const eng::TextCache::Entry* steady = nullptr;
  size_t most = 0;
  for (int px = 40; px <= 200; px += 2) {
    cache->next_frame();
    steady = cache->get("LEVEL 7", 24, true, eng::TextAlign::center);
    const eng::TextCache::Entry* big = cache->get("3", px, true, eng::TextAlign::center);
    ASSERT_NE(big, nullptr);
    ASSERT_NE(steady, nullptr);
    most = std::max(most, cache->bytes());
  }
  const size_t last = static_cast<size_t>(steady->w) * steady->h * 4;
  EXPECT_LE(most, kBudget + 200 * 200 * 4) << "at most one texture over the budget";
  EXPECT_EQ(cache->get("LEVEL 7", 24, true, eng::TextAlign::center), steady)
      << "the label used every frame is kept";
  EXPECT_GT(last, 0u);

  // A frame of ten labels larger than the budget all told: none is dropped while it shows,
  // and the next frame showing them again finds them all.
  cache->next_frame();
  const eng::TextCache::Entry* shown[10];
  for (int i = 0; i < 10; ++i)
    shown[i] = cache->get("BEST " + std::to_string(i), 120, true, eng::TextAlign::left);
  EXPECT_GT(cache->bytes(), kBudget);
  const size_t held = cache->size();
  cache->next_frame();
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(cache->get("BEST " + std::to_string(i), 120, true, eng::TextAlign::left), shown[i]);
  EXPECT_EQ(cache->size(), held);
  // Once the screen changes, the old labels give way to the budget again.
  cache->next_frame();
  cache->get("NEW", 24, false, eng::TextAlign::left);
  EXPECT_LE(cache->bytes(), kBudget);
}

}  // namespace
