// Level themes: which levels are desert, jungle and snow, the lighting and sky each theme
// gives the scene, the environment it brings in, the falling snow; and the level objects'
// ground colliders.
#include <engine/object.h>
#include <engine/physics.h>
#include <engine/render.h>

#include <algorithm>

#include "race/level_builder.h"
#include "race/level_data.h"
#include "race/lighting_manager.h"
#include "race/race_content.h"
#include "race/theme_look.h"
#include "race_scene_fixture.h"

namespace {

// Checks what a level's theme does to the scene and how its ground is built. The table cases open
// a race by size and level, read the theme from the active level data, and compare the renderer's
// settings and the environment object with the look stored for that theme. The terrain tests share
// the level builder's segments: one checks the cutting on level data alone, without a scene, and
// the other checks that the raced level has one collider for each segment.
struct ThemeCase {
  int racers, level;
  LevelTheme theme;
  const char* environment;
};

class ThemeLighting : public RaceSceneTest, public ::testing::WithParamInterface<ThemeCase> {};

TEST_P(ThemeLighting, AppliesTheThemesProfileSkyAndEnvironment) {
  const ThemeCase c = GetParam();
  open_race(c.racers, c.level);
  ASSERT_TRUE(LevelData::_instance);
  EXPECT_EQ(static_cast<int>(LevelData::_instance->theme), static_cast<int>(c.theme));
  const ThemeLook& look = theme_look(c.theme);
  EXPECT_EQ(LightingManager::active_profile().name, look.lighting.name);
  eng::Renderer* r = eng::Renderer::get();
  ASSERT_NE(r, nullptr);
  const eng::RenderSettings& s = r->settings();
  EXPECT_TRUE(s.fog);
  EXPECT_EQ(s.fog_color, look.lighting.fogColor);
  EXPECT_FLOAT_EQ(s.fog_density, look.lighting.fogIntensity);
  EXPECT_EQ(s.ambient, look.lighting.ambientColor);
  EXPECT_TRUE(s.sky);
  EXPECT_EQ(s.sky_top, look.sky.top);
  EXPECT_EQ(s.sky_bottom, look.sky.bottom);
  eng::GameObject* env = object(c.environment);
  ASSERT_NE(env, nullptr) << c.environment;
  EXPECT_TRUE(env->active_in_hierarchy());
  // Checked for each theme, so snow still falling in a desert or jungle level fails too.
  EXPECT_EQ(active("snowParticleEffect"), c.theme == LevelTheme::snow);
}

// The theme depends on race size as well as level number: level 7 is jungle with two racers but
// desert with six.
INSTANTIATE_TEST_SUITE_P(Levels, ThemeLighting,
                         ::testing::Values(ThemeCase{2, 1, LevelTheme::desert, "DesertEnv"},
                                           ThemeCase{2, 7, LevelTheme::jungle, "JungleEnv"},
                                           ThemeCase{2, 12, LevelTheme::snow, "SnowEnv"},
                                           ThemeCase{4, 3, LevelTheme::jungle, "JungleEnv"},
                                           ThemeCase{4, 8, LevelTheme::snow, "SnowEnv"},
                                           ThemeCase{4, 15, LevelTheme::desert, "DesertEnv"},
                                           ThemeCase{6, 2, LevelTheme::snow, "SnowEnv"},
                                           ThemeCase{6, 7, LevelTheme::desert, "DesertEnv"},
                                           ThemeCase{6, 11, LevelTheme::jungle, "JungleEnv"}));

TEST_F(RaceSceneTest, EnvironmentTemplatesAreStoredResources) {
  open_race(2, 1);
  for (const char* path :
       {"Environment/DesertEnv", "Environment/JungleEnv", "Environment/SnowEnv"}) {
    const eng::Prefab* p = eng::World::get().resource(path);
    ASSERT_NE(p, nullptr) << path;
    // A template can be found and still hold nothing, so the pointer and its content are checked
    // separately. All three must be there even though this race uses only the desert.
    EXPECT_TRUE(static_cast<bool>(*p));
  }
}

TEST(LevelTerrain, SegmentsCoverEveryStretchAndShareAnEdgeAtEachJoint) {
  const LevelFile& level = *RaceContent::get().level(RaceSize::six, 15);
  const auto runs = level.solid_runs();
  const auto segments = LevelBuilder::terrain_segments(level);
  // More segments than runs means at least one run was cut, so the joint checks below really
  // execute.
  ASSERT_GT(segments.size(), runs.size());
  size_t seg = 0;
  for (const auto& run : runs) {
    // The pieces of this run, in order: first point, last point, and one shared edge between
    // neighbours.
    ASSERT_LT(seg, segments.size());
    EXPECT_EQ(segments[seg].front(), run.front());
    // Walks one run's pieces until one ends on the run's last point. Each next piece must repeat
    // the last two points of the piece before: after points 0 to 7, the next starts with 6 and 7.
    // Sharing only point 7 would leave the two pieces without a common edge.
    while (segments[seg].back() != run.back()) {
      const auto& a = segments[seg];
      const auto& b = segments[seg + 1];
      EXPECT_LE(a.size(), LevelBuilder::kSegmentPoints);
      EXPECT_EQ(b[0], a[a.size() - 2]);
      EXPECT_EQ(b[1], a[a.size() - 1]);
      ++seg;
      ASSERT_LT(seg, segments.size());
    }
    ++seg;
  }
  // Each run used up its own pieces, so any left over here belong to no run.
  EXPECT_EQ(seg, segments.size());
}

TEST_F(RaceSceneTest, TheActiveLevelsGroundIsSolidAndItsFinishIsATrigger) {
  open_race(6, 9);
  eng::GameObject* level = gm().myLevel;
  ASSERT_NE(level, nullptr);
  std::vector<eng::ChainCollider2D*> chains;
  level->get_components_in_children(chains);
  EXPECT_EQ(chains.size(), LevelBuilder::terrain_segments(*LevelData::_instance->file).size());
  for (auto* c : chains) EXPECT_EQ(c->shape_count(), 1);
  // The ground is under the run-up behind the start; the finish trigger is the level's object.
  auto hit = eng::Physics2D::raycast({-20, 5}, {0, -1}, 20);
  // The ray starts at height 5 and reaches 20 units down, to -15, so ground must lie in that span
  // at x = -20. The name check then shows that it is the first segment.
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->name(), "TerrainSegment0");
  eng::GameObject* finish = level->find_descendant(std::string(race_names::FinishCollider));
  ASSERT_NE(finish, nullptr);
  auto* box = finish->get_component<eng::BoxCollider2D>();
  ASSERT_NE(box, nullptr);
  // A trigger reports the contact without blocking, so a bike can ride through the finish.
  EXPECT_TRUE(box->is_trigger());
  // Only x is compared, with one unit of tolerance; the height of the finish is not checked.
  EXPECT_NEAR(finish->transform().position().x, LevelData::_instance->file->finishPoint.x, 1.0f);
}

}  // namespace
