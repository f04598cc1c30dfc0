#pragma once
// Splash: the first screen of the game. It asks once for consent to the privacy policy, makes
// the first-run grants (one wheel spin, one slot-lottery play, one card pick), shows the
// loading overlay for five seconds of game time and loads the menu scene.
#include <engine/component.h>
#include <engine/object.h>

class Splash : public eng::Component {
 public:
  /// Seconds (game time) the loading overlay shows before the menu scene loads.
  static constexpr float kLoadingSeconds = 5.0f;

  /// The privacy consent panel with its OK button (scene-set).
  eng::GameObject* privacypol = nullptr;
  /// The loading overlay (scene-set).
  eng::GameObject* loading = nullptr;

  /// Accepted before: starts the splash sequence; otherwise shows `privacypol`.
  void on_enable() override;
  /// Logs "game_start".
  void on_start() override;
  /// Return, Keypad Enter or a controller's A press the privacy panel's OK while it shows.
  void on_update() override;

  /// The privacy panel's OK: stores the first-run grants and "privacy" = 1, then starts the
  /// splash sequence.
  void okbtn();
  /// Starts the splash sequence: next frame, the loading overlay for five seconds, then the
  /// menu scene.
  void changepannel();

 private:
  eng::Sequence SplashSteps();
};
