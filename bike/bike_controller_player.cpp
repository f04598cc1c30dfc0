/*
 * Runs one physics step of the player's bike. Boost, touch buttons and the release rule first
 * settle the throttle (_vertical) and the lean (_horizontal), which carry over from step to step,
 * so a held button ramps them. Ground contact and lean then turn the throttle and angvel into
 * forces, torques and spin, and the speed cap and level pull correct the result. A stunt still
 * running when the rear wheel lands can end the step early.
 */
#include <engine/box_collider3d.h>
#include <engine/input.h>
#include <engine/log.h>
#include <engine/object.h>
#include <engine/physics.h>
#include <engine/render.h>
#include <engine/time.h>

#include <string>

#include "bike/bike_animator.h"
#include "bike/bike_controller.h"
#include "bike/bike_names.h"
#include "bike/particle_emitter.h"
#include "bike/race_link.h"
#include "bike/stunt_controller.h"

// The player's branch of the physics step: the boost flag, the five touch buttons, the release
// rule, ground contact with the jump/stunt button swap, and the lean.

namespace {
constexpr float kBoostLean = 0.42f;
constexpr float kBoostThrottle = 22.5f;
constexpr float kThrottleStep = 0.5f;
constexpr float kForwardLean = -0.52f;
constexpr float kMaxThrottle = 2.5f;
constexpr float kMinThrottle = -2;
constexpr float kReleasedThrottle = 0.01f;  // rolling on after the forward button
constexpr float kLeanStep = 0.1f;
constexpr float kMaxLean = 2;
constexpr float kJumpLean = -0.05f;
constexpr float kJumpThrottle = 1;
constexpr float kJumpImpulse = 150;  // N·s, straight up
constexpr int kAirStepsForStunt = 15;
constexpr float kFrontWheelLeanTorque = -500;  // × throttle, N·m
constexpr float kSlowForLean = 0.2f;           // units/s: below this the lean is imposed
// Opaque blue (0, 145, 255) while boosting, white otherwise.
constexpr eng::Color kBoostTrail{0, 145 / 255.0f, 1, 1};
constexpr eng::Color kTrail{1, 1, 1, 1};
}  // namespace

void BikeController::player_step() {
  if (holded == 1) return;
  player_boost();
  // Cleared each step so the animator sees a lean only while its button is held; _horizontal, by
  // contrast, builds up until the release.
  lean_asked_ = 0;
  player_buttons();
  if (!animator_) animator_ = game_object()->get_component<BikeAnimator>();
  if (animator_) animator_->rider_lean = lean_asked_;
  player_release();
  if (!player_ground_contact()) return;
  player_lean();
  if (!back_grounded()) backwheel->add_torque(_vertical * -100);
  update_suspension_visuals();
  show_speed();
  cap_speed();
  if (!stunt_running()) level_pull();
}

void BikeController::player_boost() {
  if (!RaceLink::boost_on()) {
    // The boost ended (button up or meter empty): a thumb still on the button suspends the
    // release rule, so the boost throttle must not carry on as if the boost did.
    if (boosting_) {
      boosting_ = false;
      if (_vertical > kMaxThrottle) _vertical = kMaxThrottle;
      set_trail_colour();
    }
    return;
  }
  boosting_ = true;
  _horizontal = kBoostLean;
  enable_engine_sound();
  stopRace = false;
  if (_vertical > 1) set_trail_shown(true);
  set_trail_colour();
  _vertical = kBoostThrottle;
}

void BikeController::player_buttons() {
  eng::Input* in = eng::Input::get();
  if (!in || in->touch_count() == 0 || !UICamera) return;
  // Fingers add up within one step: forward then left lean gives -0.52 - 0.1 = -0.62, while the
  // reverse order ends at -0.52.
  for (const eng::Touch& t : in->touches()) {
    const eng::Ray ray = UICamera->screen_point_to_ray(t.position);
    auto found = eng::Physics3D::raycast(ray);
    if (!found || !found->collider || !found->collider->game_object()) continue;
    hit = *found;
    press_button(found->collider->game_object()->name);
  }
}

void BikeController::press_button(const std::string& name) {
  if (name == bike_names::ForwardInput) {
    _vertical += kThrottleStep;
    _horizontal = kForwardLean;
    enable_engine_sound();
    stopRace = false;
    // From 0 the trail appears on the third step (1.5), from the rolling 0.01 on the second
    // (1.01).
    if (_vertical > 1) set_trail_shown(true);
    set_trail_colour();
    if (_vertical > kMaxThrottle) _vertical = kMaxThrottle;
  } else if (name == bike_names::BackwardInput) {
    _vertical -= kThrottleStep;
    set_trail_shown(false);
    enable_engine_sound();
    // Tells player_release to cut the throttle to 0 rather than let the bike roll on.
    stopRace = true;
    if (_vertical < kMinThrottle) _vertical = kMinThrottle;
  } else if (name == bike_names::LeftLean) {
    lean_asked_ = -1;
    enable_engine_sound();
    _horizontal -= kLeanStep;
    // Exact equality holds for the first step away from 0, so a press starting there sounds once;
    // from -0.52 the lean goes to -0.62 in silence.
    if (_horizontal == -kLeanStep) RaceLink::play_sound(bike_names::BikeupSound);
    if (_horizontal < -kMaxLean) _horizontal = -kMaxLean;
  } else if (name == bike_names::RightLean) {
    lean_asked_ = 1;
    enable_engine_sound();
    _horizontal += kLeanStep;
    if (_horizontal == kLeanStep) RaceLink::play_sound(bike_names::BikeDownSound);
    if (_horizontal > kMaxLean) _horizontal = kMaxLean;
  } else if (name == bike_names::JumpLean) {
    if (inair) return;
    inair = true;
    _horizontal = kJumpLean;
    _vertical = kJumpThrottle;
    body_->add_force({0, kJumpImpulse}, eng::ForceMode2D::impulse);
  }
}

void BikeController::player_release() {
  eng::Input* in = eng::Input::get();
  // Any touch, even one that hits no button, keeps the throttle and lean as they are.
  if (in && in->touch_count() > 0) return;
  if (stopRace) {
    set_trail_shown(false);
    _vertical = 0;
  } else {
    // Full throttle dies away over five steps: 2, 1.5, 1, 0.5, then 0 raised to 0.01.
    _vertical -= kThrottleStep;
    set_trail_shown(false);
    if (_vertical < kReleasedThrottle) _vertical = kReleasedThrottle;
  }
  _horizontal = 0;
}

// Returns false when the step ends here (a stunt running as the rear wheel lands).
bool BikeController::player_ground_contact() {
  if (back_grounded()) {
    // A negative angvel leaves the drive to player_lean, so the force is applied once a step.
    if (angvel >= 0) {
      ApplyTorqueBike(speed);
      set_dust_shown(true);
      set_skid(true);
      inair = false;
      if (stunt_running()) {
        if (!isDestroy) {
          isDestroy = true;
          eng::debug_log(std::string(bike_names::StuntLandingLine));
          // The crash sequence breaks the bike apart here once it exists.
          DestroyBikeOnce();
        }
        eng::time().time_scale = 1;
        // player_step stops here, so the lean, speed cap and level pull are left out.
        return false;
      }
    }
    RaceLink::show_stunt_button(false);
    RaceLink::show_jump_button(true);
    stuntBtnCount = 0;
  } else {
    set_dust_shown(false);
    set_skid(false);
    inair = true;
    stuntBtnCount += 1;
    // Counts airborne steps in a row: a hop of 14 leaves the jump button up, the 15th step swaps
    // in the stunt button.
    if (stuntBtnCount == kAirStepsForStunt) {
      stuntBtnCount = 0;
      RaceLink::show_jump_button(false);
      RaceLink::show_stunt_button(true);
    }
  }
  return true;
}

void BikeController::player_lean() {
  if (angvel > 0) {
    body_->set_angular_velocity(angvel);
  } else if (angvel < 0) {
    // With both wheels down and the bike faster than 0.2, a negative angvel is not forced on the
    // chassis; the front wheel gets torque instead, -1250 at throttle 2.5.
    if (!front_grounded()) body_->set_angular_velocity(angvel);
    if (back_grounded()) {
      ApplyTorqueBike(speed);
      if (body_->velocity().x <= kSlowForLean) body_->set_angular_velocity(angvel);
      frontwheel->add_torque(_vertical * kFrontWheelLeanTorque);
    } else if (body_->velocity().x <= kSlowForLean) {
      body_->set_angular_velocity(angvel);
    }
  }
}

void BikeController::set_trail_colour() {
  if (particleSystems) particleSystems->start_color = RaceLink::boost_on() ? kBoostTrail : kTrail;
}
