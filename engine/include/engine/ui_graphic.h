#pragma once
// UiGraphic: a UI component that draws into its element's rect (images, texts) and can be
// the target of taps. The canvas calls draw_ui once per frame in hierarchy order.
#include "engine/component.h"
#include "engine/math.h"
#include "engine/render.h"

namespace eng {

class UiPainter;
struct UiNode;

class UiGraphic : public Component {
 public:
  /// Taps stop at this graphic (and go to the button, field or scroll view above it).
  bool raycast_target = true;
  /// The picture's material (a scrolled sprite follows its texture offset).
  Material material;

  /// Emits the graphic's shapes; `node` gives the frame, the rect and the group alpha.
  virtual void draw_ui(UiPainter& painter, const UiNode& node) = 0;
  /// True when a point of the element's frame (canvas units, y up) hits the graphic; the
  /// default is the whole rect.
  virtual bool hit_local(Vec2 p, const Rect& local) const {
    return p.x >= local.x && p.y >= local.y && p.x <= local.x + local.w && p.y <= local.y + local.h;
  }
};

}  // namespace eng
