#pragma once
// StuntController: drives the bike's animator through its named triggers — seated idle, lean
// back, lean forward, half idle and the eight stunts. A player's stunt marks itself as running
// (the bike's physics step watches `isdoingStunt`) and slows the game to 0.4 for one second of
// game time. It sits on the chassis next to BikeController.
#include <engine/component.h>
#include <engine/world.h>

class BikeAnimator;
class BikeController;

class StuntController : public eng::Component {
 public:
  /// The stunt controller created last.
  static inline eng::InstanceSlot<StuntController> instance;

  /// A player's stunt is running (from the stunt button until StuntEnd).
  bool isdoingStunt = false;
  /// The bike's animator (same object), taken before the first frame.
  BikeAnimator* anim = nullptr;
  /// The bike on the same object, taken before the first frame.
  BikeController* bikeController = nullptr;

  /// Player: raises `isdoingStunt`, plays the stunt sound, fires "Stunt1" … "Stunt8" at random
  /// and starts the slow motion. Computer rider: lowers `isdoingStunt` and fires the trigger.
  void PerformRandomStunt();
  /// Trigger "SittingIdle".
  void SittingIdle();
  /// Trigger "LeanBackward"; both latch resets follow after 1 s of game time.
  void LeanBackwardStunt();
  /// Trigger "LeanForward".
  void LeanForward();
  /// Trigger "HalfIdle".
  void HalfIdle();
  /// End of every stunt animation: lowers `isdoingStunt`, back to the seated idle.
  void StuntEnd();
  /// Time scale 0.4; NormalSpeed after 1 s of game time.
  void SlowMotion();
  /// Time scale 1.
  void NormalSpeed();
  /// Lowers `idleOneTime` and `stuntonetime` on the player's bike.
  void NormalizeCharAnim();
  /// Lowers the same latches on the BikeController of this object or its parents.
  void NormalizeCharAnim_Ai();

  /// The stunt number drawn last (1 … 8; 0 before any).
  int last_stunt() const { return last_stunt_; }

 protected:
  void on_create() override;
  void on_start() override;

 private:
  int last_stunt_ = 0;
};
