#pragma once
// TerrainDrawing: draws a level's ground. The ground line is extruded in depth into a solid
// block: its top surface runs from the front edge back past the lanes and the scenery, its
// front face (with the theme's edge strip — sand crest, grass, snow) drops to well below the
// lowest point, and the ends of every solid stretch show as cliff faces over the gaps.
//
// The top surface is cut into depth slices whose boundaries lie on the lanes (z = 0, 2, … 10),
// so that a bike riding in a lane is drawn over the ground behind it and under the ground in
// front of it (the renderer sorts whole items by their mean depth); the lanes' tyre ruts are
// slices of their own for the same reason. Only the stretch the camera
// can see is drawn.
#include <engine/math.h>
#include <engine/render.h>

#include <memory>
#include <utility>
#include <vector>

#include "state/level_file.h"

struct ThemeLook;

class TerrainDrawing : public eng::Drawable {
 public:
  /// Depth of the front face, world units (the nearest lane rides at 0).
  static constexpr float kFront = -1.5f;
  /// Depth of the far edge of the top surface.
  static constexpr float kBack = 58.0f;
  /// How far below the lowest ground point the front face reaches.
  static constexpr float kDepthBelow = 45.0f;
  /// Ground drawn beyond each end of the track (it has no collider), world units.
  static constexpr float kEndRunOut = 160.0f;

  /// The level (scene-set).
  std::shared_ptr<const LevelFile> level;
  LevelTheme theme = LevelTheme::desert;

  /// The depth slice boundaries of the top surface, near to far.
  static const std::vector<float>& slices();
  /// True for the slices either side of a lane that carry its tyre ruts.
  static bool is_rut_slice(size_t k);
  /// The nearest slice boundary to a depth (decorations stand on one, so that the ground in
  /// front of them is drawn over them and the ground behind under them).
  static float snap_depth(float z);
  /// The x range of the ground a camera can see up to depth `far_z`, with a margin.
  static std::pair<float, float> visible_x(const eng::Camera& camera, float far_z);

  void on_create() override;
  void draw(eng::DrawList& list) override;

 private:
  struct Point {
    float x, y;
    bool gap;
  };
  void prepare();
  void draw_top(eng::DrawList& list, const ThemeLook& look, size_t i0, size_t i1);
  void draw_caps(eng::DrawList& list, const ThemeLook& look, size_t i0, size_t i1);
  void draw_front(eng::DrawList& list, const ThemeLook& look, size_t i0, size_t i1);
  void draw_edge_details(eng::DrawList& list, const ThemeLook& look, float x0, float x1);
  /// Light on segment i (its slope against the sun), 0.6 … 1.1.
  float shade(size_t i) const;

  std::vector<Point> points_;  // the ground line with the run-outs added
  float bottom_ = -60;
  std::vector<eng::Vec3> verts_;
  std::vector<eng::Color> colors_;
};
