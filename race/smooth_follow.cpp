/*
 * Moves the rig to a fixed offset from the player's bike in the late update. Start looks the bike
 * up, but following begins only when the delayed call looks it up again and raises the flag.
 */
#include "race/smooth_follow.h"

#include <engine/object.h>

#include <string>

#include "race/game_manager.h"
#include "race/race_names.h"

namespace {
constexpr float kFirstFollowDelay = 0.1f;  // seconds of game time
}

void SmoothFollow::on_create() {
  register_operation(std::string(race_names::SetPlayerBike), [this] { SetPlayerBike(); });
}

void SmoothFollow::on_start() {
  playerBike = GameManager::_instance ? GameManager::_instance->currentPlayerBike : nullptr;
  invoke(std::string(race_names::SetPlayerBike), kFirstFollowDelay);
}

void SmoothFollow::SetPlayerBike() {
  playerBike = GameManager::_instance ? GameManager::_instance->currentPlayerBike : nullptr;
  setPlyaerBike = true;
}

void SmoothFollow::on_late_update() {
  // Without a live bike the rig simply stays where it was last placed.
  if (!setPlyaerBike || !playerBike || playerBike->destroyed()) return;
  eng::Vec3 p = playerBike->transform().position();
  transform().set_position({p.x, p.y + y_offSet, p.z - z_offSet});
}
