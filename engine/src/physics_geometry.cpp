/*
 * Filters point lists and tests, wraps or splits polygons, mostly by the sign of one cross product
 * over three points. Those signs are compared with exact zero, so there is no tolerance for nearly
 * flat corners. triangulate() relies on is_simple() to refuse crossing outlines and on the signed
 * area to fix the winding before it cuts; is_convex() finishes with is_simple() too. No state is
 * kept between calls.
 */
#include "physics_geometry.h"

#include <algorithm>
#include <cmath>

namespace eng::physics_detail {

namespace {

// Positive when o, a, b turn left, zero when they are in line: (0,0), (1,0), (0,1) gives 1, twice
// the triangle's area.
float cross3(Vec2 o, Vec2 a, Vec2 b) { return Vec2::cross(a - o, b - o); }

bool segments_cross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  // Both segments must have their ends strictly on opposite sides of the other, so touching ends
  // and overlapping collinear segments give a zero and do not count.
  float d1 = cross3(c, d, a), d2 = cross3(c, d, b);
  float d3 = cross3(a, b, c), d4 = cross3(a, b, d);
  return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

bool inside_triangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  // Counter-clockwise triangle; points on an edge count as inside, so ears stay clean.
  return cross3(a, b, p) >= 0 && cross3(b, c, p) >= 0 && cross3(c, a, p) >= 0;
}

}  // namespace

std::vector<Vec2> drop_near_duplicates(const std::vector<Vec2>& pts, float min_gap, bool closed) {
  std::vector<Vec2> out;
  out.reserve(pts.size());
  const float gap2 = min_gap * min_gap;
  for (Vec2 p : pts) {
    // A NaN would fail the distance test below and so be kept.
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
    // Measured from the last kept point, not the last input: with a gap of 1, x = 0, 0.6, 1.2
    // keeps 0 and 1.2.
    if (!out.empty() && (p - out.back()).sqr_length() <= gap2) continue;
    out.push_back(p);
  }
  while (closed && out.size() > 1 && (out.back() - out.front()).sqr_length() <= gap2)
    out.pop_back();
  return out;
}

float twice_signed_area(const std::vector<Vec2>& pts) {
  float a = 0;
  for (size_t i = 0, n = pts.size(); i < n; ++i) a += Vec2::cross(pts[i], pts[(i + 1) % n]);
  return a;
}

std::vector<Vec2> convex_hull(std::vector<Vec2> pts) {
  // Monotone chain.
  std::sort(pts.begin(), pts.end(),
            [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  pts.erase(std::unique(pts.begin(), pts.end()), pts.end());
  if (pts.size() < 3) return pts;
  // Each pass writes at most one entry per point, so twice the count is enough.
  std::vector<Vec2> hull(2 * pts.size());
  size_t k = 0;
  for (size_t i = 0; i < pts.size(); ++i) {
    while (k >= 2 && cross3(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
    hull[k++] = pts[i];
  }
  // The way back builds the upper side; t stops it from popping points of the finished lower side.
  for (size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
    while (k >= t && cross3(hull[k - 2], hull[k - 1], pts[i - 1]) <= 0) --k;
    hull[k++] = pts[i - 1];
  }
  // The way back ends on the starting point again, so that repeat is cut off.
  hull.resize(k - 1);
  return hull;
}

bool is_convex(const std::vector<Vec2>& pts) {
  const size_t n = pts.size();
  if (n < 3) return false;
  int sign = 0;
  for (size_t i = 0; i < n; ++i) {
    float c = cross3(pts[i], pts[(i + 1) % n], pts[(i + 2) % n]);
    if (c == 0) continue;
    int s = c > 0 ? 1 : -1;
    if (sign != 0 && s != sign) return false;
    sign = s;
  }
  // Turns of one sign can still wind round twice, as in a five-pointed star, hence the crossing
  // test. An outline with only flat corners has no sign and fails.
  return sign != 0 && is_simple(pts);
}

bool is_simple(const std::vector<Vec2>& pts) {
  const size_t n = pts.size();
  for (size_t i = 0; i < n; ++i) {
    for (size_t j = i + 2; j < n; ++j) {
      if (i == 0 && j == n - 1) continue;  // adjacent through the closing edge
      if (segments_cross(pts[i], pts[(i + 1) % n], pts[j], pts[(j + 1) % n])) return false;
    }
  }
  return true;
}

std::vector<std::vector<Vec2>> triangulate(std::vector<Vec2> pts) {
  std::vector<std::vector<Vec2>> tris;
  if (pts.size() < 3 || !is_simple(pts)) return tris;
  // The ear tests below take a left turn as convex, which holds only for counter-clockwise order.
  if (twice_signed_area(pts) < 0) std::reverse(pts.begin(), pts.end());
  std::vector<size_t> idx(pts.size());
  for (size_t i = 0; i < idx.size(); ++i) idx[i] = i;
  size_t guard = 0;
  // Every pass removes one index or returns, so the guard is only an upper bound.
  while (idx.size() > 3 && guard++ < pts.size() * pts.size()) {
    bool cut = false;
    for (size_t i = 0; i < idx.size(); ++i) {
      size_t ip = idx[(i + idx.size() - 1) % idx.size()], ic = idx[i],
             in = idx[(i + 1) % idx.size()];
      Vec2 a = pts[ip], b = pts[ic], c = pts[in];
      if (cross3(a, b, c) <= 0) continue;  // reflex or flat corner
      bool blocked = false;
      for (size_t k : idx) {
        if (k == ip || k == ic || k == in) continue;
        if (inside_triangle(pts[k], a, b, c)) {
          blocked = true;
          break;
        }
      }
      if (blocked) continue;
      tris.push_back({a, b, c});
      idx.erase(idx.begin() + static_cast<long>(i));
      cut = true;
      break;
    }
    if (!cut) {
      // Only flat corners are left: drop one and go on.
      bool dropped = false;
      for (size_t i = 0; i < idx.size(); ++i) {
        Vec2 a = pts[idx[(i + idx.size() - 1) % idx.size()]], b = pts[idx[i]],
             c = pts[idx[(i + 1) % idx.size()]];
        if (cross3(a, b, c) == 0) {
          idx.erase(idx.begin() + static_cast<long>(i));
          dropped = true;
          break;
        }
      }
      // Gives up with an empty result, dropping the triangles already cut, so callers never get
      // part of a shape.
      if (!dropped) return {};
    }
  }
  if (idx.size() == 3 && cross3(pts[idx[0]], pts[idx[1]], pts[idx[2]]) > 0)
    tris.push_back({pts[idx[0]], pts[idx[1]], pts[idx[2]]});
  return tris;
}

}  // namespace eng::physics_detail
