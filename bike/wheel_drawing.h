#pragma once
// WheelDrawing: a knobbly tyre with a rim, spokes and a hub, drawn where its wheel body is and
// turning with it. It sits on the wheel's first child (the visible wheel); the crash sequence
// disables it while the bike lies in pieces.
#include <engine/math.h>
#include <engine/render.h>

namespace eng {
class GameObject;
}
class BikeAnimator;

class WheelDrawing : public eng::Drawable {
 public:
  float radius = 0.4f;
  eng::Color tyre = eng::Color::hex(0x1d1d1f);
  eng::Color rim = eng::Color::hex(0xc9ccd1);
  eng::Color hub = eng::Color::hex(0x5a5d63);
  /// The bike's chassis and animator, so the wheel follows the bike's stunt tilt; when absent
  /// the wheel is drawn at its own position.
  eng::GameObject* chassis = nullptr;
  BikeAnimator* anim = nullptr;

  void draw(eng::DrawList& list) override;
};
