#pragma once
// The pictures of the race's result and pause screens, drawn by our code: the winner's trophy
// on its podium, the fallen chequered flag of a lost race, the highlight of the player's
// finishing row, the home and restart icons, and the rays behind a prize. Each is a Sprite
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
/// Soft gold rays from the centre (any aspect), behind a prize.
eng::Sprite prize_rays();
/// A house (square, white).
eng::Sprite home_icon();
/// A circular arrow (square, white).
eng::Sprite restart_icon();
/// Two upright bars (square, white).
eng::Sprite pause_icon();

}  // namespace results_art
