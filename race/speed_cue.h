#pragma once
// SpeedCue: wind lines that stream past the rider, on a canvas of their own under the race
// HUD. Each frame it reads the player's speed; below `fromSpeed` nothing shows, and from there
// to `fullSpeed` the lines grow in number, length and strength. They go before the start, at
// the finish and while the player's bike is broken.
#include <engine/component.h>

namespace eng {
class GameObject;
class Image;
}  // namespace eng

class SpeedCue : public eng::Component {
 public:
  /// Speeds (units/s) where the lines begin and where they are whole.
  float fromSpeed = 7.0f;
  float fullSpeed = 18.0f;
  /// 0 … 1: how strongly the lines show now (eased).
  float strength() const { return strength_; }

  /// Makes the cue's canvas (drawn under canvases of higher sorting order) and the cue.
  static SpeedCue& build(int sorting_order);

 protected:
  void on_update() override;

 private:
  eng::Image* lines_ = nullptr;
  float strength_ = 0;
};
