/*
 * Writes the rider's pose number to the animator and mirrors it in currentPose. The named poses go
 * through set_pose, which drops them while numbered poses are off. Randomanim skips that gate and
 * requeues itself by the name registered in on_create.
 */
#include "bike/char_controller.h"

#include <engine/object.h>
#include <engine/random.h>

#include <string>

#include "bike/bike_animator.h"
#include "bike/bike_controller.h"
#include "bike/bike_names.h"

namespace {
constexpr float kRandomPosePeriod = 3;
constexpr int kResetPose = -1, kNormalPose = 0, kForwardPose = 1, kBackPose = 2, kRidePose = 3;

// With no bike instance the numbered poses count as off.
bool numbered_poses_on() {
  return BikeController::instance.has_value() && BikeController::instance->needCharAnimation;
}
}  // namespace

void CharController::on_create() {
  register_operation(std::string(bike_names::Randomanim), [this] { Randomanim(); });
}

void CharController::on_start() {
  obj = this;
  if (!anim) anim = game_object()->get_component_in_parent<BikeAnimator>();
}

void CharController::Randomanim() {
  const int n = eng::random().range(0, 3);
  currentPose = n;
  if (anim) anim->set_integer(bike_names::CharPoseNo, n);
  invoke(std::string(bike_names::Randomanim), kRandomPosePeriod);
}

void CharController::set_pose(int number) {
  // Leaves before touching currentPose, so a refused request keeps the last number written.
  if (!numbered_poses_on()) return;
  currentPose = number;
  if (anim) anim->set_integer(bike_names::CharPoseNo, number);
}

void CharController::ResetAnim() { set_pose(kResetPose); }
void CharController::LeanNormal() { set_pose(kNormalPose); }
void CharController::LeanForward() { set_pose(kForwardPose); }
void CharController::LeanBackWard() { set_pose(kBackPose); }
void CharController::RidePose() { set_pose(kRidePose); }
