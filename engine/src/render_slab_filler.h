#pragma once
// SlabFiller: the even-odd fill of any simple outline as trapezoids between the x of its
// corners, for SDL_RenderGeometry. Unlike a fan it is right for concave outlines (a terrain
// profile). Runs of neighbouring trapezoids share one rectangle for the part they have in
// common, so only short pieces along the outline remain: a rasterizer that works in tiles
// (Mesa's llvmpipe) pays for every tile an edge crosses, and tall thin slabs or a fan's
// slivers cross thousands.
#include <SDL.h>

#include <span>
#include <vector>

#include "engine/math.h"
#include "render_horizon.h"

namespace eng {

class SlabFiller {
 public:
  /// Appends 4 corners per piece to `quads`, clockwise on screen (y down). With a horizon the
  /// pieces are cut where nearer shapes hide them; `covers` (if given) receives the pieces
  /// drawn, for an opaque outline to add to the horizon once its shape is done.
  void fill(std::span<const SDL_Vertex> outline, std::vector<Vec2>& quads,
            const Horizon* horizon = nullptr, std::vector<Trapezoid>* covers = nullptr);

 private:
  struct Edge {
    float x0, y0, x1, y1, slope;
  };
  struct Crossing {
    float ya, yb;
  };
  using Trap = Trapezoid;
  /// Neighbouring trapezoids of one crossing pair and the rectangle they all contain.
  struct Run {
    std::vector<Trap> traps;
    float top = 0, bottom = 0;  // the rectangle's rows
    float first_height = 0;
  };
  void extend(Run& run, const Trap& t, std::vector<Vec2>& quads);
  /// Horizon cut (split into narrow pieces first, so the cut follows the horizon), then run.
  void add(Run& run, const Trap& t, std::vector<Vec2>& quads);
  void flush(Run& run, std::vector<Vec2>& quads);

  std::vector<Edge> edges_;
  std::vector<float> xs_;
  std::vector<int> active_;
  std::vector<Crossing> crossings_;
  std::vector<Run> runs_;
  const Horizon* horizon_ = nullptr;
  std::vector<Trap>* covers_ = nullptr;
  std::vector<Trap> clipped_;
};

}  // namespace eng
