#include "render_horizon.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// What is cut stays this far (pixels) below the covering edge, for the rasterizers' rounding.
constexpr float kMargin = 1.0f;
// A piece whose bottom is this close above a covered row still joins it (float noise on a
// shared edge).
constexpr float kTouch = 0.01f;
}  // namespace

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
  return any && y < bottom_ ? y + kMargin : bottom_;
}

void Horizon::clip(const Trapezoid& t, std::vector<Trapezoid>& out) const {
  int c0, c1;
  if (!columns(t.xa, t.xb, c0, c1)) return;
  float y = h_[c0];
  for (int c = c0 + 1; c < c1; ++c) y = std::max(y, h_[c]);
  if (y >= bottom_) {  // some column is open all the way down
    out.push_back(t);
    return;
  }
  y += kMargin;
  if (t.ta >= y && t.tb >= y) return;  // hidden entirely
  // The part whose top lies above y, between xl and xr.
  auto lerp = [](float a, float b, float u) { return a + (b - a) * u; };
  float ul = 0, ur = 1;
  if (t.ta >= y) ul = (t.ta - y) / (t.ta - t.tb);
  if (t.tb >= y) ur = (y - t.ta) / (t.tb - t.ta);
  Trapezoid p{lerp(t.xa, t.xb, ul), lerp(t.xa, t.xb, ur), lerp(t.ta, t.tb, ul),
              lerp(t.ta, t.tb, ur), lerp(t.ba, t.bb, ul), lerp(t.ba, t.bb, ur)};
  if (ul > 0) p.ta = y;
  if (ur < 1) p.tb = y;
  // Its bottom cut flat at y; where the bottom edge crosses y the piece splits in two.
  if ((p.ba > y) == (p.bb > y)) {
    if (p.ba > y) p.ba = p.bb = y;
    out.push_back(p);
    return;
  }
  const float u = (y - p.ba) / (p.bb - p.ba);
  const float xm = lerp(p.xa, p.xb, u), tm = lerp(p.ta, p.tb, u);
  out.push_back({p.xa, xm, p.ta, tm, std::min(p.ba, y), y});
  out.push_back({xm, p.xb, tm, p.tb, y, std::min(p.bb, y)});
}

Horizon::Covered Horizon::cover(const Trapezoid& t) {
  Covered out;
  int c0, c1;
  if (!columns(t.xa, t.xb, c0, c1)) return out;
  const float w = t.xb - t.xa;
  for (int c = c0; c < c1; ++c) {
    const float u = (static_cast<float>(c + left_) + 0.5f - t.xa) / w;
    const float bottom = t.ba + (t.bb - t.ba) * u;
    if (bottom < h_[c] - kTouch) {  // a gap below this piece: not a cover
      out.gaps = true;
      continue;
    }
    const float top = t.ta + (t.tb - t.ta) * u;
    if (top < h_[c]) {
      h_[c] = top;
      out.grew = true;
    }
  }
  return out;
}

}  // namespace eng
