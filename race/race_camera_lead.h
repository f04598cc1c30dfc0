#pragma once
// RaceCameraLead: on each race camera under the follow rig (Cam1, Cam2). The rig sits on the
// player's bike; this camera moves within the rig so that the player sees where the bike is
// going: it leads in the direction of travel (ahead when riding forward, behind when rolling
// back) and pulls out a little, back and up, as the speed grows. At a standstill it sits at
// the local position it was given, which is where the start sequence hands over.
//
// The speed is taken from how far the followed object moved (game time), eased over half a
// second, so a crash's wreck (the rig follows it) and a reset (a jump back to the track) never
// swing the camera.
#include <engine/component.h>
#include <engine/math.h>

class RaceCameraLead : public eng::Component {
 public:
  /// Lead per unit/s of forward speed, and its largest value (world units along x).
  float leadPerSpeed = 0.15f;
  float maxLead = 2.4f;
  /// The screen shape the leads are for: on a narrower screen (4:3) they shrink with the
  /// width, so the bike keeps its share of the screen instead of nearing the left edge.
  float referenceAspect = 16.0f / 9.0f;
  /// Lead per unit/s of backward speed (negative speed), and its largest value behind.
  float backLeadPerSpeed = 0.35f;
  float maxBackLead = 3.5f;
  /// Pull-out at the speed cap and beyond: this far back (−z) and up (+y).
  float pullBack = 1.8f;
  float pullUp = 0.7f;
  /// Speed at which the pull-out is whole, units/s.
  float fullSpeed = 18.0f;
  /// Seconds over which the speed estimate follows the bike.
  float easing = 0.5f;

  /// The eased speed, units/s (tests and the speed cue read it).
  eng::Vec2 speed() const { return speed_; }
  /// The local position at a standstill.
  eng::Vec3 rest() const { return rest_; }

 protected:
  void on_start() override;
  void on_late_update() override;

 private:
  eng::Vec3 rest_;
  eng::Vec2 speed_;
  eng::Vec3 last_;
  bool has_last_ = false;
  const eng::GameObject* followed_ = nullptr;
};
