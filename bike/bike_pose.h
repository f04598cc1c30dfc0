#pragma once
// BikePose: one key pose of a bike and its rider, in the chassis's frame (world units, x toward
// the front wheel, y up, origin at the chassis position). The bike animator blends poses over
// time; the drawings of the bike, its wheels and its rider read the blended pose.
#include <engine/math.h>

struct BikePose {
  /// Visual turn of the whole bike drawing about the chassis origin, degrees (nose up > 0),
  /// and its shift; the physics bodies are not moved.
  float bike_tilt = 0;
  eng::Vec2 bike_shift;
  /// Rider: hip, torso lean from upright (degrees, forward > 0), head nod relative to the torso.
  eng::Vec2 hip{-0.22f, 0.30f};
  float torso = 28;
  float head = -10;
  /// Hand and foot targets of the near (camera side) and far limbs.
  eng::Vec2 hand_near{0.42f, 0.50f};
  eng::Vec2 hand_far{0.42f, 0.50f};
  eng::Vec2 foot_near{-0.02f, -0.10f};
  eng::Vec2 foot_far{-0.02f, -0.10f};

  /// Component-wise blend from `a` (t = 0) to `b` (t = 1).
  static BikePose lerp(const BikePose& a, const BikePose& b, float t);
};

inline BikePose BikePose::lerp(const BikePose& a, const BikePose& b, float t) {
  auto v = [t](eng::Vec2 x, eng::Vec2 y) { return x + (y - x) * t; };
  BikePose p;
  p.bike_tilt = eng::lerp(a.bike_tilt, b.bike_tilt, t);
  p.bike_shift = v(a.bike_shift, b.bike_shift);
  p.hip = v(a.hip, b.hip);
  p.torso = eng::lerp(a.torso, b.torso, t);
  p.head = eng::lerp(a.head, b.head, t);
  p.hand_near = v(a.hand_near, b.hand_near);
  p.hand_far = v(a.hand_far, b.hand_far);
  p.foot_near = v(a.foot_near, b.foot_near);
  p.foot_far = v(a.foot_far, b.foot_far);
  return p;
}
