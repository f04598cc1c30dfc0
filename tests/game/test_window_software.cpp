// The window without a GPU: SDL's software renderer over the window's own framebuffer, with
// the painter filling shapes itself as it does off-screen. A real race frame as the window
// shows it must be the frame the off-screen picture draws, and stay so after a resize makes
// the window's surface anew. A real window: skipped without a display; ctest runs it under
// Xvfb.
#include <SDL.h>
#include <SDL_image.h>
#include <engine/render.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

#include "race_scene_fixture.h"

namespace {

struct Difference {
  int pixels = 0;   // pixels further apart than the tolerance in some channel
  int largest = 0;  // the largest channel difference
};

/// Compares two surfaces of one size, whatever their 32-bit formats.
Difference compare(SDL_Surface* a, SDL_Surface* b, int tolerance) {
  Difference d;
  SDL_Surface* p = SDL_ConvertSurfaceFormat(a, SDL_PIXELFORMAT_RGB888, 0);
  SDL_Surface* q = SDL_ConvertSurfaceFormat(b, SDL_PIXELFORMAT_RGB888, 0);
  for (int y = 0; y < p->h; ++y) {
    const auto* rp = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(p->pixels) +
                                                     static_cast<size_t>(y) * p->pitch);
    const auto* rq = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(q->pixels) +
                                                     static_cast<size_t>(y) * q->pitch);
    for (int x = 0; x < p->w; ++x) {
      int worst = 0;
      for (int shift : {0, 8, 16})
        worst = std::max(worst, std::abs(static_cast<int>((rp[x] >> shift) & 255) -
                                         static_cast<int>((rq[x] >> shift) & 255)));
      d.largest = std::max(d.largest, worst);
      d.pixels += worst > tolerance;
    }
  }
  SDL_FreeSurface(p);
  SDL_FreeSurface(q);
  return d;
}

/// The first GL or DRI library this process has loaded, or "" (none, or not Linux).
std::string loaded_gl_library() {
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);)
    for (const char* name : {"libGL", "libEGL", "_dri.so", "libgallium"})
      if (line.find(name) != std::string::npos) return line.substr(line.rfind(' ') + 1);
  return "";
}

class SoftwareWindow : public RaceSceneTest {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    AdsManager::adsOffForRun = true;
    eng::log_set_quiet(true);
    eng::prefs().open_memory();
    eng::EngineOptions o;
    o.headless = false;
    o.seed = 1;
    o.seeded = true;
    o.vsync = false;
    o.frame_cap = 0;  // every frame drawn
    o.renderer = eng::WindowRenderer::software;
    eng::Engine::get().init(o);
    register_game_scenes();
    renderer = eng::Renderer::get();
    if (!renderer || !renderer->window()) GTEST_SKIP() << "no window";
  }

  /// What the window shows against the off-screen picture of the same frame, and the
  /// window's screenshot against both.
  void expect_window_like_offscreen(const std::string& name) {
    SDL_Surface* shown = SDL_GetWindowSurface(renderer->window());
    ASSERT_NE(shown, nullptr);
    const eng::Vec2 size = renderer->screen_size();
    ASSERT_EQ(shown->w, static_cast<int>(size.x)) << name;
    ASSERT_EQ(shown->h, static_cast<int>(size.y)) << name;
    SDL_Surface* window = SDL_DuplicateSurface(shown);
    const std::string path = ::testing::TempDir() + "software_window_" + name + ".png";
    ASSERT_TRUE(renderer->screenshot(path));
    renderer->finish_writes();
    SDL_Surface* shot = IMG_Load(path.c_str());
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    SDL_Surface* offscreen = renderer->render_offscreen();
    ASSERT_NE(offscreen, nullptr);
    ASSERT_EQ(offscreen->w, window->w);
    ASSERT_EQ(offscreen->h, window->h);
    // One frame, one painter's code, the same fillers: nothing should differ but a rounding.
    const Difference shown_off = compare(window, offscreen, 2);
    EXPECT_LT(shown_off.pixels, window->w * window->h / 1000)
        << name << ": by up to " << shown_off.largest;
    const Difference shot_shown = compare(shot, window, 0);
    EXPECT_EQ(shot_shown.pixels, 0) << name << ": by up to " << shot_shown.largest;
    SDL_FreeSurface(shot);
    SDL_FreeSurface(window);
  }

  eng::Renderer* renderer = nullptr;
};

TEST_F(SoftwareWindow, DrawsARaceFrameLikeTheOffscreenPictureAlsoAfterAResize) {
  EXPECT_TRUE(renderer->software_window());
  EXPECT_EQ(renderer->window_renderer(), "software");
  EXPECT_EQ(renderer->window_pictures(), 0u) << "no textures: the shapes are filled directly";
  pref_keys::GameHelp.set(1);  // straight to the countdown, no help panel over the race
  open_race(6, 7, 3);
  run_countdown();
  run_game(2.0);
  expect_window_like_offscreen("race");
  // Showing the window's framebuffer through a GL texture would load the driver this path
  // exists to avoid (its start-up time and its memory).
  EXPECT_EQ(loaded_gl_library(), "");
  renderer->set_window_size(960, 540);
  frames(3);  // the resize reaches SDL, the surface is made anew and drawn
  EXPECT_EQ(renderer->screen_size().x, 960);
  EXPECT_EQ(renderer->screen_size().y, 540);
  expect_window_like_offscreen("resized");
}

}  // namespace
