#pragma once
// RacerBadge: the icon that pops up above a bike (on the racer record's icon holder). It draws
// the racer's icon upright at its object, sized by the object's scale (the record tweens the
// scale between 0 and 0.3).
#include <engine/render.h>

class BikerDetails;

class RacerBadge : public eng::Drawable {
 public:
  /// The record whose icon is shown (scene-set).
  BikerDetails* record = nullptr;
  /// Radius at scale 1, world units.
  float radius = 2.4f;

  void draw(eng::DrawList& list) override;
};
