#pragma once
// PingPong: a button that pulses forever. `startAfter` game seconds after its first frame (a
// timed call of "TweenButton", so it follows the time scale) it starts growing by the factors
// (X, Y) and shrinking back, each leg `time` seconds.
#include <engine/component.h>
#include <engine/tween.h>

class PingPong : public eng::Component {
 public:
  float X = 1.3f;     ///< width factor at the top of a pulse
  float Y = 1.3f;     ///< height factor at the top of a pulse
  float time = 0.3f;  ///< seconds of one leg (grow or shrink)
  eng::EaseType effectType = eng::EaseType::easeInOutSine;
  float startAfter = 0;  ///< game seconds after the first frame

  /// Starts the endless pulse (run by name).
  void TweenButton();

  void on_create() override;
  void on_start() override;
};
