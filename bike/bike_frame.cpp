/*
 * Copies the chassis's position, depth and turn and the animator's pose into a BikeFrame, which
 * goes stale once they change.
 */
#include "bike/bike_frame.h"

#include <engine/object.h>

#include "bike/bike_animator.h"

BikeFrame BikeFrame::of(const eng::GameObject* chassis, const BikeAnimator* anim) {
  BikeFrame f;
  if (!chassis) return f;
  const eng::Transform& t = chassis->transform();
  const eng::Vec3 p = t.position();
  f.origin = p.xy();
  f.z = p.z;
  f.angle = t.rotation_z();
  if (anim) f.pose = anim->pose();
  return f;
}
