#include "render_horizon.h"

#include <algorithm>
#include <cmath>

namespace eng {

void Horizon::reset(const SDL_Rect& viewport) {
  left_ = viewport.x;
  bottom_ = static_cast<float>(viewport.y + viewport.h);
  h_.assign(static_cast<size_t>(std::max(viewport.w, 0)), bottom_);
}

bool Horizon::columns(float xa, float xb, int& c0, int& c1) const {
  c0 = std::max(static_cast<int>(std::ceil(xa - 0.5f)) - left_, 0);
  c1 = std::min(static_cast<int>(std::ceil(xb - 0.5f)) - left_, static_cast<int>(h_.size()));
  return c0 < c1;
}

float Horizon::covered_from(int x0, int x1) const {
  float y = 0;
  bool any = false;
  for (int c = std::max(x0 - left_, 0); c < std::min(x1 - left_, static_cast<int>(h_.size()));
       ++c) {
    y = std::max(y, h_[c]);
    any = true;
  }
  return any ? y : bottom_;
}

bool Horizon::clip(Trapezoid& t) const {
  int c0, c1;
  if (!columns(t.xa, t.xb, c0, c1)) return false;
  float y = h_[c0];
  for (int c = c0 + 1; c < c1; ++c) y = std::max(y, h_[c]);
  if (y >= bottom_) return true;  // some column is open all the way down
  if (std::min(t.ta, t.tb) >= y) return false;
  // Cut the bottom flat at y when that leaves a proper trapezoid.
  if (y >= std::max(t.ta, t.tb) && t.ba > y && t.bb > y) t.ba = t.bb = y;
  return true;
}

void Horizon::cover(const Trapezoid& t) {
  int c0, c1;
  if (!columns(t.xa, t.xb, c0, c1)) return;
  const float w = t.xb - t.xa;
  for (int c = c0; c < c1; ++c) {
    const float u = (static_cast<float>(c + left_) + 0.5f - t.xa) / w;
    const float bottom = t.ba + (t.bb - t.ba) * u;
    if (bottom < h_[c] - 0.25f) continue;  // a gap below this piece: not a cover
    const float top = t.ta + (t.tb - t.ta) * u;
    h_[c] = std::min(h_[c], top + 1.0f);  // a pixel of margin for rasterization rules
  }
}

}  // namespace eng
