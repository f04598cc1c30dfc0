#pragma once
// NameTag: the dark rounded tag behind a racer's name above its bike. It sits on the name
// label's object, before the label, and is sized every frame to the name as the renderer
// measures it at the size it is drawn, so the longest name stays inside its tag.
#include <engine/math.h>
#include <engine/render.h>

namespace eng {
class TextLabel3D;
}

class NameTag : public eng::Drawable {
 public:
  /// The label whose text the tag holds (on the same object).
  eng::TextLabel3D* label = nullptr;
  eng::Color color = eng::Color::hex(0x141b26, 0.72f);
  /// Room around the text: a share of the text's height on either side, and above and below.
  float padX = 0.45f, padY = 0.22f;

  /// What the last drawing covered, world units in the label's plane: the tag's rect and
  /// the text's (x, y: bottom-left corner).
  struct Drawn {
    eng::Rect tag{}, text{};
    bool shown = false;
  };
  const Drawn& drawn() const { return drawn_; }

  void draw(eng::DrawList& list) override;

 private:
  Drawn drawn_;
};
