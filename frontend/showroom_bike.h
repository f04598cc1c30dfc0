#pragma once
// ShowroomBike: one garage bike standing in the showroom, drawn at its object's position
// (the wheels on the floor at y = 0, facing +x) in its colours, with its shadow on the floor.
#include <engine/render.h>

#include "state/bike_table.h"

class ShowroomBike : public eng::Drawable {
 public:
  /// The garage bike drawn (0 to 9) and its colours (scene-set).
  int model = 0;
  BikeLook look{eng::Color::hex(0xd8462b), eng::Color::hex(0xf2efe6)};

  void draw(eng::DrawList& list) override;
};
