#include "render_span_filler.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace eng {

void SpanFiller::fill(std::span<const SDL_Vertex> outline, const SDL_Rect& clip,
                      std::vector<SDL_Rect>& rects) {
  edges_.clear();
  const int cy0 = clip.y, cy1 = clip.y + clip.h, cx0 = clip.x, cx1 = clip.x + clip.w;
  const size_t n = outline.size();
  int last_row = INT_MIN;
  for (size_t i = 0; i < n; ++i) {
    SDL_FPoint a = outline[i].position, b = outline[(i + 1) % n].position;
    if (a.y == b.y) continue;
    if (a.y > b.y) std::swap(a, b);
    // Row r is covered where its centre r + 0.5 lies in [a.y, b.y).
    int r0 = std::max(ceil_int(a.y - 0.5f), cy0);
    int r1 = std::min(ceil_int(b.y - 0.5f), cy1);
    if (r0 >= r1) continue;
    edges_.push_back({r0, r1, a.x, a.y, (b.x - a.x) / (b.y - a.y)});
    last_row = std::max(last_row, r1);
  }
  if (edges_.size() < 2) return;
  std::sort(edges_.begin(), edges_.end(), [](const Edge& a, const Edge& b) { return a.r0 < b.r0; });

  active_.clear();
  size_t next = 0;
  size_t prev_first = 0, prev_count = 0;
  int prev_row = INT_MIN;
  // The active edges change only at rows where one starts or ends; between them they are
  // kept in the order of their crossings, so each row's sort finds them (nearly) in order.
  int change = INT_MIN;
  for (int row = edges_[0].r0; row < last_row; ++row) {
    if (row >= change) {
      while (next < edges_.size() && edges_[next].r0 <= row)
        active_.push_back(static_cast<int>(next++));
      std::erase_if(active_, [&](int k) { return edges_[k].r1 <= row; });
      change = next < edges_.size() ? edges_[next].r0 : INT_MAX;
      for (int k : active_) change = std::min(change, edges_[k].r1);
    }
    if (active_.empty()) {
      if (next >= edges_.size()) break;
      row = edges_[next].r0 - 1;  // skip the empty rows
      continue;
    }
    const float yc = static_cast<float>(row) + 0.5f;
    xs_.resize(active_.size());
    for (size_t i = 0; i < active_.size(); ++i) {
      const Edge& e = edges_[active_[i]];
      xs_[i] = e.ax + (yc - e.ay) * e.dxdy;
    }
    // Insertion sort, the edges moving with their crossings.
    for (size_t i = 1; i < xs_.size(); ++i) {
      const float x = xs_[i];
      const int k = active_[i];
      size_t j = i;
      for (; j > 0 && xs_[j - 1] > x; --j) {
        xs_[j] = xs_[j - 1];
        active_[j] = active_[j - 1];
      }
      xs_[j] = x;
      active_[j] = k;
    }
    const size_t first = rects.size();
    for (size_t k = 0; k + 1 < xs_.size(); k += 2) {
      int x0 = std::max(ceil_int(xs_[k] - 0.5f), cx0);
      int x1 = std::min(ceil_int(xs_[k + 1] - 0.5f), cx1);
      if (x1 > x0) rects.push_back({x0, row, x1 - x0, 1});
    }
    const size_t count = rects.size() - first;
    bool same = prev_row == row - 1 && count == prev_count && count > 0;
    for (size_t k = 0; same && k < count; ++k)
      same = rects[first + k].x == rects[prev_first + k].x &&
             rects[first + k].w == rects[prev_first + k].w;
    if (same) {
      rects.resize(first);
      for (size_t k = 0; k < count; ++k) ++rects[prev_first + k].h;
    } else {
      prev_first = first;
      prev_count = count;
    }
    prev_row = row;
  }
}

}  // namespace eng
