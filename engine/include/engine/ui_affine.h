#pragma once
// A 2D affine map, used to carry UI element frames (canvas units, y up) to screen pixels
// (y down). Columns: (a, b) is the image of the x axis, (c, d) of the y axis, (tx, ty) the
// image of the origin.
#include <cmath>

#include "engine/math.h"

namespace eng {

struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  /// Maps a point.
  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  /// Maps a direction (no translation).
  Vec2 apply_vector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  /// This map after `o` (first o, then this).
  Affine2 operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  float determinant() const { return a * d - b * c; }
  /// The inverse map; a degenerate map (zero scale) inverts to the identity.
  Affine2 inverse() const {
    float det = determinant();
    if (std::fabs(det) < 1e-12f) return {};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  /// Length of the mapped y axis: how many pixels one unit of height becomes.
  float scale_y() const { return std::sqrt(c * c + d * d); }
  float scale_x() const { return std::sqrt(a * a + b * b); }

  static Affine2 translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  static Affine2 scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
  /// Counter-clockwise turn by `deg` degrees (in a y-up frame).
  static Affine2 rotate(float deg) {
    float cs = std::cos(deg * kDeg2Rad), sn = std::sin(deg * kDeg2Rad);
    return {cs, sn, -sn, cs, 0, 0};
  }
};

}  // namespace eng
