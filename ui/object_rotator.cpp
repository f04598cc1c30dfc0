/*
 * Adds a step to the local Euler angles each frame, divided by the axis length so that only the
 * axis direction counts.
 */
#include "ui/object_rotator.h"

#include <engine/object.h>
#include <engine/time.h>

#include <cmath>

void ObjectRotator::on_update() {
  const eng::Vec3 a = rotationAxis;
  const float len = std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
  // A zero axis would divide by zero below.
  if (len <= 0) return;
  const float deg = rotationSpeed * eng::time().delta_time / len;
  eng::Transform& t = transform();
  eng::Vec3 e = t.local_euler();
  e.x = std::fmod(e.x + a.x * deg, 360.0f);
  e.y = std::fmod(e.y + a.y * deg, 360.0f);
  e.z = std::fmod(e.z + a.z * deg, 360.0f);
  t.set_local_euler(e);
}
