#pragma once
// ScaleMe: a group of buttons that pop in one after another each time the component is
// enabled. Button i grows from scale (0, 0) to its own scale over `time` seconds, starting
// (`delay` + i) × `buttonQueDelay` seconds after the enable (0.2, 0.4, 0.6 … s with the
// initial values), in game time. Disabling it stops the growth and sets every button to
// scale (1, 1, 1).
#include <engine/component.h>
#include <engine/tween.h>

#include <vector>

namespace eng {
class GameObject;
}

class ScaleMe : public eng::Component {
 public:
  std::vector<eng::GameObject*> buttons;  ///< scene-set
  float time = 0.5f;                      ///< seconds of one button's growth
  float delay = 1;                        ///< queue places before the first button starts
  float buttonQueDelay = 0.2f;            ///< seconds per queue place
  eng::EaseType easetype = eng::EaseType::easeOutBack;

  /// Seconds after the enable at which button `index` starts growing.
  float start_of(int index) const { return (delay + static_cast<float>(index)) * buttonQueDelay; }

  void on_enable() override;
  void on_disable() override;

 protected:
  /// Starts every button's growth; `real_time`: ignore the game's time scale.
  void pop_in(bool real_time);
  /// Ends the growth of every button.
  void stop_all();
};
