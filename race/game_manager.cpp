/*
 * Builds one race out of the scene's stock of levels and bikes, from the menu's choice, a chosen
 * replay or the scene-set values. on_create fixes the race size and starts the video, the
 * countdown or the help panel; on_start then uses that size to pick the level list, activates
 * level and bike, and queues GenerateAiBike. The riders are placed relative to the player's bike,
 * so the bike has to be settled first. A replay is applied after the menu's values and so replaces
 * them. Video and help both lead to RaceCountDown, whose last step starts the race.
 */
#include "race/game_manager.h"

#include <engine/audio.h>
#include <engine/log.h>
#include <engine/render.h>
#include <engine/time.h>
#include <engine/ui.h>

#include <algorithm>

#include "bike/bike_controller.h"
#include "race/biker_details.h"
#include "race/custom_lights_handler.h"
#include "race/level_builder.h"
#include "race/race_manager.h"
#include "race/race_names.h"
#include "race/race_recorder.h"
#include "race/race_sounds.h"
#include "services/analytics_events.h"
#include "services/analytics_service.h"
#include "state/my_save_data.h"
#include "state/player_name.h"
#include "state/race_choice.h"
#include "state/time_trial.h"
#include "ui/graphics_quality_manager.h"
#include "ui/slots_holder.h"

namespace {

// The countdown's start sequence runs this long (game seconds) before the race starts.
constexpr double kCountdownSeconds = 4.7;
// The intro video: the skip button is offered after the first part, the rest follows.
constexpr double kIntroFirstPart = 5.0;
constexpr double kIntroSecondPart = 5.2;
// Depth between neighbouring lanes: rider i rides 2 × (i + 1) units behind the player.
constexpr float kLaneDepth = 2.0f;

// Accepts null, so a scene that leaves one of these objects unset just skips that step.
void show(eng::GameObject* o, bool on) {
  if (o) o->set_active(on);
}

bool contains(const std::vector<int>& v, int x) {
  return std::find(v.begin(), v.end(), x) != v.end();
}

// A replay's level goes before the menu's. With neither, the result is 0, which SetLevelsAndBikes
// rejects because levels count from 1.
int chosen_level() {
  if (const ReplayFile* replay = RaceRecorder::chosen_replay()) return replay->level;
  const int* level = race_choice::levelNumber();
  return level ? *level : 0;
}

// The help panel stands before the start until the player has read it; a replay shows it
// when the recorded race did.
bool help_read() {
  if (const ReplayFile* replay = RaceRecorder::chosen_replay()) return !replay->help_shown;
  return pref_keys::GameHelp.get() == 1;
}

// Also false while no quality manager exists, in which case level 1 starts without the video.
bool high_end_device() {
  return GraphicsQualityManager::Instance.has_value() &&
         GraphicsQualityManager::Instance->highdevice;
}

}  // namespace

void GameManager::on_create() {
  set_execution_order(kExecutionOrder);
  // The countdown waits in game time, so a time scale of 0 would keep the race from starting.
  eng::time().time_scale = 1;
  pref_keys::MenuTutorial.set(1);
  _instance = this;
  // SetLevelsAndBikes invokes this operation by the same name, so it has to be registered before
  // on_start runs.
  register_operation(std::string(race_names::GenerateAiBike), [this] { GenerateAiBike(); });

  // The video branch turns the music channel off; both ways out of the video, EndCutscene and
  // SkipCutscene, turn it on again. Help and countdown are left to after_intro, so neither is
  // started here.
  if (chosen_level() == 1 && high_end_device()) {
    show(CutsceneVid, true);
    race_sounds::set_music_channel_active(false);
    start_sequence(EndCutscene());
    AnalyticsService::LogEvent(analytics_events::level_1_video_start);
  } else {
    race_sounds::set_music_channel_active(true);
    show(CutsceneVid, false);
    show(skipBtn, false);
    if (help_read())
      start_sequence(RaceCountDown(0));
    else
      show_help_panel();
  }

  // A negative racer choice means that none was made, and PlayVs then keeps its scene-set value.
  if (race_choice::cameFromMenu && race_choice::noOfRacers() >= 0) {
    switch (race_choice::noOfRacers()) {
      case 0:
        PlayVs = playVs::twoPlayers;
        break;
      case 1:
        PlayVs = playVs::fourPlayers;
        break;
      case 2:
        PlayVs = playVs::sixPlayers;
        break;
    }
    // A time trial rides the two-racer levels alone.
    if (time_trial::riding()) PlayVs = playVs::onePlayer;
  }
  // Comes after the menu's choice so that the recorded size wins. Counts between the sizes round
  // down: 5 racers give fourPlayers and 3 give twoPlayers.
  if (const ReplayFile* replay = RaceRecorder::chosen_replay())
    PlayVs = replay->racers >= 6   ? playVs::sixPlayers
             : replay->racers >= 4 ? playVs::fourPlayers
             : replay->racers == 1 ? playVs::onePlayer
                                   : playVs::twoPlayers;

  // The scene-set pointer serves only as a switch here: if it is set, it is replaced by the source
  // on the object found by name, or by null when there is none. Later users therefore have to
  // check it again.
  if (playBg) {
    eng::GameObject* bg = eng::find_object(std::string(race_names::BGSoundManager));
    playBg = bg ? bg->get_component<eng::AudioSource>() : nullptr;
    if (playBg) {
      playBg->clip = playBgSound;
      playBg->play();
    }
  }
}

void GameManager::on_start() {
  currentboost = totalboost;
  SetLevelsAndBikes();
  if (eng::Renderer* r = eng::Renderer::get()) r->settings().fog = true;
  // Logged last because the event carries levelNumber, which SetLevelsAndBikes may have just
  // changed.
  log_level_start();
}

void GameManager::log_level_start() const {
  if (time_trial::riding()) return;
  int size = race_choice::noOfRacers();
  if (size < 0 || size > 2) return;
  AnalyticsService::LogEvent(analytics_events::level_start(size, levelNumber));
}

// The help counts as read as soon as the panel is put up, so leaving the race before pressing
// continue does not bring it back next time.
void GameManager::after_intro() {
  if (pref_keys::GameHelp.get() == 1) {
    start_sequence(RaceCountDown(0));
  } else {
    show_help_panel();
    pref_keys::GameHelp.set(1);
  }
}

// Starts no sequence: the race stands still until HelpContinueClick starts the countdown.
void GameManager::show_help_panel() {
  show(raceCountDownPopup, false);
  show(mainCam, true);
  show(startCutscene, false);
  show(helpImg, true);
}

// Returns nullptr only for a value outside the enum; onePlayer shares mode1Levels with twoPlayers.
const std::vector<eng::GameObject*>* GameManager::levels_of_race_size() const {
  switch (PlayVs) {
    // A one-racer ride uses the two-racer levels.
    case playVs::onePlayer:
    case playVs::twoPlayers:
      return &mode1Levels;
    case playVs::fourPlayers:
      return &mode2Levels;
    case playVs::sixPlayers:
      return &mode3Levels;
  }
  return nullptr;
}

// The length of mode1Levels bounds the loop, so that list must be at least as long as the other
// two; shorter ones are covered by the index checks.
void GameManager::deactivate_all_levels() {
  for (size_t i = 0; i < mode1Levels.size(); ++i) {
    show(mode1Levels[i], false);
    if (i < mode2Levels.size()) show(mode2Levels[i], false);
    if (i < mode3Levels.size()) show(mode3Levels[i], false);
  }
}

int GameManager::owned_selection() {
  // A race rides a bike the player owns: a stored selection of a bike that is not owned (a
  // damaged store, bad bike content) rides the first bike, which always is.
  const int sel = my_SaveData::selectedPlayer;
  if (sel == 0) return 0;
  // The range test stands first so that the ownership lookup only sees indexes that playerBikes
  // has.
  if (sel < 0 || sel >= static_cast<int>(playerBikes.size()) ||
      pref_keys::UnlockedPlayer.get(sel) != pref_keys::Purchased) {
    eng::error_log("race setup: the selected garage bike " + std::to_string(sel + 1) +
                   " is not one the player owns; riding bike 1");
    return 0;
  }
  return sel;
}

// bike_index counts from 0 on every path, while bikeNumber counts from 0 when coming from the menu
// and from 1 when the scene is opened alone. Only bike_index is used to pick from playerBikes.
void GameManager::SetLevelsAndBikes() {
  deactivate_all_levels();
  int bike_index = 0;
  if (race_choice::cameFromMenu) {
    bikeNumber = owned_selection();
    bike_index = bikeNumber;
    levelNumber = chosen_level();
    if (levelText) levelText->text = std::to_string(levelNumber);
  } else {
    // Opened on its own: the scene-set bike number counts from 1.
    bike_index = bikeNumber - 1;
  }
  if (const ReplayFile* replay = RaceRecorder::chosen_replay()) {
    // The race as it was recorded (the menu's choice may have moved on since).
    levelNumber = replay->level;
    // Replays store the bike counted from 1. Recorded bike 3 gives bike_index 2, and bikeNumber 2
    // from the menu or 3 without it.
    bikeNumber = race_choice::cameFromMenu ? replay->bike - 1 : replay->bike;
    bike_index = replay->bike - 1;
  }
  // Cleared first, so a bad index leaves no bike rather than a stale one; the steps below cope
  // with null.
  currentPlayerBike = nullptr;
  if (bike_index >= 0 && bike_index < static_cast<int>(playerBikes.size()))
    currentPlayerBike = playerBikes[bike_index];
  else
    eng::error_log("race setup: there is no garage bike " + std::to_string(bike_index));

  myLevel = nullptr;
  const std::vector<eng::GameObject*>* levels = levels_of_race_size();
  // Level 1 is entry 0. Level 0 or one past the list's end leaves myLevel null and logs the error.
  if (levels && levelNumber >= 1 && levelNumber <= static_cast<int>(levels->size()))
    myLevel = (*levels)[levelNumber - 1];
  else
    eng::error_log("race setup: there is no level " + std::to_string(levelNumber) +
                   " for this race size");

  show(currentPlayerBike, true);
  LevelBuilder::ensure_built(myLevel);
  show(myLevel, true);
  // May swap currentPlayerBike, so it has to run before the riders are lined up beside that bike.
  GetBikeIN2ndLevel();
  invoke(std::string(race_names::GenerateAiBike), 0);
  auto handlers = eng::find_objects_of_type<CustomLightsHandler>();
  if (!handlers.empty()) handlers.front()->SetLightingAccordingly();
}

// Works once: it needs level 2, the level 1 reward and an unset bikereward, which it then sets.
// Time trials and replays keep their own bike.
void GameManager::GetBikeIN2ndLevel() {
  if (RaceRecorder::chosen_replay()) return;  // the recorded race says which bike it rode
  if (time_trial::riding() || pref_keys::bikereward.get() == 1 || chosen_level() != 2 ||
      pref_keys::level_1_reward.get() != 1)
    return;
  // An index from 0, so this is the third entry of playerBikes.
  constexpr int kRewardBike = 2;
  show(currentPlayerBike, false);
  my_SaveData::selectedPlayer = kRewardBike;
  bikeNumber = kRewardBike;
  currentPlayerBike =
      kRewardBike < static_cast<int>(playerBikes.size()) ? playerBikes[kRewardBike] : nullptr;
  show(currentPlayerBike, true);
  pref_keys::bikereward.set(1);
}

// The rider count is the race size less the player. Each pass creates one rider, hands it to
// RaceManager and fills its record. Index i ties together the template, name, icon, distance text
// and slot, so these lists must keep the same order.
void GameManager::GenerateAiBike() {
  int riders = 0;
  bool show_slots = false;
  switch (PlayVs) {
    case playVs::onePlayer:
      riders = 0;
      break;
    case playVs::twoPlayers:
      riders = 1;
      break;
    case playVs::fourPlayers:
      riders = 3;
      show_slots = true;
      break;
    case playVs::sixPlayers:
      riders = 5;
      show_slots = true;
      break;
  }
  RaceManager* race = RaceManager::_instance ? RaceManager::_instance.get() : nullptr;
  // The loop below makes no pass for a single racer, so the player's own stand is listed here.
  if (PlayVs == playVs::onePlayer) {
    startStandList.push_back(startStand);
    aiCount = 0;
  }
  // Without a player bike there is no position to start from, and no rider is created. A short
  // aiBikes list ends the loop early.
  for (int i = 0; i < riders && currentPlayerBike && i < static_cast<int>(aiBikes.size()); ++i) {
    // The five riders of a six-racer race stand 2, 4, 6, 8 and 10 units from the player along z,
    // and their start stands are shifted by the same amounts.
    const float d = kLaneDepth * static_cast<float>(i + 1);
    eng::Vec3 at = currentPlayerBike->transform().position();
    at.z += d;
    eng::GameObject* rider = eng::instantiate(aiBikes[i], at, {0, 0, 0});
    if (startStand && startStandPrefab) {
      eng::Vec3 stand_at = startStand->transform().position();
      stand_at.z += d;
      startStandList.push_back(eng::instantiate(startStandPrefab, stand_at, {0, 0, 0}));
    }
    if (race) race->currentAiBikes.push_back(rider);
    if (BikerDetails* record = rider ? rider->get_component<BikerDetails>() : nullptr) {
      // A rider without an opponent entry (a short list, or the scene opened on its own)
      // takes the fallback name of its place.
      const std::string* named = race_choice::cameFromMenu ? race_choice::aiName(i) : nullptr;
      if (named)
        record->name = *named;
      else if (race && i < static_cast<int>(race->aiPlayerNames.size()))
        record->name = race->aiPlayerNames[i];
      // Icon and distance text are checked separately, so a list that is too short leaves just
      // that field of the record as the template had it.
      if (race && i < static_cast<int>(race->aiIcons.size())) record->icon = race->aiIcons[i];
      if (race && i < static_cast<int>(race->distanceTxt.size()))
        record->distanceTxt = race->distanceTxt[i];
    }
    // The flag lets this run on the first pass only, since one player record serves the whole
    // race.
    if (!isInsertedAleardy) InsertPlayerRankImage();
    if (show_slots && SlotsHolder::_instance) {
      const auto& slots = SlotsHolder::_instance->slot;
      // Slot 0 is left alone; a four-racer race turns on slots 1 to 3.
      if (i + 1 < static_cast<int>(slots.size())) show(slots[i + 1], true);
    }
    aiCount = riders;
  }
  // Alone on the track (a time trial), the player's record is filled all the same.
  if (!isInsertedAleardy) InsertPlayerRankImage();
  // Has to follow the loop, when currentAiBikes is complete and the records carry their names.
  // Set2PlayerDifficulty reads that list too.
  if (race) race->InsertAllRacersInList();
  Set2PlayerDifficulty();
}

// The flag is set even when the bike has no record, so the fill is not tried again.
void GameManager::InsertPlayerRankImage() {
  BikerDetails* record =
      currentPlayerBike ? currentPlayerBike->get_component<BikerDetails>() : nullptr;
  if (record) {
    record->name = race_choice::cameFromMenu ? player_name::shown() : testPlayerName;
    constexpr size_t kPlayerIcon = 9;
    if (RaceManager::_instance && kPlayerIcon < RaceManager::_instance->aiIcons.size())
      record->icon = RaceManager::_instance->aiIcons[kPlayerIcon];
  }
  isInsertedAleardy = true;
}

// The lists are searched from easy to hard, so a level entered in two of them gets the easier
// strength. With the default lists level 8 is hard and level 11 extrahard.
void GameManager::Set2PlayerDifficulty() {
  if (PlayVs != playVs::twoPlayers || !RaceManager::_instance) return;
  const auto& riders = RaceManager::_instance->currentAiBikes;
  BikeController* bike =
      (!riders.empty() && riders[0]) ? riders[0]->get_component<BikeController>() : nullptr;
  if (!bike) return;
  if (contains(easycontrollsarray, levelNumber))
    bike->difficulty = BikeController::Difficulty::easy;
  else if (contains(mediumcontrollsarray, levelNumber))
    bike->difficulty = BikeController::Difficulty::medium;
  else if (contains(hardcontrollsarray, levelNumber))
    bike->difficulty = BikeController::Difficulty::hard;
  else
    bike->difficulty = BikeController::Difficulty::extrahard;
}

eng::Sequence GameManager::EndCutscene() {
  co_await eng::wait(kIntroFirstPart);
  // On the first viewing the button stays hidden and the viewing is stored; later viewings offer
  // the skip after 5 of the 10.2 seconds.
  if (pref_keys::VidFirstTime.get() != 0) {
    show(skipBtn, true);
  } else {
    show(skipBtn, false);
    pref_keys::VidFirstTime.set(1);
  }
  co_await eng::wait(kIntroSecondPart);
  // SkipCutscene stops this sequence and does these closing steps itself, so a change here usually
  // needs the same change there.
  show(CutsceneVid, false);
  show(skipBtn, false);
  after_intro();
  race_sounds::set_music_channel_active(true);
  AnalyticsService::LogEvent(analytics_events::level_1_video_end);
}

// The race starts only after the start sequence has been swapped for the main camera. Stopping
// this sequence during the wait would leave the race unstarted.
eng::Sequence GameManager::RaceCountDown(float /*waitTime*/) {
  show(startCutscene, true);
  co_await eng::wait(kCountdownSeconds);
  show(raceCountDownPopup, false);
  show(mainCam, true);
  show(startCutscene, false);
  if (raceCountDownTxt && raceCountDownTxt->game_object())
    raceCountDownTxt->game_object()->set_active(false);
  if (RaceManager::_instance) RaceManager::_instance->StartRace();
}

void GameManager::HelpContinueClick() {
  show(raceCountDownPopup, true);
  start_sequence(RaceCountDown(0));
  show(helpImg, false);
  pref_keys::help.set(pref_keys::False);
  // Stored here so that the help panel shows once on every device, also where the intro
  // video (which stores it at its end) never plays.
  pref_keys::GameHelp.set(1);
}
