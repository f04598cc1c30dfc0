#pragma once
// The showroom's world, seen side on by its orthographic camera: ShowroomStage draws the back
// wall and the rolling road the vehicle stands on (its belt runs with the stage material's
// texture offset, so a MaterialOffset on the stage keeps it moving); ShowroomLamp a standing
// spotlight; ShowroomVehicle one of the thirty vehicles, its wheels turning on the belt.
// The stage's local scale x widens the wall and the belt with the screen (a UIResolutionSet
// entry), and the lamps keep to the screen's sides the same way.
#include <engine/render.h>

class ShowroomStage : public eng::Drawable {
 public:
  /// Width of the wall and the belt at scale 1 (a 16:9 view), world units.
  float width = 9.4f;
  void draw(eng::DrawList& list) override;
};

/// Soft rays of light on the back wall behind the vehicle, turned by the object's z angle (an
/// ObjectRotator keeps them turning slowly).
class ShowroomRays : public eng::Drawable {
 public:
  int rays = 12;
  float radius = 4.2f;
  void draw(eng::DrawList& list) override;
};

class ShowroomLamp : public eng::Drawable {
 public:
  /// +1: the lamp stands on the left and shines right; -1 the other way.
  float facing = 1;
  void draw(eng::DrawList& list) override;
};

class ShowroomVehicle : public eng::Drawable {
 public:
  int index = 0;  ///< the vehicle drawn (0 .. 29)
  /// The longest a vehicle is drawn (world units); cars grow to 1.05 ×, bikes to 1.35 ×.
  float fit_length = 4.3f;
  float wheel_speed = 260;  ///< degrees per real second
  void draw(eng::DrawList& list) override;
};
