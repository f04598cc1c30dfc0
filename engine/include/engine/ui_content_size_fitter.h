#pragma once
// ContentSizeFitter: resizes its element to its preferred size (the layout group's or the
// text's) on each layout pass, per axis. Scroll view contents use it to grow with their
// items. The pivot stays where it is.
#include "engine/component.h"
#include "engine/math.h"

namespace eng {

enum class FitMode { unconstrained, preferred };

class ContentSizeFitter : public Component {
 public:
  FitMode horizontal_fit = FitMode::unconstrained;
  FitMode vertical_fit = FitMode::unconstrained;
  /// Resizes the element now.
  void apply();
  /// apply() for an element whose parent rect size is known (canvas units).
  void apply_for(Vec2 parent_size);

 protected:
  // Final: the live count of layout components must see every enable and disable.
  void on_enable() final;
  void on_disable() final;
};

}  // namespace eng
