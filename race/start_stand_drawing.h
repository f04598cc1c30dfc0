#pragma once
// StartStandDrawing: a start stand — a low striped start box under the bike and a pole with
// the lane's flag behind it, at the object's position (its depth is the lane's).
#include <engine/render.h>

class StartStandDrawing : public eng::Drawable {
 public:
  eng::Color stripe = eng::Color::hex(0xff7b1c);
  void draw(eng::DrawList& list) override;
};
