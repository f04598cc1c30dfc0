#pragma once
// The level page's theme strips: a small drawn scene of a level's theme, the same in every
// size, for the bottom of its level button. Desert: dunes, a cactus and a low sun. Jungle:
// green hills, a palm and ferns. Snow: white peaks and a snow-capped pine.
#include <engine/ui_image.h>

#include "state/level_file.h"

namespace level_theme_art {

/// The theme's scene, filling its rect (any width; drawn from the bottom left, one unit the
/// rect's height). Colours are multiplied by the image's tint, so a locked button's grey
/// tint dims it.
eng::Sprite strip(LevelTheme theme);

}  // namespace level_theme_art
