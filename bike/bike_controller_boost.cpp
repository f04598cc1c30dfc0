/*
 * Runs the bike's timed effects as engine sequences or a delayed call. The finish freeze levels
 * the bike twice, then locks its x position. The extra force works by overwriting speed, which the
 * player's step passes to ApplyTorqueBike.
 */
#include <engine/object.h>
#include <engine/physics.h>
#include <engine/sequence.h>

#include "bike/bike_controller.h"
#include "bike/bike_names.h"

// The booster run, the finish freeze and the timed extra drive force.

namespace {
constexpr int kBoosterIterations = 200;
constexpr float kBoosterWait = 0.01f;  // game seconds: at most one iteration per frame
constexpr float kSecondLevelling = 0.1f;
constexpr int kNormalSpeed = 1500;
}  // namespace

void BikeController::SetBoosterForce() {
  if (Isbooster) return;
  start_sequence(booster_run());
}

eng::Sequence BikeController::booster_run() {
  // Iterations off the ground count too: with 50 spent in the air, only 150 push.
  for (int i = 0; i < kBoosterIterations; ++i) {
    if (back_grounded() && body_) {
      body_->add_force(BikeDirection * BoostSpeed);
      Isbooster = true;
    }
    co_await eng::wait(kBoosterWait);
  }
  Isbooster = false;
}

eng::Sequence BikeController::FreezPlayer(float delay) {
  if (isFreez) co_return;
  co_await eng::wait(delay);
  transform().set_euler({0, 0, 0});
  co_await eng::wait(kSecondLevelling);
  transform().set_euler({0, 0, 0});
  if (body_) body_->set_constraints(eng::RigidbodyConstraints2D::freeze_position_x);
  isFreez = true;
}

void BikeController::AddExtraForce(int totalforce, float delay) {
  // Replaces the current force rather than adding to it; ResetForce later sets 1500 whatever it
  // was before.
  speed = totalforce;
  invoke(std::string(bike_names::ResetForce), delay);
}

void BikeController::ResetForce() { speed = kNormalSpeed; }
