#pragma once
// BikeDrawing: the bike's body — frame, engine, exhaust, tank, seat, side panels, fenders,
// number plate and handlebar — in the bike's two colours, drawn in the chassis frame (so it
// takes the stunt tilt). It sits on bikeBody.
#include <engine/math.h>
#include <engine/render.h>

#include <functional>

namespace eng {
class GameObject;
}
class BikeAnimator;

class BikeDrawing : public eng::Drawable {
 public:
  eng::GameObject* chassis = nullptr;
  BikeAnimator* anim = nullptr;
  eng::Color body = eng::Color::hex(0xd8462b);
  eng::Color trim = eng::Color::hex(0xf2efe6);
  /// Shown on the number plates.
  int number = 1;
  /// Half the wheel base (the bike is drawn longer or shorter to match), world units.
  float half_base = 0.7f;
  /// Garage model 0 … 9: each has its own silhouette — a two-stroke's expansion chamber or a
  /// four-stroke's header and can, a straight, upswept or long tail, a round, angular or long
  /// tank, and a tube or trellis frame — as the garage shows it.
  int model = 0;
  /// When set, every colour of the drawing goes through it (the race's ghost bike).
  std::function<eng::Color(eng::Color)> recolour;

  void draw(eng::DrawList& list) override;
};
