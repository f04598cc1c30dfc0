#pragma once
// ObjectRotator: turns its object without end, `rotationSpeed` degrees per game second about
// `rotationAxis` (its own axes), e.g. a spinning saw or a loading wheel. The turn is added to
// the local Euler angles: exact about z (the side view's turning axis, applied first), and
// about x or y while the object is not otherwise turned.
#include <engine/component.h>
#include <engine/math.h>

class ObjectRotator : public eng::Component {
 public:
  eng::Vec3 rotationAxis{0, 1, 0};
  float rotationSpeed = 90;  ///< degrees per second, game time

  void on_update() override;
};
