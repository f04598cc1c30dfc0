#pragma once
// CardFlip: turns a card over in `seconds` of real time — it narrows to an edge, shows its
// other picture, and widens again.
#include <engine/component.h>
#include <engine/ui_image.h>

class CardFlip : public eng::Component {
 public:
  float seconds = 0.32f;

  /// Turns the card over to show `face`, dimmed by `tint` (white: as drawn).
  void Flip(eng::Sprite face, eng::Color tint = eng::Color(1, 1, 1, 1));
  bool flipping() const { return t_ >= 0; }

  void on_update() override;
  void on_disable() override;

 private:
  eng::Sprite face_;
  eng::Color tint_;
  float t_ = -1;
  bool swapped_ = false;
};
