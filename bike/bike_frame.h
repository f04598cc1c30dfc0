#pragma once
// BikeFrame: where a bike is drawn. The chassis's world position and turn, with the animator's
// visual tilt and shift on top, map points of the chassis's frame (x forward, y up) to the
// world; every drawing of one bike uses the same frame so its parts stay together in a stunt.
#include <engine/math.h>

#include "bike/bike_pose.h"

namespace eng {
class GameObject;
}
class BikeAnimator;

struct BikeFrame {
  eng::Vec2 origin;  ///< chassis position
  float angle = 0;   ///< chassis turn, degrees
  float z = 0;       ///< chassis depth
  BikePose pose;

  /// The frame of a chassis object and its animator (nullptr: the seated pose, no tilt).
  static BikeFrame of(const eng::GameObject* chassis, const BikeAnimator* anim);

  /// A chassis-frame point to the world, `dz` deeper than the chassis.
  eng::Vec3 world(eng::Vec2 local, float dz = 0) const {
    const eng::Vec2 p = (local.rotated(pose.bike_tilt) + pose.bike_shift).rotated(angle);
    return {origin.x + p.x, origin.y + p.y, z + dz};
  }
  /// A world point (of a physics body) into the chassis frame, ignoring the pose.
  eng::Vec2 local_of(eng::Vec2 world_point) const { return (world_point - origin).rotated(-angle); }
  /// Where a physics body at `world_point` is drawn.
  eng::Vec3 follow(eng::Vec2 world_point, float dz = 0) const {
    return world(local_of(world_point), dz);
  }
  /// The drawn turn of the bike, degrees.
  float drawn_angle() const { return angle + pose.bike_tilt; }
};
