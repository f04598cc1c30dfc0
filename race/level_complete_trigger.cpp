/*
 * Handles racers crossing the finish and the timed sequence that follows for the player. Each new
 * racer is added to RaceManager's finishing lists and loses its controls; if it is the player,
 * player_finished() fixes myRank, frees the camera and starts its flight. From there control
 * passes through delayed calls: CamChange() swaps the finish cameras and picks either the
 * first-race reward or the results page. myRank must be set before the results page opens, because
 * LevelComplete reads it to decide the race.
 */
#include "race/level_complete_trigger.h"

#include <engine/collider2d.h>
#include <engine/render.h>
#include <engine/tween.h>

#include <algorithm>
#include <string>

#include "bike/bike_controller.h"
#include "race/biker_details.h"
#include "race/finish_names.h"
#include "race/game_manager.h"
#include "race/race_manager.h"
#include "race/race_names.h"
#include "race/race_sounds.h"
#include "race/smooth_follow.h"
#include "rewards/ad_requests.h"
#include "state/pref_keys.h"
#include "state/time_trial.h"

namespace {

void show(eng::GameObject* o, bool on) {
  if (o) o->set_active(on);
}

void stop_every_engine_sound() {
  for (BikeController* bike : eng::find_objects_of_type<BikeController>())
    bike->EngineSoundDisable();
}

constexpr int kFirstRewardBike = 2;

}  // namespace

void LevelCompleteTrigger::on_create() {
  _instance = this;
  // invoke() refers to these steps by name, so they are registered here before a finish can
  // schedule them.
  register_operation(std::string(finish_names::CamChange), [this] { CamChange(); });
  register_operation(std::string(finish_names::ShowFirstReward), [this] { ShowFirstReward(); });
  register_operation(std::string(finish_names::ShowLevelComplete), [this] { ShowLevelComplete(); });
}

void LevelCompleteTrigger::on_start() {
  eng::Camera* cam = eng::Camera::main();
  mainCam = cam ? cam->game_object() : nullptr;
}

void LevelCompleteTrigger::on_trigger_enter(eng::Collider2D& other) {
  // A contact may come from a wheel: the racer is the bike the collider belongs to.
  eng::GameObject* hit = other.game_object();
  BikeController* bike = hit ? hit->get_component_in_parent<BikeController>() : nullptr;
  if (!bike) return;
  eng::GameObject* racer_object = bike->game_object();
  const std::string& tag = racer_object->tag;
  if (tag != race_names::PlayerTag && tag != race_names::OpponentTag) return;
  BikerDetails* record = racer_object->get_component<BikerDetails>();
  if (!record) return;
  // A bike can touch the trigger with several colliders, body and wheels; without this check it
  // would take more than one place in the ranking.
  if (std::find(entered_.begin(), entered_.end(), record) != entered_.end()) return;
  entered_.push_back(record);

  if (RaceManager::_instance) {
    // The three lists grow together, so index i means the same racer in each; the results rows
    // pair names with times that way.
    RaceManager::_instance->rank.push_back(record->name);
    RaceManager::_instance->finishers.push_back(record);
    RaceManager::_instance->racersTimeOfComplete.push_back(record->currentTime);
  }
  bike->enableControlls = false;
  bike->reachedFinish = true;
  ++triggeredCount;
  // Set by the first racer across, opponent or player, and it is what lets LevelComplete start
  // filling its rows.
  if (RaceManager::_instance) RaceManager::_instance->isRaceEnd = true;
  record->stopCurrentTime = true;

  // Must come after the entry above, since player_finished() takes the position from the size of
  // the rank list.
  if (tag == race_names::PlayerTag && bike->controltype == BikeController::controlType::PLAYER)
    player_finished();
}

void LevelCompleteTrigger::player_finished() {
  GameManager* gm = GameManager::_instance ? GameManager::_instance.get() : nullptr;
  if (gm) {
    show(gm->UICanvas, false);
    // The ride is over: its HUD goes with the touch controls, so the finish camera shows the
    // finish, and a boost still held ends with it.
    gm->SpeedNormal();
    show(gm->boostEffect1, false);
    show(gm->boostEffect2, false);
    for (eng::GameObject* o : gm->rideHud) show(o, false);
  }
  // The player is already in the list, so its size is the 1-based position: two opponents ahead
  // make it 3. Without a RaceManager the trigger's own count, also raised already, gives the same
  // number.
  myRank = RaceManager::_instance ? static_cast<int>(RaceManager::_instance->rank.size())
                                  : triggeredCount;
  if (mainCam && mainCam->parent()) {
    if (SmoothFollow* follow = mainCam->parent()->get_component<SmoothFollow>()) {
      // The follower is on the camera's parent. It lets go of the bike before CamTween() starts,
      // so that following does not compete with the flight.
      follow->setPlyaerBike = false;
      follow->playerBike = nullptr;
    }
  }
  CamTween();
  if (gm) {
    show(gm->finalCam1, true);
    show(gm->mainCam, true);
  }
  // The flight takes 1 s and this waits 1.8 s, so the camera rests on the finish view for about
  // 0.8 s before the swap.
  invoke(std::string(finish_names::CamChange), kCamChangeDelay);
  EnableParticleEffect();
}

void LevelCompleteTrigger::CamTween() {
  if (!mainCam || !finishCamPos) return;
  eng::tween::move_to(
      mainCam, eng::tween::args("position", finishCamPos->transform().position(), "time",
                                kCamFlightSeconds, "easetype", eng::EaseType::linear, "islocal",
                                false, "looptype", eng::LoopType::none));
}

void LevelCompleteTrigger::EnableParticleEffect() {
  for (eng::GameObject* fx : particleEffs) show(fx, true);
}

void LevelCompleteTrigger::CamChange() {
  if (GameManager::_instance) {
    // The second camera goes on before the first goes off, so there is no moment with both
    // inactive.
    show(GameManager::_instance->finalCam2, true);
    show(GameManager::_instance->finalCam1, false);
  }
  // A time trial changes nothing of the normal races, the first-race gift included.
  const bool reward_due = !time_trial::riding() && pref_keys::level_1_reward.get() != 1 &&
                          pref_keys::UnlockedPlayer.get(kFirstRewardBike) != pref_keys::Purchased;
  // Either page opens 3.8 s of game time after the player crosses: 1.8 s to reach this method and
  // 2 s more.
  invoke(std::string(reward_due ? finish_names::ShowFirstReward : finish_names::ShowLevelComplete),
         kPageDelay);
}

void LevelCompleteTrigger::ShowFirstReward() {
  // CamChange() offers the gift only while this is not 1 and the bike is not yet purchased, so
  // storing both values keeps it from being offered again.
  pref_keys::level_1_reward.set(1);
  pref_keys::UnlockedPlayer.set(kFirstRewardBike, pref_keys::Purchased);
  race_sounds::set_music_channel_active(false);
  stop_every_engine_sound();
  if (GameManager::_instance) show(GameManager::_instance->levelFReward, true);
}

void LevelCompleteTrigger::ShowLevelComplete() {
  // Undoes the silence of ShowFirstReward(); when that step was skipped, the reward page hidden
  // below was not opened by this finish.
  race_sounds::set_music_channel_active(true);
  GameManager* gm = GameManager::_instance ? GameManager::_instance.get() : nullptr;
  if (gm) {
    show(gm->levelFReward, false);
    show(gm->raceCompletePage, true);
    gm->HideIngameUI();
    BikeController* player =
        gm->currentPlayerBike ? gm->currentPlayerBike->get_component<BikeController>() : nullptr;
    if (player && player->UICamera && player->UICamera->game_object())
      player->UICamera->game_object()->set_active(false);
  }
  ad_requests::ShowInterstitial();
}
