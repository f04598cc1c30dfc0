#pragma once
// RiderDrawing: the rider — helmet with visor, torso, arms reaching to the handlebar, legs
// to the pegs — posed by the bike animator (hip, torso lean, hand and foot targets; elbows and
// knees found by two-bone reach). The far limbs are drawn darker and behind the bike. It sits
// on bikeManChar; on dummyChar (no animator) it shows `own_pose`.
#include <engine/math.h>
#include <engine/render.h>

#include "bike/bike_pose.h"

namespace eng {
class GameObject;
}
class BikeAnimator;

class RiderDrawing : public eng::Drawable {
 public:
  eng::GameObject* chassis = nullptr;
  BikeAnimator* anim = nullptr;
  /// The pose used without an animator.
  BikePose own_pose;
  eng::Color helmet = eng::Color::hex(0xf2c230);
  eng::Color visor = eng::Color::hex(0x1e2a3a);
  eng::Color jacket = eng::Color::hex(0x2f7dd1);
  eng::Color pants = eng::Color::hex(0x2b2d31);
  eng::Color boots = eng::Color::hex(0x151515);
  eng::Color skin = eng::Color::hex(0xe0ac8a);

  /// Segment lengths, world units.
  static constexpr float kThigh = 0.45f, kShin = 0.45f, kUpperArm = 0.33f, kForearm = 0.33f;
  static constexpr float kTorso = 0.56f;

  /// The middle joint of a two-bone limb from `root` toward `target`; `bend` +1 bends it
  /// counter-clockwise of the root-target line, -1 clockwise.
  static eng::Vec2 reach(eng::Vec2 root, eng::Vec2 target, float l1, float l2, float bend);

  /// Where the rider's joints are drawn for a pose, in the chassis's frame before the pose's
  /// bike tilt and shift.
  struct Joints {
    eng::Vec2 hip, shoulder, head;
    eng::Vec2 knee_near, ankle_near, knee_far, ankle_far;
    eng::Vec2 elbow_near, wrist_near, elbow_far, wrist_far;
  };
  static Joints joints(const BikePose& pose);

  void draw(eng::DrawList& list) override;
};
