#pragma once
// LevelDecorDrawing: the scenery a level's designer placed behind the track (its decoration
// hints): trees, bushes, rocks and signs in the theme's form, standing on the ground. Each
// stands on a depth boundary of the ground's slices, so it sorts cleanly against the ground.
#include <engine/render.h>

#include <memory>

#include "state/level_file.h"

class LevelDecorDrawing : public eng::Drawable {
 public:
  std::shared_ptr<const LevelFile> level;  ///< scene-set
  LevelTheme theme = LevelTheme::desert;

  void draw(eng::DrawList& list) override;
};
