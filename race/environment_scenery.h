#pragma once
// EnvironmentScenery: a theme's distant world, drawn far behind the track so the perspective
// camera gives it parallax: the sun and clouds, a far range (mesas, misty green mountains or
// snowy peaks), a middle range, near hills (dunes, forested hills, snowfields) and a treeline
// of the theme's trees on the nearest hills. Ranges are a deterministic function of x, so they
// need no storage and stay put as the camera moves; they follow the level's broad height so
// a track high up a mountain still sees hills around it.
#include <engine/render.h>

#include <vector>

#include "state/level_file.h"

class EnvironmentScenery : public eng::Drawable {
 public:
  LevelTheme theme = LevelTheme::desert;

  /// Height of range `layer` (0 far … 3 nearest) at x, before the level's broad height is
  /// added (world units).
  float ridge_height(int layer, float x) const;

  void on_start() override;
  void draw(eng::DrawList& list) override;

 private:
  struct Layer {
    float z;       ///< depth of the range
    float base;    ///< mean height above the level's broad height
    float amp;     ///< height variation
    float scale;   ///< horizontal size of its features, world units
    float follow;  ///< how much of the level's broad height it rises with, 0..1
    float step;    ///< sampling step, world units
  };
  static const Layer& layer(int i);
  /// The level's ground height smoothed over a few hundred units, at x.
  float broad_height(float x) const;
  void draw_sky_things(eng::DrawList& list, eng::Vec3 cam);
  void draw_range(eng::DrawList& list, const eng::Camera& camera, int i, eng::Vec3 cam,
                  float tan_h);
  /// World height at range i's depth below which the next nearer range covers it on screen.
  float hidden_below(const eng::Camera& camera, int i, eng::Vec3 cam, float tan_h) const;
  void draw_treeline(eng::DrawList& list, eng::Vec3 cam, float tan_h);

  std::vector<float> broad_;  // every kBroadStep units from broad_x0_
  float broad_x0_ = 0;
  std::vector<eng::Vec3> verts_;
};
