#pragma once
// FinishLineDrawing: the finish of a level — a chequered band across every lane on the ground
// and a gantry over the track with a chequered banner, at the object's x.
#include <engine/render.h>

#include <memory>

#include "state/level_file.h"

class FinishLineDrawing : public eng::Drawable {
 public:
  std::shared_ptr<const LevelFile> level;  ///< scene-set (for the ground under the line)
  /// Depth span the line and the gantry cover (the lanes and a little more).
  float nearZ = -1.4f, farZ = 11.6f;

  void draw(eng::DrawList& list) override;
};
