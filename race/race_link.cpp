/*
 * Lets the bike code read and steer the race without naming the race's classes: RaceLink is
 * declared under bike/, and its bodies here forward to the race's single instances. Calls look
 * their instance up afresh and, when there is none, do nothing, return an empty value or use a
 * fallback, so a scene without a race can still use them.
 */
#include <engine/log.h>
#include <engine/object.h>
#include <engine/ui_button.h>

#include "bike/race_link.h"

#include <string>
#include <utility>

#include "audio/sound_manager.h"
#include "bike/bike_names.h"
#include "bike/hazard_names.h"
#include "bike/ui_cam_button.h"
#include "race/game_manager.h"
#include "race/level_data.h"
#include "race/race_manager.h"
#include "race/smooth_follow.h"

// The bare flag counts only when there is no RaceManager; while one exists,
// set_bare_race_started() does not change this answer.
bool RaceLink::race_started() {
  if (RaceManager::_instance) return RaceManager::_instance->isRaceStarted;
  return bare_started_;
}

void RaceLink::set_bare_race_started(bool on) { bare_started_ = on; }

// The flag alone is not enough: with boost on and currentboost at 0 this is false.
bool RaceLink::boost_on() {
  return GameManager::_instance && GameManager::_instance->boost &&
         GameManager::_instance->currentboost > 0;
}

void RaceLink::show_stunt_button(bool on) {
  if (!GameManager::_instance || !GameManager::_instance->stuntBtn) return;
  eng::GameObject* o = GameManager::_instance->stuntBtn->game_object();
  if (o && o->active_self() != on) o->set_active(on);
}

void RaceLink::show_jump_button(bool on) {
  if (!UiCamButton::Instance || !UiCamButton::Instance->bikeJump) return;
  eng::GameObject* o = UiCamButton::Instance->bikeJump;
  if (o->active_self() != on) o->set_active(on);
}

void RaceLink::set_ui_canvas(eng::GameObject* overlay) {
  if (GameManager::_instance) GameManager::_instance->UICanvas = overlay;
}

// An existing GameManager has the last word, even when its field is null; the search by tag is
// only for a scene without one.
eng::GameObject* RaceLink::current_player_bike() {
  if (GameManager::_instance) return GameManager::_instance->currentPlayerBike;
  return eng::find_object_with_tag(std::string(bike_names::PlayerTag));
}

std::shared_ptr<const LevelFile> RaceLink::level() {
  if (!LevelData::_instance) return nullptr;
  return LevelData::_instance->file;
}

std::optional<eng::Prefab> RaceLink::fire_effect() {
  if (!GameManager::_instance) return std::nullopt;
  return GameManager::_instance->fireEffect;
}

void RaceLink::show_resetting_image(bool on) {
  if (!GameManager::_instance || !GameManager::_instance->resettingImg) return;
  eng::GameObject* o = GameManager::_instance->resettingImg;
  if (o->active_self() != on) o->set_active(on);
}

// True means the coin sequence was started, not that it has finished.
bool RaceLink::collect_coin() {
  if (!GameManager::_instance) return false;
  GameManager::_instance->start_sequence(GameManager::_instance->collectedCoins());
  return true;
}

// Only the first camera found is retargeted.
void RaceLink::follow_with_camera(eng::GameObject* target) {
  const auto follows = eng::find_objects_of_type<SmoothFollow>();
  if (!follows.empty()) follows.front()->playerBike = target;
}

void RaceLink::play_sound(std::string_view operation) {
  if (!soundManager::instance) return;
  soundManager& s = *soundManager::instance;
  using Play = void (soundManager::*)();
  // A new sound needs a row here: a name not listed only reaches the log below, while a missing
  // soundManager is passed over silently.
  static constexpr std::pair<std::string_view, Play> kSounds[] = {
      {bike_names::BikeupSound, &soundManager::BikeupSound},
      {bike_names::BikeDownSound, &soundManager::BikeDownSound},
      {bike_names::StuntSound, &soundManager::StuntSound},
      {hazard_names::Bike_Blast, &soundManager::Bike_Blast},
      {hazard_names::Wooden_Blast, &soundManager::Wooden_Blast},
      {hazard_names::Coin_Collect, &soundManager::Coin_Collect}};
  for (const auto& [name, play] : kSounds)
    if (name == operation) return (s.*play)();
  eng::debug_log("RaceLink: no sound \"" + std::string(operation) + "\"");
}
