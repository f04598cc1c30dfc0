#pragma once
// RacerBadge: the icon that pops up above a bike (on the racer record's icon holder). It draws
// the racer's icon upright at its object, sized by the object's scale (the record tweens the
// scale between 0 and 0.3), on top of the rider's name tag while the name shows.
#include <engine/render.h>

class BikerDetails;
class NameTag;

class RacerBadge : public eng::Drawable {
 public:
  /// The record whose icon is shown (scene-set).
  BikerDetails* record = nullptr;
  /// The rider's name tag: while it shows, the badge sits on top of it and fades with it
  /// (scene-set; may be null).
  const NameTag* tag = nullptr;
  /// Radius at scale 1, world units.
  float radius = 2.4f;

  void draw(eng::DrawList& list) override;
};
