#pragma once
// ButtonAnimation: a held button swells. While `_pressed` is raised (the pointer is down on
// the Button of this object) it grows to (1.8, 1.8) in 0.1 s; when it is lowered the button
// snaps back to (1.7, 1.7), its rest size. Both ignore the time scale, so the feedback works
// while the game is paused or in stunt slow motion.
#include <engine/component.h>
#include <engine/tween.h>

#include "ui/press_listener.h"

class ButtonAnimation : public eng::Component {
 public:
  static constexpr float kDownScale = 1.8f;
  static constexpr float kRestScale = 1.7f;
  static constexpr float kDownTime = 0.1f;

  eng::EaseType effectType = eng::EaseType::easeOutBack;
  bool _pressed = false;    ///< the pointer is down on the button
  bool mb_btnDown = false;  ///< the pressed scale is applied

  void on_create() override;
  void on_update() override;
  void on_disable() override;
  void on_destroy() override;

 private:
  PressListener listener_;
};
