#pragma once
// The front end's pictures, all drawn by code: the dusk backdrop with hills and a rider in
// the air, the "DIRTLINE" logo, and the icons of the menu buttons. Each is a Sprite that an
// Image paints into its rect; colours are multiplied by the image's tint.
#include <engine/ui_image.h>

namespace menu_art {

/// The menu and splash backdrop: dusk sky, sun, stars, mountains, hills, a dirt ramp and a
/// rider jumping it (wheels turn, clouds drift on real time). Fills its rect. Without the
/// rider: the menu scene draws that on its main menu page only (backdrop_rider), so the
/// other pages' panels have no half-hidden rider behind them.
eng::Sprite backdrop(bool with_rider = true);
/// The backdrop's jumping rider alone, for a rect the size of the backdrop's.
eng::Sprite backdrop_rider();
/// The title: "DIRTLINE" with an outline and a ribbon reading `subtitle`. Aspect 3:1.
eng::Sprite logo(const char* subtitle);

// --- icons (square, white unless said) ---
eng::Sprite play_icon();
eng::Sprite gear_icon();
eng::Sprite star_icon();
eng::Sprite grid_icon();
eng::Sprite shield_icon();
eng::Sprite power_icon();
eng::Sprite speaker_on_icon();
eng::Sprite speaker_off_icon();
eng::Sprite music_icon();
/// A gold coin (its own colours).
eng::Sprite coin_icon();
/// A padlock (its own colours).
eng::Sprite lock_icon();
eng::Sprite back_icon();
/// A video camera with a play mark (rewarded videos).
eng::Sprite video_icon();
eng::Sprite check_icon();
eng::Sprite close_icon();
/// A pointing hand (tutorial pointers).
eng::Sprite hand_icon();
/// `riders` helmets in a row in race colours, the player's first (aspect by count).
eng::Sprite helmets_icon(int riders);
/// A bike seen from the side (its own colour `color`).
eng::Sprite bike_icon(eng::Color color);

}  // namespace menu_art
