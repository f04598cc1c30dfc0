/*
 * Turns a level file into a tree of scene objects: ground, scenery, finish and a holder for track
 * objects. build() fills the tree at once, while build_later() only tags an empty, inactive object
 * with a race size and level number, and ensure_built() later looks up the content for that tag
 * and runs the same fill(). The hook kept by set_track_object_hook() is consulted at the end of
 * fill(), so it has to be set before a level is filled for its track objects to appear.
 */
#include "race/level_builder.h"

#include <engine/component.h>
#include <engine/physics.h>

#include "race/finish_builder.h"  // finish and results
#include "race/finish_line_drawing.h"
#include "race/level_data.h"
#include "race/level_decor_drawing.h"
#include "race/race_content.h"
#include "race/race_names.h"
#include "race/terrain_drawing.h"

namespace {
// Marks a level object made by build_later(): which level it stands for, and whether it has
// been filled.
class PendingLevel : public eng::Component {
 public:
  RaceSize size = RaceSize::two;
  int level = 1;
  bool built = false;
};

// The function-local static is constructed on first use, so the hook can be set even while other
// files' globals are still being initialised.
LevelBuilder::TrackObjectHook& hook() {
  static LevelBuilder::TrackObjectHook h;
  return h;
}
}  // namespace

void LevelBuilder::set_track_object_hook(TrackObjectHook h) { hook() = std::move(h); }

std::vector<std::vector<eng::Vec2>> LevelBuilder::terrain_segments(const LevelFile& level) {
  std::vector<std::vector<eng::Vec2>> out;
  for (const auto& run : level.solid_runs()) {
    size_t start = 0;
    // A run needs at least two points to form an edge; shorter runs give no piece.
    while (start + 1 < run.size()) {
      size_t end = std::min(start + kSegmentPoints, run.size());  // one past the last point
      out.emplace_back(run.begin() + static_cast<std::ptrdiff_t>(start),
                       run.begin() + static_cast<std::ptrdiff_t>(end));
      // Without this break, start would become size - 2, which still passes the loop test, and the
      // last edge would be added forever.
      if (end == run.size()) break;
      // With 50 points a piece, a run of 120 gives points 0-49, 48-97 and 96-119: points 48 and 49
      // are in both of the first two pieces.
      start = end - 2;  // the next piece starts one edge back
    }
  }
  return out;
}

eng::GameObject* LevelBuilder::build(const std::string& name,
                                     std::shared_ptr<const LevelFile> level) {
  eng::GameObject* root = eng::GameObject::create(name);
  fill(root, std::move(level));
  root->set_active(false);
  return root;
}

eng::GameObject* LevelBuilder::build_later(const std::string& name, RaceSize size, int level) {
  eng::GameObject* root = eng::GameObject::create(name);
  root->set_active(false);
  auto& pending = root->add_component<PendingLevel>();
  pending.size = size;
  pending.level = level;
  return root;
}

void LevelBuilder::ensure_built(eng::GameObject* root) {
  if (!root) return;
  auto* pending = root->get_component<PendingLevel>();
  if (!pending || pending->built) return;
  // Marked before filling, so a repeated call returns above instead of adding a second set of
  // children.
  pending->built = true;
  fill(root, RaceContent::get().level(pending->size, pending->level));
}

void LevelBuilder::fill(eng::GameObject* root, std::shared_ptr<const LevelFile> level) {
  auto& data = root->add_component<LevelData>();
  data.theme = static_cast<LevelData::Theme>(level->theme);
  data.file = level;

  eng::GameObject* terrain = eng::GameObject::create("Terrain", root);
  auto& ground = terrain->add_component<TerrainDrawing>();
  ground.level = level;
  ground.theme = level->theme;
  int n = 0;
  for (auto& points : terrain_segments(*level)) {
    eng::GameObject* seg = eng::GameObject::create("TerrainSegment" + std::to_string(n++), terrain);
    auto& chain = seg->add_component<eng::ChainCollider2D>();
    chain.set_points(std::move(points));
    chain.set_friction(kGroundFriction);
  }

  eng::GameObject* decor = eng::GameObject::create("Decor", root);
  auto& scenery = decor->add_component<LevelDecorDrawing>();
  scenery.level = level;
  scenery.theme = level->theme;

  const FinishBox& box = level->finishTrigger;
  eng::GameObject* finish = eng::GameObject::create(std::string(race_names::FinishCollider), root);
  // The object sits at the middle of the box and the collider takes its full extent: x from 10 to
  // 14 gives centre 12 and width 4.
  finish->transform().set_position({0.5f * (box.xMin + box.xMax), 0.5f * (box.yMin + box.yMax), 0});
  auto& trigger = finish->add_component<eng::BoxCollider2D>();
  trigger.set_size({box.xMax - box.xMin, box.yMax - box.yMin});
  trigger.set_is_trigger(true);

  eng::GameObject* line = eng::GameObject::create("FinishLine", root);
  line->transform().set_position({level->finishPoint, 0});
  line->add_component<FinishLineDrawing>().level = level;

  eng::GameObject* point = eng::GameObject::create(std::string(race_names::finishPoint), root);
  point->transform().set_position({level->finishPoint, 0});
  data.finishPoint = point;

  eng::GameObject* cam = eng::GameObject::create(std::string(race_names::finishCamPos), root);
  cam->transform().set_position(level->finishCamPos);
  // The finish trigger's behaviour and the finish effects (finish and results).
  add_finish_trigger(finish, cam, *level);

  eng::GameObject* objects = eng::GameObject::create("TrackObjects", root);
  // An unset std::function tests false and would throw if called; the holder is created either
  // way.
  if (hook()) hook()(objects, *level);
}
