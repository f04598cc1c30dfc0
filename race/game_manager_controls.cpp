// GameManager's in-race controls: the pause panel and the ways out of a race (resume,
// restart, home), the intro's skip, the camera button, the boost button with its meter, the
// stunt button, the coin indicator, and the finish's hooks. The race setup half of
// GameManager is in game_manager.cpp.
#include <engine/audio.h>
#include <engine/object.h>
#include <engine/scene.h>
#include <engine/time.h>
#include <engine/ui_button.h>
#include <engine/ui_image.h>
#include <engine/ui_rect_transform.h>
#include <engine/ui_text.h>

#include <string>

#include "audio/master_volume.h"
#include "bike/stunt_controller.h"
#include "race/game_manager.h"
#include "race/level_complete_trigger.h"
#include "race/level_data.h"
#include "race/race_manager.h"
#include "race/race_names.h"
#include "race/race_sounds.h"
#include "rewards/ad_requests.h"
#include "services/analytics_events.h"
#include "services/analytics_service.h"
#include "services/remote_config.h"
#include "services/remote_keys.h"
#include "state/my_save_data.h"
#include "state/pref_keys.h"
#include "state/race_choice.h"
#include "state/time_trial.h"
#include "ui/graphics_quality_manager.h"

namespace {

// The boost meter's rates, units per second (3, 2 and 4 units per step of 0.02 s), and the
// content above which neither the refill nor the boost trigger adds more.
constexpr float kBoostDrain = 0.06f;
constexpr float kBoostRefill = 0.04f;
constexpr float kBoostTriggerFill = 0.08f;
constexpr float kBoostCap = 450.0f;
// The meter's display follows its content by this share per physics step (times the time
// scale).
constexpr float kMeterFollow = 0.12f;
// Coins added by one pickup.
constexpr int kCoinPickup = 10;
// Where HideIngameUI parks the stunt button and the top bar, world units (canvas units for
// UI elements): well off every edge of the screen.
constexpr eng::Vec3 kStuntButtonAway{1000, 1000, 1000};
constexpr eng::Vec3 kTopBarAway{0, 1000, 0};

void show(eng::GameObject* o, bool on) {
  if (o) o->set_active(on);
}

bool high_end_device() {
  return GraphicsQualityManager::Instance.has_value() &&
         GraphicsQualityManager::Instance->highdevice;
}

// The saved master volume goes back in force when the game leaves the pause. "vol" is the
// settings slider's last position and is absent until the player moves it; then the volume in
// force before the pause comes back (the listener keeps its volume when nothing was paused),
// rather than silence.
// Sound switched off on the menu stays off.
void restore_master_volume(const GameManager& gm) {
  if (master_volume::muted())
    eng::AudioListener::volume = 0;
  else if (pref_keys::vol.present())
    eng::AudioListener::volume = pref_keys::vol.get();
  else if (gm.volume_before_pause >= 0)
    eng::AudioListener::volume = gm.volume_before_pause;
}

// Moves a race screen element off screen: a UI element by its anchored position, anything
// else by its world position.
void park(eng::GameObject* o, eng::Vec3 where) {
  if (!o) return;
  if (auto* rt = o->get_component<eng::RectTransform>())
    rt->set_anchored_position({where.x, where.y});
  else
    o->transform().set_position(where);
}

// The race size as the menu numbers it (two 0, four 1, six 2), or -1 when none was chosen.
int race_size_index() { return race_choice::noOfRacers(); }

}  // namespace

void GameManager::Pausefunc() {
  volume_before_pause = eng::AudioListener::volume;
  eng::AudioListener::volume = 0;
  eng::time().time_scale = 0;
  show(PausePannel, true);
  ad_requests::ShowInterstitial();
  AnalyticsService::LogEvent(analytics_events::pause_btn_clicked);
}

void GameManager::Resume() {
  show(PausePannel, false);
  eng::time().time_scale = 1;
  race_sounds::play(race_sounds::ResumeBtnSound);
  restore_master_volume(*this);
}

void GameManager::Reset() {
  race_sounds::play(race_sounds::HomeBtnSound);
  show(PausePannel, false);
  eng::time().time_scale = 1;
  restore_master_volume(*this);
  const bool high = high_end_device();
  show(loading, high);
  show(staticLoading, !high);
  eng::SceneManager::load(eng::SceneManager::active_index());
}

void GameManager::Home() {
  race_sounds::play(race_sounds::NextBtnSound);
  show(PausePannel, false);
  show(raceCompletePage, false);
  if (high_end_device()) {
    show(homeLoading, true);
    show(staticLoading, false);
  } else {
    show(loading, false);
    show(homeLoading, true);
  }
  eng::time().time_scale = 1;
  start_sequence(HomeLoading());
}

void GameManager::Pause_Home() {
  race_sounds::play(race_sounds::HomeBtnSound);
  show(PausePannel, false);
  eng::time().time_scale = 1;
  restore_master_volume(*this);
  // A time trial is none of the race sizes (its start logs no level start either).
  if (int size = race_size_index(); size >= 0 && size <= 2 && !time_trial::riding())
    AnalyticsService::LogEvent(analytics_events::pause_home(size, levelNumber));
  const bool loading_view = RemoteConfig::instance &&
                            RemoteConfig::instance->GetBool(remote_keys::vako_loading_homebutton);
  if (loading_view) {
    if (high_end_device()) {
      show(homeLoading, true);
      show(staticLoading, false);
    } else {
      show(loading, false);
      show(homeLoading, true);
    }
    start_sequence(HomeLoading());
  } else {
    show(loading, false);
    show(homeLoading, false);
    show(staticLoading, false);
    eng::SceneManager::load(race_names::MenuBuildIndex);
  }
}

eng::Sequence GameManager::HomeLoading() {
  co_await eng::wait_realtime(kHomeLoadingSeconds);
  LoadHomeScene();
}

void GameManager::LoadHomeScene() { eng::SceneManager::load(race_names::MenuBuildIndex); }

void GameManager::SkipCutscene() {
  show(skipBtn, false);
  show(CutsceneVid, false);
  // Ends the intro video sequence before its own end steps run.
  stop_all_sequences();
  after_intro();
  // The video switched the music off; its normal end switches it back on, and so does a skip.
  race_sounds::set_music_channel_active(true);
  AnalyticsService::LogEvent(analytics_events::level_1_video_skip);
}

void GameManager::CamChange() {
  if (pref_keys::Cam.get() != 0) {
    show(Cam1, true);
    show(Cam2, false);
    pref_keys::Cam.set(0);
  } else {
    show(Cam2, true);
    show(Cam1, false);
    pref_keys::Cam.set(1);
  }
}

void GameManager::SpeedBooster() { boost = true; }

void GameManager::SpeedNormal() { boost = false; }

void GameManager::on_fixed_update() {
  const float step = eng::Time::fixed_delta_time;
  if (currentboost <= kBoostCap && !boost) currentboost += kBoostRefill / step;
  if (boost && currentboost > 0) {
    if (boosttrigger) {
      if (currentboost <= kBoostCap) currentboost += kBoostTriggerFill / step;
    } else if (pref_keys::unlimitedboost.get() != 1) {
      currentboost -= kBoostDrain / step;
    }
  }
  if (RaceManager::_instance && RaceManager::_instance->isRaceStarted) {
    const bool on = currentboost > 0 && boost;
    show(boostEffect1, on);
    show(boostEffect2, on);
  }
  if (boosterSlider && totalboost > 0) {
    const float target = currentboost / totalboost;
    const float now = boosterSlider->fill_amount();
    boosterSlider->set_fill_amount(now + (target - now) * eng::time().time_scale * kMeterFollow);
  }
}

void GameManager::PerformStunts() {
  StuntController* stunts =
      currentPlayerBike ? currentPlayerBike->get_component<StuntController>() : nullptr;
  if (stunts) stunts->PerformRandomStunt();
}

void GameManager::coinCount() { start_sequence(collectedCoins()); }

eng::Sequence GameManager::collectedCoins() {
  // A time trial pays nothing, the coins on the track included.
  if (time_trial::riding()) co_return;
  eng::GameObject* indicator = coinScore ? coinScore->game_object() : nullptr;
  show(indicator, true);
  my_SaveData::Coins += kCoinPickup;
  co_await eng::wait(kCoinIndicatorSeconds);
  show(indicator, false);
}

void GameManager::HideIngameUI() {
  park(stuntBtn ? stuntBtn->game_object() : nullptr, kStuntButtonAway);
  park(topBarUI, kTopBarAway);
}

void GameManager::TryThis() {
  if (LevelCompleteTrigger::_instance) LevelCompleteTrigger::_instance->ShowLevelComplete();
}

void GameManager::EnableEnvironment() {
  if (LevelData::_instance) LevelData::load_environment(LevelData::_instance->theme);
}

void GameManager::PlayRaceWinSound() {
  race_sounds::play(race_sounds::WinSound);
  if (playBg) playBg->stop();
}

void GameManager::PlayRaceLooseSound() {
  if (playBg) playBg->stop();
}
