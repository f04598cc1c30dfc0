#pragma once
// TextLabel3D: text floating at its object's world position, drawn through the camera
// (racer names above the bikes). Sizes are world units, so it shrinks with distance.
#include <string>

#include "engine/render.h"

namespace eng {

class TextLabel3D : public Drawable {
 public:
  std::string text;
  float size = 0.5f;  ///< glyph height, world units
  Color color = Color(1, 1, 1, 1);
  bool bold = true;
  Vec3 offset{0, 0, 0};  ///< added to the object's world position
  /// Multiplies the alpha of the text and its shadow (a label fading out keeps its colours).
  float opacity = 1;
  /// A darker copy just behind the text for contrast (alpha 0: none); world units.
  Color shadow_color = Color(0, 0, 0, 0.6f);
  Vec2 shadow_offset{0.03f, -0.03f};

  void draw(DrawList& list) override;
};

}  // namespace eng
