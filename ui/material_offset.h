#pragma once
// MaterialOffset: a texture that scrolls sideways without end (a moving floor, a belt of
// stripes). Every frame the main texture offset of the renderer on the same object (a world
// Drawable or a UI graphic) is set to (game seconds since start × `scrollSpeed`, 0).
#include <engine/component.h>

namespace eng {
struct Material;
}

class MaterialOffset : public eng::Component {
 public:
  float scrollSpeed = 0.5f;  ///< picture widths per second
  /// The material scrolled: the renderer's on this object, found before the first frame.
  eng::Material* rampRenderer = nullptr;

  void on_start() override;
  void on_update() override;
};
