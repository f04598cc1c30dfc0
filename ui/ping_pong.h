#pragma once
// PingPong: a button that pulses forever. `startAfter` game seconds after its first frame (a
// timed call of "TweenButton", so it follows the time scale) it starts growing by the factors
// (X, Y) and shrinking back, each leg `time` seconds. On a calm screen (nobody has touched
// the window for a while) the pulse rests at the button's own size, so a menu left alone
// stops redrawing; the next touch starts it again.
#include <engine/component.h>
#include <engine/math.h>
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
  void on_update() override;

 private:
  eng::TweenId pulse_{};
  eng::Vec3 rest_{1, 1, 1};  // the scale the pulse started from
  bool resting_ = false;     // held at rest by a calm screen (not ended by anyone else)
};
