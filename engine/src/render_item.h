#pragma once
// The inside of a DrawList: projected, clipped, coloured outlines in pixels, grouped into items
// that sort as a whole. Shared by the list (which fills it) and the painter, which turns each
// outline into triangles or, on a software target, into scanline spans.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render.h"
#include "render_polygon.h"
#include "render_view.h"

namespace eng {

/// A text to draw, already placed in pixels.
struct TextItem {
  std::string text;
  Vec2 anchor;       // pixels: vertical middle, left/centre/right edge by align
  float pixels = 0;  // glyph height in pixels
  SDL_Color color{255, 255, 255, 255};
  TextAlign align = TextAlign::center;
  bool bold = false;
  bool world = false;  // sized by a projection: rendered at a nearby cached size and scaled
};

/// A closed outline of pixel vertices (with their colours) in DrawList::Impl::vertices.
struct Outline {
  uint32_t first = 0, count = 0;
  bool convex = false;  // fan-able; otherwise filled by the even-odd rule (one colour)
};

struct DrawList::Item {
  double depth = 0;  // back to front: larger first
  uint32_t layer = 0;
  uint32_t seq = 0;  // order of adding
  uint32_t first_outline = 0, outline_count = 0;
  int32_t text = -1;     // index into Impl::texts, or -1 for geometry
  bool blended = false;  // some vertex is translucent
  bool flat = true;      // every vertex has `color`
  SDL_Color color{0, 0, 0, 0};
};

struct DrawList::Impl {
  CameraView view;
  bool world = false;
  bool fog = false;
  Color fog_color;
  float fog_density = 0;
  bool ambient_on = false;
  Color ambient;
  int depth_axis = 2;  // the world axis the camera looks down
  float depth_sign = 1;
  uint32_t layer = 0;
  uint32_t seq = 0;

  std::vector<Item> items;
  std::vector<Outline> outlines;
  std::vector<SDL_Vertex> vertices;
  std::vector<TextItem> texts;

  // scratch, kept to avoid allocating every primitive
  std::vector<ClipVertex> work, clipped, spare;
  std::vector<Vec3> outline;

  /// Sort depth of a point: its distance from the camera along the depth axis.
  double depth_of(Vec3 world_point) const;
  double mean_depth(std::span<const Vec3> pts) const;
  /// Ambient multiply and fog at a view depth (world lists only).
  Color shade(Color c, float view_depth) const;
  void begin_item(double depth);
  void end_item();
  /// A convex piece in view space with shaded colours: near clip, project, cull.
  void add_convex(std::vector<ClipVertex>& pts);
  /// Any simple outline in view space, one colour: near clip, project, clip to the viewport.
  void add_outline(std::vector<ClipVertex>& pts);
  void emit(const std::vector<ClipVertex>& px, bool convex);
  /// Projects view-space points to pixels in place; false when none is left to draw.
  bool project(std::vector<ClipVertex>*& pts);
};

}  // namespace eng
