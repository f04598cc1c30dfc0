#pragma once
// Movement: moves its object at a constant velocity in world space.
#include <engine/component.h>
#include <engine/math.h>

class Movement : public eng::Component {
 public:
  /// World units per second (scene-set).
  eng::Vec3 movementVector{};

  /// Moves by movementVector × the frame's game time.
  void on_update() override;
};
