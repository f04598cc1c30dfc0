/*
 * Clips, thins and tests polygon outlines held as vertex lists whose last corner joins the first.
 * Clipping works one plane at a time, each pass reading one list and writing another, and blends
 * position and colour where an edge crosses. Thinning and the convexity test look at x and y only.
 */
#include "render_polygon.h"

#include <algorithm>

namespace eng {

namespace {

// One Sutherland-Hodgman pass: keeps the side where dist(v) >= 0.
template <class Dist>
void clip_plane(const std::vector<ClipVertex>& in, std::vector<ClipVertex>& out, Dist dist) {
  // Cleared before `in` is read, so the two must be different vectors.
  out.clear();
  const size_t n = in.size();
  if (n == 0) return;
  for (size_t i = 0; i < n; ++i) {
    const ClipVertex& a = in[i];
    const ClipVertex& b = in[(i + 1) % n];
    float da = dist(a), db = dist(b);
    if (da >= 0) out.push_back(a);
    if ((da >= 0) != (db >= 0)) {
      // The signs differ here, so the divisor is never zero: distances 2 and -6 give t = 2 / 8 =
      // 0.25. A corner exactly on the plane counts as inside.
      float t = da / (da - db);
      out.push_back({Vec3::lerp(a.p, b.p, t), Color::lerp(a.c, b.c, t)});
    }
  }
}

}  // namespace

void clip_near(const std::vector<ClipVertex>& in, float near, std::vector<ClipVertex>& out) {
  clip_plane(in, out, [near](const ClipVertex& v) { return v.p.z - near; });
}

// Four passes swap the two lists back and forth, an even number, so the result ends in `pts`.
void clip_rect(std::vector<ClipVertex>& pts, const Rect& r, std::vector<ClipVertex>& scratch) {
  const float x1 = r.x + r.w, y1 = r.y + r.h;
  clip_plane(pts, scratch, [&](const ClipVertex& v) { return v.p.x - r.x; });
  clip_plane(scratch, pts, [&](const ClipVertex& v) { return x1 - v.p.x; });
  clip_plane(pts, scratch, [&](const ClipVertex& v) { return v.p.y - r.y; });
  clip_plane(scratch, pts, [&](const ClipVertex& v) { return y1 - v.p.y; });
}

void simplify_outline(std::vector<ClipVertex>& pts, float tolerance,
                      std::vector<ClipVertex>& scratch) {
  const size_t n = pts.size();
  if (n < 8) return;
  constexpr size_t kMaxSkip = 32;  // bounds the re-checks per kept corner
  const float tol2 = tolerance * tolerance;
  scratch.clear();
  scratch.push_back(pts[0]);
  size_t kept = 0;
  for (size_t j = 1; j + 1 < n; ++j) {
    // May corner j go? Then every corner after the last kept one, up to j, must lie near the
    // segment from the last kept corner to corner j + 1.
    const Vec2 a = pts[kept].p.xy(), b = pts[j + 1].p.xy();
    const Vec2 d = b - a;
    const float len2 = d.sqr_length();
    bool drop = j - kept < kMaxSkip && len2 > 0;
    for (size_t k = kept + 1; drop && k <= j; ++k) {
      const float cr = Vec2::cross(d, pts[k].p.xy() - a);
      const float t = Vec2::dot(pts[k].p.xy() - a, d);
      // The cross product is the distance from the line times the length of d, so squaring both
      // sides saves a root. With d = (10, 0), tolerance 0.5 and a corner 0.3 off, 9 <= 25 passes.
      // The bounds on t keep corners that reach past either end.
      drop = cr * cr <= tol2 * len2 && t >= 0 && t <= len2;
    }
    if (!drop) {
      scratch.push_back(pts[j]);
      kept = j;
    }
  }
  scratch.push_back(pts[n - 1]);
  if (scratch.size() < n) pts.swap(scratch);
}

bool is_convex(std::span<const ClipVertex> pts) {
  const size_t n = pts.size();
  if (n < 4) return true;
  int sign = 0;
  for (size_t i = 0; i < n; ++i) {
    Vec2 a = pts[i].p.xy(), b = pts[(i + 1) % n].p.xy(), c = pts[(i + 2) % n].p.xy();
    float cr = Vec2::cross(b - a, c - b);
    // Straight or repeated corners have no turn and must not fix or contradict the sign.
    if (cr == 0) continue;
    int s = cr > 0 ? 1 : -1;
    if (sign == 0)
      sign = s;
    else if (s != sign)
      return false;
  }
  return true;
}

}  // namespace eng
