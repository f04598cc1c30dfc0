#pragma once
// CharController: sets the rider's numbered pose ("CharPoseNo") on the animator. The numbered
// poses apply only while the class-wide bike `instance` has `needCharAnimation` raised, which
// a race never does; Randomanim repeats itself every 3 s once started.
#include <engine/component.h>
#include <engine/world.h>

class BikeAnimator;

class CharController : public eng::Component {
 public:
  /// Written before the first frame.
  static inline eng::InstanceSlot<CharController> obj;

  /// The rider's animator (the bike's animator up the parent chain).
  BikeAnimator* anim = nullptr;
  /// Last pose number written: -1 reset, 0 normal, 1 lean forward, 2 lean back, 3 ride.
  int currentPose = 0;

  /// A pose drawn uniformly from 0 to 2, and again every 3 s.
  void Randomanim();
  void ResetAnim();
  void LeanNormal();
  void LeanForward();
  void LeanBackWard();
  void RidePose();

 protected:
  void on_create() override;
  void on_start() override;

 private:
  void set_pose(int number);
};
