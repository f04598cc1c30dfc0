#pragma once
// RandomButtonsTween: draws the eye to one button of a group. Each time it is enabled it picks
// one of `buttons` at random (remembered in `randomNum`) and pulses it between its scale and
// (1.1, 1.1), 0.35 s a leg. Disabling it stops the pulse and sets that button to scale 1, so a
// reopened panel may pulse another one and the last one is left at rest.
#include <engine/component.h>

#include <cstdint>
#include <vector>

namespace eng {
class GameObject;
}

class RandomButtonsTween : public eng::Component {
 public:
  static constexpr float kPulseScale = 1.1f;
  static constexpr float kLegTime = 0.35f;

  std::vector<eng::GameObject*> buttons;  ///< scene-set
  int32_t randomNum = 0;                  ///< index of the button that pulses

  void on_enable() override;
  void on_disable() override;

 private:
  eng::GameObject* chosen() const;
};
