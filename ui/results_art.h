#pragma once
// The pictures of the race's result and pause screens and of its control buttons, drawn by
// our code: the winner's trophy on its podium, the fallen chequered flag of a lost race, the
// highlight of the player's finishing row, the rays behind a prize, the boost's speed
// streaks, and the home, restart, pause, camera and boost icons. Each is a Sprite
// that an Image paints into its rect; colours are multiplied by the image's tint.
#include <engine/ui_image.h>

namespace results_art {

/// A gold trophy on a three-step podium (1, 2, 3) with confetti (aspect 1).
eng::Sprite trophy_podium();
/// A chequered flag lying on an empty podium, in dusk greys, with a red cross badge
/// (aspect 1).
eng::Sprite fallen_flag();
/// The player's finishing row: an orange rounded band with a light edge (any aspect).
eng::Sprite player_row();
/// Every other finishing row: a slate rounded band (any aspect).
eng::Sprite result_row();
/// Soft gold rays from the centre (any aspect), behind a prize.
eng::Sprite prize_rays();
/// A house (square, white).
eng::Sprite home_icon();
/// A circular arrow (square, white).
eng::Sprite restart_icon();
/// Two upright bars (square, white).
eng::Sprite pause_icon();
/// A camera body with its lens (square, white): the race camera button.
eng::Sprite camera_icon();
/// A lightning bolt (square, its own gold): the boost button.
eng::Sprite boost_icon();
/// Speed streaks rushing in from the left and right edges of its rect, moving on real time
/// (the boost effect over the race screen).
eng::Sprite speed_lines();

}  // namespace results_art
