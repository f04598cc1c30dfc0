#pragma once
// Polygon helpers for the draw lists: clipping against the near plane and the viewport.
#include <span>
#include <vector>

#include "engine/math.h"
#include "engine/render.h"

namespace eng {

struct ClipVertex {
  Vec3 p;
  Color c;
};

/// Keeps the part of an outline in front of the near plane (view z >= near). Works for
/// non-convex outlines too: the cut leaves seams that the even-odd fill ignores.
void clip_near(const std::vector<ClipVertex>& in, float near, std::vector<ClipVertex>& out);

/// Keeps the part of an outline (pixels in p.x, p.y) inside a rectangle; `pts` is replaced.
void clip_rect(std::vector<ClipVertex>& pts, const Rect& r, std::vector<ClipVertex>& scratch);

/// Drops corners of an outline in pixels that lie within `tolerance` pixels of the line
/// through their kept neighbours (a terrain profile sampled every few pixels loses most of
/// its corners, invisibly). Every dropped corner is within tolerance of the result.
void simplify_outline(std::vector<ClipVertex>& pts, float tolerance,
                      std::vector<ClipVertex>& scratch);

/// True when the outline turns one way only (convex, either winding).
bool is_convex(std::span<const ClipVertex> pts);

}  // namespace eng
