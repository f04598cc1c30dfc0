#pragma once
// The time-trial medals, drawn by code with the shared pen: a disc on a ribbon with a star.
#include <engine/ui_image.h>

namespace medal_art {

/// The medal of rank `medal`: 1 bronze, 2 silver, 3 gold; any other value draws the empty
/// slot of a medal not yet won (a faint ring).
eng::Sprite medal_icon(int medal);

}  // namespace medal_art
