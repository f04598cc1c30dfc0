#pragma once
// UprightMarker: keeps its object at its parent's world position plus a fixed world offset,
// unturned, after every frame — for labels and badges that ride above a bike whatever the
// bike's lean.
#include <engine/component.h>
#include <engine/math.h>

class UprightMarker : public eng::Component {
 public:
  eng::Vec3 offset{0, 2.4f, 0};
  /// Extra height per world unit of the parent's depth (z): the names of riders further back
  /// ride higher, so riders side by side on the grid or in a bunch show every name.
  float risePerDepth = 0;

  void on_late_update() override;
};
