#pragma once
// TrackObjectDrawing: the look of a track object — an explosive ball, an explosive hurdle, a
// wooden crate or a spinning coin — drawn by our code at its object's position. Balls and
// hurdles stand on the ground (their object sits at the ground point, the drawing rises from
// it); coins float with their centre at the object. Crates and hurdles have a little depth, so
// the camera above the track sees their top. The hazard handler disables this drawing when a
// ball or hurdle explodes (its explosion child takes over).
#include <engine/math.h>
#include <engine/render.h>

class TrackObjectDrawing : public eng::Drawable {
 public:
  enum class Kind { ball, hurdle, wooden, coin };

  Kind kind = Kind::coin;
  /// Ball and coin radius, crate side, hurdle width, world units.
  float size = 1;

  void draw(eng::DrawList& list) override;

 private:
  void draw_ball(eng::DrawList& list, eng::Vec3 at) const;
  void draw_hurdle(eng::DrawList& list, eng::Vec3 at) const;
  void draw_crate(eng::DrawList& list, eng::Vec3 at) const;
  void draw_coin(eng::DrawList& list, eng::Vec3 at) const;
};
