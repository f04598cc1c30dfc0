#pragma once
// Shapes of the race scenery, drawn into a world draw list standing upright at a point of the
// ground (base = where they touch the ground, size in world units): the plants, rocks and
// signs of each theme. The level's decorations and the environment's treelines use them.
#include <engine/math.h>
#include <engine/render.h>

#include "state/level_file.h"

struct ThemeLook;

namespace scenery_shapes {

/// A tree of the theme: a saguaro cactus (desert), a palm (jungle) or a snowy pine (snow).
/// `variant` (any number) picks small differences.
void tree(eng::DrawList& list, LevelTheme theme, const ThemeLook& look, eng::Vec3 base, float size,
          unsigned variant);
/// A low bush (dry shrub, fern clump, snowy shrub).
void bush(eng::DrawList& list, LevelTheme theme, const ThemeLook& look, eng::Vec3 base, float size,
          unsigned variant);
/// A boulder (with a snow cap on snow).
void rock(eng::DrawList& list, LevelTheme theme, const ThemeLook& look, eng::Vec3 base, float size,
          unsigned variant);
/// A wooden arrow sign pointing along the track.
void sign(eng::DrawList& list, const ThemeLook& look, eng::Vec3 base, float size);

/// A cheap 0..1 hash of an integer (stable scenery placement).
float hash01(int n);

}  // namespace scenery_shapes
