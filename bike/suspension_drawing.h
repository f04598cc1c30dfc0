#pragma once
// SuspensionDrawing: the front fork (on FSuspension, which the bike places at the front wheel
// every step: the fork runs from there up to the steering head) or the rear swing arm (on
// BWheelRod, which the bike turns toward the rear wheel: the arm runs from its pivot to the
// rear axle). Both follow the suspension travel of the physics wheels.
#include <engine/math.h>
#include <engine/render.h>

namespace eng {
class GameObject;
}
class BikeAnimator;

class SuspensionDrawing : public eng::Drawable {
 public:
  enum class Part { fork, swing_arm };
  Part part = Part::fork;
  eng::GameObject* chassis = nullptr;
  BikeAnimator* anim = nullptr;
  /// Fork: the steering head in the chassis frame. Swing arm: the rear wheel object.
  eng::Vec2 steering_head{0.36f, 0.3f};
  eng::GameObject* rear_wheel = nullptr;
  eng::Color tube = eng::Color::hex(0xb8bcc4);
  eng::Color slider = eng::Color::hex(0x2b2d31);
  eng::Color spring = eng::Color::hex(0xe0a02a);  ///< the rear shock's coils

  void draw(eng::DrawList& list) override;
};
