#include <engine/object.h>
#include <engine/physics.h>
#include <engine/time.h>
#include <engine/ui_text.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "bike/bike_controller.h"
#include "bike/bike_names.h"

// The drive force, the speed cap, the levelling pull and the visual suspension parts.

namespace {
constexpr float kDriveMinVx = -15;  // units/s: the drive pushes only inside [min, max]
constexpr float kDriveMaxVx = 18;
constexpr float kSpeedCap = 18;
constexpr float kRadToDeg = 57.29578f;
constexpr float kEngineThrottle = 2.5f;  // the forward button's full throttle
}  // namespace

void BikeController::ApplyTorqueBike(int force) {
  if (!body_) return;
  const float vx = body_->velocity().x;
  if (vx < kDriveMinVx || vx > kDriveMaxVx) return;
  const float push = _vertical * static_cast<float>(force);
  body_->add_force(BikeDirection * push);
  drive_engine_push_ += std::min(_vertical, kEngineThrottle) * static_cast<float>(force);
}

float BikeController::engine_fade(float forward_speed) {
  if (forward_speed <= 0) return 0;
  const float r = forward_speed / kFadeSpeed;
  return std::min(r * r, 1.0f);
}

// Strong off the line, softer and softer toward the top: each step the drive pushed forward,
// the fade's share of its engine push is taken back, so the cap arrives on a curve the rider
// feels. A bike whose drive is held back less (a computer rider's lower throttle) fades the
// same share, so every rider still gets near its top speed.
void BikeController::fade_drive() {
  const float push = drive_engine_push_;
  drive_engine_push_ = 0;
  if (!body_ || push <= 0) return;
  const float loss = push * engine_fade(body_->velocity().x);
  if (loss > 0) body_->add_force(BikeDirection * -loss);
}

void BikeController::update_suspension_visuals() {
  if (FSuspension) FSuspension->transform().set_position(frontwheel->transform().position());
  if (BWheelRod) {
    const eng::Vec3 rod = BWheelRod->transform().position();
    const eng::Vec3 rear = backwheel->transform().position();
    eng::Vec3 e = BWheelRod->transform().euler();
    e.z = std::atan2(rear.y - rod.y, rear.x - rod.x) * kRadToDeg;
    BWheelRod->transform().set_euler(e);
  }
}

void BikeController::show_speed() {
  if (!Speed_txt) return;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", body_->velocity().x);
  Speed_txt->text = std::string(bike_names::SpeedTextPrefix) + buf;
}

void BikeController::cap_speed() {
  const eng::Vec2 v = body_->velocity();
  if (v.x >= kSpeedCap) body_->set_velocity({kSpeedCap, v.y});
}

// The pull toward level. The clamp acts on the z component of the rotation's quaternion
// (sin of half the angle, -1 … 1), not on the angle, so with the ±90 bounds it never bites and
// the target is always within a degree of level: each step turns the chassis by the step time's
// fraction of the way back to level, along the shorter way round.
void BikeController::level_pull() {
  const float angle = body_->rotation();
  const float qz = std::sin(angle * eng::kDeg2Rad * 0.5f);
  const float target = std::clamp(qz, minRotationZ, maxRotationZ);
  const float t = eng::Time::fixed_delta_time;
  // The wheels are children of the chassis: turning the chassis's transform would carry them
  // round with it. They are bodies of their own, so they stay where the physics put them.
  struct Pose {
    eng::Rigidbody2D* rb;
    eng::Vec2 p;
    float a;
  };
  const Pose wheels[2] = {{frontwheel, frontwheel->position(), frontwheel->rotation()},
                          {backwheel, backwheel->position(), backwheel->rotation()}};
  body_->set_rotation(angle + eng::delta_angle(angle, target) * t);
  for (const Pose& w : wheels) {
    w.rb->set_position(w.p);
    w.rb->set_rotation(w.a);
  }
}
