#include "frontend/menu_hooks.h"

#include "services/remote_config.h"

// The sound player (audio/) and the ad facade (services/) are not part of the game yet; until
// they are, their calls below do nothing, which is what an absent component means anyway.

namespace menu_hooks {

void ensure_services() { ensure_remote_config(); }

void button_click_sound() {}
void back_click_sound() {}
void menu_music() {}
void set_music_volume(float /*volume*/) {}
void set_player_mutes(bool /*music_muted*/, bool /*sound_muted*/) {}

bool remote_flag(std::string_view key) {
  return RemoteConfig::instance && RemoteConfig::instance->GetBool(key);
}

void fetch_remote_flags() {
  if (RemoteConfig::instance) RemoteConfig::instance->FetchDataAsync();
}

void show_interstitial() {}
void show_rewarded(int /*reward_id*/) {}
void show_app_open_once() {}
void show_top_banner() {}
void set_reward_confirmation() {}

}  // namespace menu_hooks
