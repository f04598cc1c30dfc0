#pragma once
// GarageStage: the showroom the garage camera looks at: a row of lit bays, one per bike,
// spaced `bay_spacing` apart along +x from the stage's position, with a tiled floor, a back
// wall with bay numbers and light bars, turntables and light cones. The floor is drawn on
// the list's first layer and the rest on the next, where the showroom bikes draw too.
#include <engine/render.h>

class GarageStage : public eng::Drawable {
 public:
  /// Number of bays and their spacing, world units (scene-set).
  int bays = 10;
  float bay_spacing = 6;

  void draw(eng::DrawList& list) override;

 private:
  void floor(eng::DrawList& list, eng::Vec3 o) const;
  void wall(eng::DrawList& list, eng::Vec3 o) const;
  void bay(eng::DrawList& list, eng::Vec3 c, int index) const;
};
