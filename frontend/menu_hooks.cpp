/*
 * Forwards the front end's requests to the sound, remote-configuration and ad singletons, testing
 * each instance pointer before using it so that a page may call whether or not the component
 * exists. The sound half is chosen at compile time: with the audio headers on the include path the
 * calls reach the players, and otherwise the same functions have empty bodies, so callers need no
 * conditions of their own.
 */
#include "frontend/menu_hooks.h"

#include "frontend/ads_view.h"
#include "rewards/ad_requests.h"
#include "services/ads_manager.h"
#include "services/banner_bg_manager.h"
#include "services/remote_config.h"
#if __has_include("audio/sound_manager.h")
#include "audio/bg_sound_manager.h"
#include "audio/loop_sound_manager.h"
#include "audio/pooled_sound_manager.h"
#include "audio/sound_manager.h"
#include "audio/sound_setup.h"
// Only audio/sound_manager.h is probed, so the other four audio headers have to be present
// together with it.
#define DIRTLINE_HAS_SOUND_PLAYER 1
#endif

namespace menu_hooks {

void ensure_services() {
  ensure_remote_config();
  ensure_ads_manager();
#ifdef DIRTLINE_HAS_SOUND_PLAYER
  ensure_sound_manager();
#endif
}

#ifdef DIRTLINE_HAS_SOUND_PLAYER
void button_click_sound() {
  if (soundManager::instance) soundManager::instance->ButtonClickSound();
}
void back_click_sound() {
  if (soundManager::instance) soundManager::instance->BackClickSound();
}
void menu_music() {
  if (soundManager::instance) soundManager::instance->MenuSound();
}
void set_music_volume(float volume) {
  // A volume set while the player or its source is missing is dropped here, not remembered for
  // later.
  if (soundManager::instance && soundManager::instance->soundSource)
    soundManager::instance->soundSource->volume = volume;
}
void set_player_mutes(bool music_muted, bool sound_muted) {
  // SoundManager below is a different class from soundManager above; the names differ only in the
  // case of the first letter.
  BGSoundManager::instance().IsMute(music_muted);
  LoopSoundManager::instance().IsMute(sound_muted);
  SoundManager::instance().IsMute(sound_muted);
}
#else
void button_click_sound() {}
void back_click_sound() {}
void menu_music() {}
void set_music_volume(float /*volume*/) {}
void set_player_mutes(bool /*music_muted*/, bool /*sound_muted*/) {}
#endif

bool remote_flag(std::string_view key) {
  return RemoteConfig::instance && RemoteConfig::instance->GetBool(key);
}

void fetch_remote_flags() {
  if (RemoteConfig::instance) RemoteConfig::instance->FetchDataAsync();
}

void show_interstitial() {
  if (AdsManager::Instance) AdsManager::Instance->ShowInterstialAds();
}
void show_rewarded(int reward_id) { ad_requests::ShowRewarded(reward_id); }
void show_app_open_once() {
  if (AdsManager::Instance) AdsManager::Instance->ShowAppOpenOnce();
}
void show_top_banner() {
  if (!AdsManager::Instance) return;
  AdsManager::Instance->DestoryBanner();
  AdsManager::Instance->TopBanner();
}
void set_reward_confirmation() {
  if (AdsManager::Instance) AdsManager::rewardConfirmationStatus = true;
}
void top_banner_on_main_page(bool main_page) {
  // The sense flips here: main_page true becomes hidden false.
  if (AdsManager::Instance && AdsManager::Instance->bannerBGScript)
    AdsManager::Instance->bannerBGScript->SetTopBannersHidden(!main_page);
}
bool ad_on_screen() { return AdsManager::Instance && AdsManager::Instance->busy(); }

}  // namespace menu_hooks
