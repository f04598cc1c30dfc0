#pragma once
// The makers behind the clip library (audio/clip_library.h): one function per clip. Each is
// pure and may run on any thread; the library calls each once and keeps the result.
#include <engine/audio.h>

#include <memory>

namespace audio::makers {

using ClipPtr = std::shared_ptr<eng::AudioClip>;

// music_themes.cpp: the three track themes and the race's background loop
ClipPtr desert_music();
ClipPtr jungle_music();
ClipPtr snow_music();
ClipPtr race_ambience();

// music_screens.cpp: the menu and reward screens
ClipPtr menu_music();
ClipPtr connecting_music();
ClipPtr level_reward_music();
ClipPtr card_music();
ClipPtr lottery_music();

// music_results.cpp: the results screen
ClipPtr win_music();
ClipPtr fail_music();

// effect_interface.cpp: buttons, cards, coins, the opponent search
ClipPtr button_click();
ClipPtr back_click();
ClipPtr home_button();
ClipPtr next_button();
ClipPtr restart_button();
ClipPtr resume_button();
ClipPtr card_spinning();
ClipPtr card_open();
ClipPtr card_flip();
ClipPtr tap_on_cards();
ClipPtr card_spin();
ClipPtr get_coin();
ClipPtr coin_collect();
ClipPtr coin_count();
ClipPtr player_connected();

// effect_ride.cpp: the bike, the track and the rider's shouts
ClipPtr selected_bike();
ClipPtr bike_up();
ClipPtr bike_down();
ClipPtr bike_in_air();
ClipPtr engine_note();
ClipPtr bike_blast();
ClipPtr wooden_box();
/// Shout 0 to 5 (0 is a short grunt that the game never plays).
ClipPtr stunt_shout(int n);

}  // namespace audio::makers
