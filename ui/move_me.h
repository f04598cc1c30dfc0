#pragma once
// MoveMe: a group of elements that slide or grow into place, one after another, each time the
// component is enabled (a panel opening). Element i starts (i + 1) × 0.2 s (game time) after
// the enable.
//   movable, X: each element slides from local x = `x` back to its place;
//   movable, Y: the same from local y = `y`;
//   scalable:   each element grows from scale (0, 0) to its scale.
// Every element's rest pose (its place or scale before the first open) is remembered, and an
// open interrupted half-way (the panel closed again) puts every element back at rest, so the
// next open starts from the right place.
#include <engine/component.h>
#include <engine/math.h>
#include <engine/tween.h>

#include <cstdint>
#include <vector>

namespace eng {
class GameObject;
}

class MoveMe : public eng::Component {
 public:
  enum class TweenType { scalable = 0, movable = 1 };
  enum class MoveAxis { X = 0, Y = 1 };

  /// Seconds between the starts of two elements (the first waits one step too).
  static constexpr float kQueueStep = 0.2f;

  TweenType tweenTypee = TweenType::scalable;
  MoveAxis axis = MoveAxis::X;
  int32_t x = 0;                         ///< local x the elements slide from (movable, X)
  int32_t y = 0;                         ///< local y the elements slide from (movable, Y)
  float time = 0.5f;                     ///< seconds of one element's slide or growth
  std::vector<eng::GameObject*> button;  ///< scene-set
  eng::EaseType easetype = eng::EaseType::easeOutBack;

  void on_enable() override;
  void on_disable() override;

 private:
  struct Rest {
    eng::Vec3 position, scale;
  };
  void remember_rest();
  std::vector<Rest> rest_;  // one per element of `button`, taken before the first open
};
