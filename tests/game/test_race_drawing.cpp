// Race drawing: the window's way of drawing a race frame (triangles, with whatever nearer
// opaque shapes hide cut away front to back) must look like the frame drawn whole. Both are
// drawn off-screen as triangles by the software renderer from one built frame.
#include <SDL.h>
#include <engine/render.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "race_scene_fixture.h"

namespace {

struct Difference {
  int pixels = 0;   // pixels further apart than the tolerance in some channel
  int inside = 0;   // such pixels whose four neighbours differ too (a region, not an edge)
  int largest = 0;  // the largest channel difference
};

/// Compares two RGB888 surfaces of one size.
Difference compare(const SDL_Surface* a, const SDL_Surface* b, int tolerance) {
  Difference d;
  std::vector<char> off(static_cast<size_t>(a->w) * a->h, 0);
  for (int y = 0; y < a->h; ++y) {
    const auto* ra = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(a->pixels) +
                                                     static_cast<size_t>(y) * a->pitch);
    const auto* rb = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(b->pixels) +
                                                     static_cast<size_t>(y) * b->pitch);
    for (int x = 0; x < a->w; ++x) {
      int worst = 0;
      for (int shift : {0, 8, 16})
        worst = std::max(worst, std::abs(static_cast<int>((ra[x] >> shift) & 255) -
                                         static_cast<int>((rb[x] >> shift) & 255)));
      d.largest = std::max(d.largest, worst);
      if (worst > tolerance) {
        ++d.pixels;
        off[static_cast<size_t>(y) * a->w + x] = 1;
      }
    }
  }
  auto at = [&](int x, int y) { return off[static_cast<size_t>(y) * a->w + x] != 0; };
  for (int y = 1; y + 1 < a->h; ++y)
    for (int x = 1; x + 1 < a->w; ++x)
      if (at(x, y) && at(x - 1, y) && at(x + 1, y) && at(x, y - 1) && at(x, y + 1)) ++d.inside;
  return d;
}

class RaceDrawing : public RaceSceneTest, public ::testing::WithParamInterface<int> {};

TEST_P(RaceDrawing, CutFrameLooksLikeTheWholeFrame) {
  pref_keys::GameHelp.set(1);  // straight to the countdown, no help panel over the race
  open_race(6, GetParam(), 3);
  run_countdown();
  run_game(3.0);
  eng::Renderer* r = eng::Renderer::get();
  ASSERT_NE(r, nullptr);
  r->set_offscreen_spans(false);
  r->set_offscreen_cuts(false);
  SDL_Surface* shot = r->render_offscreen();
  ASSERT_NE(shot, nullptr);
  SDL_Surface* whole = SDL_DuplicateSurface(shot);
  r->set_offscreen_cuts(true);
  SDL_Surface* cut = r->render_offscreen();
  r->set_offscreen_spans(true);
  ASSERT_NE(cut, nullptr);
  // Cut pieces get their colours at new corners, a step of rounding off, and the software
  // renderer's whole-pixel corners move a cut piece's edge by a pixel here and there; a hole
  // cut into something visible would differ over a whole region.
  const Difference d = compare(whole, cut, 4);
  SDL_FreeSurface(whole);
  EXPECT_LT(d.inside, 50) << d.pixels << " pixels differ, by up to " << d.largest;
  EXPECT_LT(d.pixels, cut->w * cut->h / 200);
}

INSTANTIATE_TEST_SUITE_P(Levels, RaceDrawing, ::testing::Values(2, 7, 12));

}  // namespace
