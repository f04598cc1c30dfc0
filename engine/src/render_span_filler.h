#pragma once
// SpanFiller: scan conversion of an outline into one-row rectangles (even-odd rule, pixels
// whose centre is inside), for software targets. SDL's software renderer fills a rectangle
// about twenty times faster than a triangle of the same area, because its triangle filler
// tests every pixel of the bounding box.
#include <SDL.h>

#include <span>
#include <vector>

namespace eng {

/// The smallest whole number at or above v: static_cast<int>(std::ceil(v)) for every v an
/// int holds, without the library call (the fillers take two for every row of a shape).
inline int ceil_int(float v) {
  const int t = static_cast<int>(v);  // toward zero
  return t + (static_cast<float>(t) < v ? 1 : 0);
}

class SpanFiller {
 public:
  /// Appends the rows the outline covers inside `clip` to `rects`. A row with the same spans
  /// as the row above makes those rectangles taller instead (a rectangle is one rect).
  void fill(std::span<const SDL_Vertex> outline, const SDL_Rect& clip,
            std::vector<SDL_Rect>& rects);

 private:
  struct Edge {
    int r0, r1;  // rows [r0, r1) whose centres the edge spans
    float ax, ay, dxdy;
  };
  std::vector<Edge> edges_;
  std::vector<int> active_;
  std::vector<float> xs_;
};

}  // namespace eng
