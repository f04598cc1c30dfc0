/*
 * Eases position only, in a straight line, leaving the camera's rotation alone; with either object
 * unset the frame does nothing.
 */
#include "bike/all_bike_cam.h"

#include <engine/time.h>
#include <algorithm>

void AllBikeCam::on_update() {
  if (!mainCam || !camPos) return;
  float t = std::min(eng::time().delta_time * kFollowRate, 1.0f);
  eng::Vec3 from = mainCam->transform().position();
  eng::Vec3 to = camPos->transform().position();
  mainCam->transform().set_position(eng::Vec3::lerp(from, to, t));
}
