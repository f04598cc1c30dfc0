#pragma once
// SnowFall: the falling-snow effect of the snow levels. Flakes fill a box in front of the race
// camera; each drifts and falls in world space and wraps round inside the box, so the snow
// stays put in the world as the camera moves and never runs out.
#include <engine/render.h>

class SnowFall : public eng::Drawable {
 public:
  int flakes = 280;
  /// The box in front of the camera, world units: width, height, and depth range.
  float width = 70, height = 34, nearZ = 3, farZ = 48;
  float fallSpeed = 1.6f;  ///< units per second, on average

  void draw(eng::DrawList& list) override;
};
