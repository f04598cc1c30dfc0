#pragma once
// LoadingDotsAnim: the moving part of a loading overlay. A text cycles "Loading", "Loading.",
// "Loading..", "Loading..." and a spinner turns steadily, both on game time (they stop while
// the game is paused). The cycle starts over each time the overlay is shown.
#include <engine/component.h>
#include <engine/object.h>

class LoadingDotsAnim : public eng::Component {
 public:
  /// Spinner speed about the world z axis, degrees per second of game time.
  static constexpr float kSpinDegreesPerSecond = -500.0f;

  /// The text that cycles (scene-set).
  eng::GameObject* LoadingText = nullptr;
  /// The spinner (scene-set).
  eng::GameObject* rotator = nullptr;
  /// Seconds (game time) each of the first three texts shows; the last shows twice as long.
  float intervalTime = 0.2f;

  /// Starts the text sequence from its first text each time the overlay is shown.
  void on_enable() override;
  /// Turns the spinner by kSpinDegreesPerSecond × the frame's game time.
  void on_update() override;

 private:
  /// One cycle of the four texts; starts the next cycle and ends.
  eng::Sequence TextCycle();
  void show(int step);
};
