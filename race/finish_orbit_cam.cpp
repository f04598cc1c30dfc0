/*
 * Places the camera as a pure function of the sweep's fraction, so on_enable can restart the shot
 * at fraction 0 at once and on_late_update only has to advance the clock.
 */
#include "race/finish_orbit_cam.h"

#include <engine/object.h>
#include <engine/time.h>

#include <algorithm>
#include <cmath>

#include "race/game_manager.h"

namespace {
constexpr float kDegrees = 180.0f / 3.14159265f;
}

void FinishOrbitCam::on_enable() {
  clock_ = 0;
  place(0);
}

void FinishOrbitCam::on_late_update() {
  clock_ += eng::time().unscaled_delta_time;
  place(std::clamp(clock_ / seconds, 0.0f, 1.0f));
}

void FinishOrbitCam::place(float t) {
  const eng::GameObject* bike =
      GameManager::_instance ? GameManager::_instance->currentPlayerBike : nullptr;
  if (!bike) return;
  const eng::Vec3 target = bike->transform().position() + eng::Vec3{0, look_up, 0};
  // From in front of the bike round toward the viewer's side, easing out.
  const float ease = 1 - (1 - t) * (1 - t);
  // With a sweep of 70, t = 0 gives -35 degrees, t = 0.5 eases to 0.75 and gives 17.5, and t = 1
  // gives 35.
  const float a = (-sweep * 0.5f + sweep * ease) / kDegrees;
  const eng::Vec3 at = target + eng::Vec3{std::sin(a) * radius, height, -std::cos(a) * radius};
  const eng::Vec3 d = target - at;
  const float yaw = std::atan2(d.x, d.z) * kDegrees;
  const float pitch = std::atan2(-d.y, std::sqrt(d.x * d.x + d.z * d.z)) * kDegrees;
  transform().set_position(at);
  transform().set_euler({pitch, yaw, 0});
}
