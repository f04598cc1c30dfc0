/*
 * Draws the level's decorations near the visible stretch of track, each stood on the ground and
 * handed to the shape function of its kind. A kind other than the four tested draws nothing.
 */
#include "race/level_decor_drawing.h"

#include <cmath>

#include "race/scenery_shapes.h"
#include "race/terrain_drawing.h"
#include "race/theme_look.h"

void LevelDecorDrawing::draw(eng::DrawList& list) {
  const eng::Camera* cam = list.camera();
  if (!cam || !level) return;
  auto [x0, x1] = TerrainDrawing::visible_x(*cam, TerrainDrawing::kBack);
  const ThemeLook& look = theme_look(theme);
  int n = 0;
  for (const DecorHint& d : level->decor) {
    // Counted before the cull, so a decoration keeps its number, and its variant, as others scroll
    // in and out of view.
    ++n;
    if (d.position.x < x0 - 6 || d.position.x > x1 + 6) continue;
    // Where the level has no ground at this x, the decoration's own height is used.
    auto g = level->ground_y(d.position.x);
    const eng::Vec3 base{d.position.x, g ? *g : d.position.y,
                         TerrainDrawing::snap_depth(d.position.z)};
    // The third decoration at x 12.8 gets 3 * 7 + 12 = 33.
    const unsigned variant = static_cast<unsigned>(n * 7 + static_cast<int>(d.position.x));
    if (d.kind == "tree")
      scenery_shapes::tree(list, theme, look, base, d.scale, variant);
    else if (d.kind == "bush")
      scenery_shapes::bush(list, theme, look, base, d.scale, variant);
    else if (d.kind == "rock")
      scenery_shapes::rock(list, theme, look, base, d.scale, variant);
    else if (d.kind == "sign")
      scenery_shapes::sign(list, look, base, d.scale);
  }
}
