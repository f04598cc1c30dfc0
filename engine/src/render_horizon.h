#pragma once
// Horizon: per pixel column, the row from which everything below is already hidden behind
// nearer opaque shapes of the same camera. The side view stacks wide silhouettes (terrain in
// front of hills in front of mountains, all reaching the bottom of the screen); walking a
// list front to back and cutting each far shape at the horizon saves most of the fill, which
// is what a CPU rasterizer such as Mesa's llvmpipe spends its time on.
#include <SDL.h>

#include <vector>

namespace eng {

/// A piece with vertical sides at xa < xb: top edge from ta to tb, bottom from ba to bb
/// (pixels, y down).
struct Trapezoid {
  float xa, xb, ta, tb, ba, bb;
};

class Horizon {
 public:
  /// Nothing covered yet in this viewport.
  void reset(const SDL_Rect& viewport);
  /// Appends what of a far piece is not surely hidden to `out`: nothing when all of it is (or
  /// it covers no pixel centre), else up to two pieces above the lowest horizon row over its
  /// columns.
  void clip(const Trapezoid& t, std::vector<Trapezoid>& out) const;
  /// Records an opaque piece drawn over everything farther; it counts where it reaches down
  /// to what is already covered (or the bottom of the viewport).
  struct Covered {
    bool grew = false;  // some column is covered further up now
    bool gaps = false;  // some column was left out (a gap below the piece there)
  };
  Covered cover(const Trapezoid& t);
  /// The first row hidden in every column of [x0, x1) (the viewport bottom when none is).
  float covered_from(int x0, int x1) const;

 private:
  /// The columns whose pixel centres lie in [xa, xb), as indices into h_.
  bool columns(float xa, float xb, int& c0, int& c1) const;
  int left_ = 0;
  float bottom_ = 0;
  std::vector<float> h_;  // per column: pixel centres at or below this row are covered
};

}  // namespace eng
