/*
 * Fires animator triggers for the rider's moves and manages the side effects of a player's stunt.
 * Delayed work goes through invoke(), which names operations registered in on_create(). The slow
 * motion changes the global time scale, and its delayed NormalSpeed call restores it independently
 * of StuntEnd().
 */
#include "bike/stunt_controller.h"

#include <engine/object.h>
#include <engine/random.h>
#include <engine/time.h>

#include <string>

#include "bike/bike_animator.h"
#include "bike/bike_controller.h"
#include "bike/bike_names.h"
#include "bike/race_link.h"

namespace {
constexpr float kSlowMotionScale = 0.4f;
constexpr float kSlowMotionTime = 1;  // game seconds
constexpr float kNormalizeDelay = 1;
constexpr int kStuntCount = 8;

std::string stunt_trigger(int n) { return std::string(bike_names::Stunt) + std::to_string(n); }
}  // namespace

void StuntController::on_create() {
  instance = this;
  register_operation(std::string(bike_names::StuntEnd), [this] { StuntEnd(); });
  register_operation(std::string(bike_names::NormalSpeed), [this] { NormalSpeed(); });
  register_operation(std::string(bike_names::NormalizeCharAnim), [this] { NormalizeCharAnim(); });
  register_operation(std::string(bike_names::NormalizeCharAnim_Ai),
                     [this] { NormalizeCharAnim_Ai(); });
}

void StuntController::on_start() {
  anim = game_object()->get_component<BikeAnimator>();
  // Needs anim from the line above; before that the trigger would be skipped.
  SittingIdle();
  bikeController = game_object()->get_component<BikeController>();
}

void StuntController::PerformRandomStunt() {
  // Without a BikeController the stunt counts as a player's.
  const bool ai = bikeController && bikeController->controltype == BikeController::controlType::AI;
  // The upper bound is exclusive, hence the + 1 to include stunt 8.
  const int n = eng::random().range(1, kStuntCount + 1);
  last_stunt_ = n;
  // A computer rider gets no sound or slow motion, since the time scale would slow the player's
  // race too.
  if (ai) {
    isdoingStunt = false;
    if (anim) anim->set_trigger(stunt_trigger(n));
    return;
  }
  isdoingStunt = true;
  RaceLink::play_sound(bike_names::StuntSound);
  if (anim) anim->set_trigger(stunt_trigger(n));
  SlowMotion();
}

void StuntController::SittingIdle() {
  if (anim) anim->set_trigger(bike_names::SittingIdle);
}

void StuntController::LeanBackwardStunt() {
  if (anim) anim->set_trigger(bike_names::LeanBackward);
  // Queues both resets: one finds the player's bike through RaceLink, the other the bike this
  // component belongs to.
  invoke(std::string(bike_names::NormalizeCharAnim), kNormalizeDelay);
  invoke(std::string(bike_names::NormalizeCharAnim_Ai), kNormalizeDelay);
}

void StuntController::LeanForward() {
  if (anim) anim->set_trigger(bike_names::LeanForward);
}

void StuntController::HalfIdle() {
  if (anim) anim->set_trigger(bike_names::HalfIdle);
}

void StuntController::StuntEnd() {
  isdoingStunt = false;
  SittingIdle();
}

void StuntController::SlowMotion() {
  eng::time().time_scale = kSlowMotionScale;
  // The delay runs in game time, so one second at scale 0.4 lasts 2.5 real seconds.
  invoke(std::string(bike_names::NormalSpeed), kSlowMotionTime);
}

void StuntController::NormalSpeed() { eng::time().time_scale = 1; }

void StuntController::NormalizeCharAnim() {
  eng::GameObject* bike = RaceLink::current_player_bike();
  BikeController* player = bike ? bike->get_component<BikeController>() : nullptr;
  // No current player bike, or one without a controller, leaves nothing to reset.
  if (!player) return;
  player->idleOneTime = false;
  player->stuntonetime = false;
}

void StuntController::NormalizeCharAnim_Ai() {
  BikeController* own = game_object()->get_component_in_parent<BikeController>();
  if (!own) return;
  own->idleOneTime = false;
  own->stuntonetime = false;
}
