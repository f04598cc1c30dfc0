#pragma once
// LevelBuilder: makes one level object of the race scene from its content file. The object
// (stored inactive; the race activates the chosen one) carries LevelData and holds:
//
//   Terrain          the ground's drawing; its children TerrainSegment0… are the ground's
//                    static colliders, one chain of at most kSegmentPoints points each
//   Decor            the designer's scenery (trees, bushes, rocks, signs)
//   FinishCollider   the finish trigger (a trigger box over the finish line)
//   FinishLine       the chequered line and gantry
//   finishPoint      racers' distances are measured to it
//   finishCamPos     where the camera flies when the player finishes
//   TrackObjects     holder of the track objects (balls, hurdles, boxes, coins), which the
//                    track-object builder fills; empty until then
//
// Build it inside the scene build. A race scene holds every level of every race size but rides
// one: build_later() makes the others as empty stand-ins that read their file and fill
// themselves only when a race picks them (ensure_built()).
#include <engine/object.h>

#include <functional>
#include <memory>
#include <string>

#include "state/level_file.h"

class LevelBuilder {
 public:
  /// Most points in one terrain chain (about 150 units of ground at the levels' spacing).
  static constexpr size_t kSegmentPoints = 50;
  /// Friction of the ground.
  static constexpr float kGroundFriction = 0.9f;

  /// Called with the TrackObjects holder and the level while a level object is built.
  using TrackObjectHook = std::function<void(eng::GameObject* holder, const LevelFile& level)>;
  /// Sets the hook that fills every level's TrackObjects (none by default).
  static void set_track_object_hook(TrackObjectHook hook);

  /// The level object, named `name`, built inactive.
  static eng::GameObject* build(const std::string& name, std::shared_ptr<const LevelFile> level);
  /// An inactive, empty level object, named `name`, for level `level` of `size`: its content
  /// is read (RaceContent) and built the first time ensure_built() is called on it.
  static eng::GameObject* build_later(const std::string& name, RaceSize size, int level);
  /// Fills a level object made by build_later() if it is still empty; any other object is
  /// left as it is. Call it before activating the object.
  static void ensure_built(eng::GameObject* root);

  /// The ground's chains: every solid stretch cut into pieces of at most kSegmentPoints
  /// points. Neighbouring pieces share one edge, so a wheel rolling over a joint always
  /// has a whole edge under it.
  static std::vector<std::vector<eng::Vec2>> terrain_segments(const LevelFile& level);

 private:
  // Builds a level's content (LevelData and the children listed above) under `root`.
  static void fill(eng::GameObject* root, std::shared_ptr<const LevelFile> level);
};
