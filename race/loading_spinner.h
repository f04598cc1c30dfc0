#pragma once
// LoadingSpinner: turns its UI element steadily on real time, so the animated loading view
// keeps moving while the game is paused or a scene load is pending.
#include <engine/component.h>

class LoadingSpinner : public eng::Component {
 public:
  /// Degrees per real second; negative turns clockwise on screen.
  float degrees_per_second = -300;

  void on_update() override;
};
