#pragma once
// The front end's calls into the optional run-wide components: the sound player, the ad
// facade and the remote configuration. Each call is skipped when its component is absent, so
// the pages work (silently, without ads, with every remote switch off) before those land.
//
// This is the one place where the front end meets them.
#include <string_view>

namespace menu_hooks {

/// Creates the run-wide components the front end relies on (remote configuration, sound
/// player) if they are not there yet. The splash and menu builders call it.
void ensure_services();

// --- sound player ---
/// The button click sound; nothing without a sound player.
void button_click_sound();
/// The back click sound; nothing without a sound player.
void back_click_sound();
/// Starts the menu music; nothing without a sound player.
void menu_music();
/// Sets the sound player's music channel volume (0..1); nothing without a sound player.
void set_music_volume(float volume);
/// Mutes or unmutes the sound player's music player and its loop and one-shot players.
void set_player_mutes(bool music_muted, bool sound_muted);

// --- remote configuration ---
/// The remote switch `key`; false without the component or when the service supplied none.
bool remote_flag(std::string_view key);
/// Asks the remote configuration to fetch its switches; nothing without it.
void fetch_remote_flags();

// --- ad facade ---
/// The interstitial; nothing without the ad facade or without an ad ready.
void show_interstitial();
/// A rewarded video that pays reward `reward_id` when fully watched; nothing without the ad
/// facade.
void show_rewarded(int reward_id);
/// The app-open ad, once per run of the game; nothing without the ad facade.
void show_app_open_once();
/// Removes any banner and shows the top banner; nothing without the ad facade.
void show_top_banner();
/// Sets the ad facade's reward confirmation flag; nothing without it.
void set_reward_confirmation();
/// Shows the top banner only while `main_page` (the main menu page) is what the player sees;
/// the other pages keep the top of the screen for their titles.
void top_banner_on_main_page(bool main_page);
/// An ad, an ad overlay or the reward confirmation panel is on screen (the pages leave the
/// Escape key to it).
bool ad_on_screen();

}  // namespace menu_hooks
