#pragma once
// The level's track objects — explosive balls, explosive hurdles, wooden boxes and coins —
// built from a level file as tagged physics objects with their looks. The race scene hands
// fill_track_objects to the level builder, which calls it with each level object's
// "TrackObjects" holder; the objects are children of the level object, so they show, hide and
// go with it.
//
// Each object's root carries the tag the hazard handler (DestroyPlayer) reacts to, the
// collider and the drawing (TrackObjectDrawing); a ball and a hurdle have their hidden
// explosion (EffectsExplosion) as first child. Sizes and collider shapes:
//   "Ball"    solid circle, radius 0.5, standing on its ground point;
//   "Hurdle"  trigger box 1.0 wide and 1.15 high on its ground point;
//   "Wooden"  trigger box 1.2 × 1.2 on its ground point;
//   "Coin"    trigger circle, radius 0.4, centred on its point.
// Track objects ride in the player's lane (depth 0). The level also gets the shared wood
// splinters (ParticleCollection).
#include <string>

#include "state/level_file.h"

namespace eng {
class GameObject;
}

/// Builds every object of `level` under `holder`, and the level's shared splinters. Objects
/// with an unknown tag are skipped with one debug line. Call inside the scene build.
void fill_track_objects(eng::GameObject* holder, const LevelFile& level);

/// One track object under `parent`, or nullptr for an unknown tag.
eng::GameObject* build_track_object(const TrackObject& object, eng::GameObject* parent);
