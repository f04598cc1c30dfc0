#pragma once
// ModeSelection: the race-size page of the menu scene: two, four or six racers, or the time
// trial (the player alone on the two-racer levels, see state/time_trial.h). The choice
// stays readable through `_instance` after the menu scene is gone (the race scene reads it),
// and the garage opens next.
#include <engine/component.h>
#include <engine/world.h>

class ModeSelection : public eng::Component {
 public:
  /// Race size as the menu numbers it.
  enum class NoOfRacers { two = 0, four = 1, six = 2 };

  /// The race-size page; also the run-wide race size when the race scene was opened on its
  /// own (seeded from --racers then).
  static inline eng::InstanceSlot<ModeSelection> _instance;

  /// The chosen race size.
  NoOfRacers noOfRacers = NoOfRacers::two;

  /// Registers in `_instance` when no live page is registered (a seed that sits on no scene
  /// object does not count).
  void on_create() override;
  /// Logs "mode_selection".
  void on_enable() override;
  /// Keys: 2, 4 and 6 choose that race size, T the time trial (not while an ad is shown).
  void on_update() override;

  // --- bound to the three race-size buttons ---
  void TwoPlayers();
  void FourPlayers();
  void SixPlayers();
  /// Bound to the TIME TRIAL button: the two-racer levels, ridden alone.
  void TimeTrial();
  /// The button click sound; nothing without a sound player.
  void BtnClickSound();

 private:
  /// Click, store the size, open the garage through the menu controller, overlay canvas,
  /// analytics event.
  void choose(NoOfRacers size, bool time_trial = false);
};
