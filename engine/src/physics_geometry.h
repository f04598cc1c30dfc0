#pragma once
// Plane geometry for building collision shapes: cleaning point lists, convex hulls and
// cutting simple polygons into triangles.
#include <vector>

#include "engine/math.h"

namespace eng::physics_detail {

/// Drops points closer than `min_gap` to the point before them (and, for a closed outline,
/// the last point when it repeats the first).
std::vector<Vec2> drop_near_duplicates(const std::vector<Vec2>& pts, float min_gap, bool closed);
/// Twice the signed area (> 0 for counter-clockwise).
float twice_signed_area(const std::vector<Vec2>& pts);
/// Convex hull, counter-clockwise, without collinear points. Fewer than 3 points when flat.
std::vector<Vec2> convex_hull(std::vector<Vec2> pts);
/// True when the outline is convex (either winding; collinear runs allowed).
bool is_convex(const std::vector<Vec2>& pts);
/// True when no two non-adjacent edges of the closed outline cross.
bool is_simple(const std::vector<Vec2>& pts);
/// Cuts a simple outline into counter-clockwise triangles (ear clipping). Empty on failure.
std::vector<std::vector<Vec2>> triangulate(std::vector<Vec2> pts);

}  // namespace eng::physics_detail
