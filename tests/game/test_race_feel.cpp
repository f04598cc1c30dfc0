// How speed reads in a real race: the wind lines grow with the player's speed and go at the
// finish, and the dust behind the rear wheel thickens as the bike goes faster.
#include <engine/object.h>
#include <engine/rigidbody2d.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <SDL.h>
#include <engine/render.h>
#include <engine/ui_rect_transform.h>
#include <engine/ui_text_label_3d.h>

#include "bike/particle_emitter.h"
#include "race/name_tag.h"
#include "race/speed_cue.h"
#include "race/upright_marker.h"
#include "race_finish_fixture.h"
#include "state/launch_options.h"

namespace {

using RaceFeel = RaceFinishTest;

SpeedCue* speed_cue() {
  eng::GameObject* o = eng::find_object("SpeedCueCanvas");
  return o ? o->get_component<SpeedCue>() : nullptr;
}

TEST_F(RaceFeel, WindLinesAndDustGrowWithSpeedAndTheLinesGoAtTheFinish) {
  start_race(2, 2);
  SpeedCue* cue = speed_cue();
  ASSERT_NE(cue, nullptr);
  auto* bike = player()->get_component<BikeController>();
  auto* dust = bike->dirtParticleEffect->get_component<ParticleEmitter>();
  ASSERT_NE(dust, nullptr);
  frames(5);
  EXPECT_LT(cue->strength(), 0.05f) << "standing at the start";
  const float slow_dust = dust->rate;

  eng::Input::get()->inject_key("Right", true);
  run_game(5);
  ASSERT_GT(bike->chassis()->velocity().x, 15.0f);
  EXPECT_GT(cue->strength(), 0.6f);
  EXPECT_TRUE(object("windLines")->active_in_hierarchy());
  if (bike->dirtParticleEffect->active_self()) {
    EXPECT_GT(dust->rate, slow_dust * 2);
  }

  finish_in_order({player()});
  run_game(3);
  EXPECT_LT(cue->strength(), 0.01f);
  EXPECT_FALSE(object("windLines")->active_in_hierarchy());
}

// On the grid six riders stand side by side in depth; their names rise with the depth, so
// each stands clear of the one in front instead of piling into one line.
TEST_F(RaceFeel, NamesOfRidersFurtherBackRideHigher) {
  start_race(6, 3, true, /*run_countdown=*/false);
  frames(2);
  std::vector<std::pair<float, float>> depth_and_height;
  for (eng::GameObject* bike : racers()) {
    eng::GameObject* label = bike->find_descendant(std::string(race_names::meshText));
    ASSERT_NE(label, nullptr);
    const eng::Vec3 b = bike->transform().position(), l = label->transform().position();
    depth_and_height.push_back({b.z, l.y - b.y});
  }
  std::sort(depth_and_height.begin(), depth_and_height.end());
  for (size_t i = 1; i < depth_and_height.size(); ++i)
    EXPECT_GT(depth_and_height[i].second, depth_and_height[i - 1].second + 0.3f) << i;
}

// The name tags are world drawings and the race screen is painted over the world, but its
// panels are see-through: a name showing through the rank board would read as lying on it.
// A tag moved onto a board row is not seen there at all (the row's pixels are those without
// the tag), one that only clips the row's end slides off it, the same tag clear of the
// screen's panels shows whole, and two tags put on one spot stack, the nearer rider's where
// it was.
TEST_F(RaceFeel, NameTagsGiveWayToTheRaceScreenAndStackClearOfEachOther) {
  start_race(6, 7);
  run_game(1.0);  // the names show 5 s after the scene starts
  const eng::Camera* cam = eng::Camera::main();
  ASSERT_NE(cam, nullptr);
  std::vector<NameTag*> tags;
  for (eng::GameObject* bike : racers()) {
    eng::GameObject* label = bike->find_descendant(std::string(race_names::meshText));
    ASSERT_NE(label, nullptr);
    label->get_component<UprightMarker>()->set_enabled(false);  // the test places the names
    tags.push_back(label->get_component<NameTag>());
    tags.back()->badge = nullptr;  // no room kept for a badge popping up
    ASSERT_TRUE(tags.back()->showing());
  }
  // Puts a tag's name where the camera sees `pixel`, at the name's own depth.
  auto put = [cam](NameTag* tag, eng::Vec2 pixel) {
    eng::Transform& t = tag->label->transform();
    const eng::Ray ray = cam->screen_point_to_ray(pixel);
    const float along = (t.position().z - ray.origin.z) / ray.direction.z;
    t.set_position(ray.origin + ray.direction * along);
  };
  // Every other tag out of the way, above the screen.
  for (NameTag* t : tags) put(t, {640, -400});
  NameTag* me = tags[0];

  // Between drawings the riders ride on; the names are placed just before each drawing.
  run_game(0.5);
  put(me, {640, 330});
  ASSERT_NE(eng::Renderer::get()->render_offscreen(), nullptr);
  EXPECT_EQ(me->opacity(), 1.0f) << "clear of the race screen's panels";
  EXPECT_NEAR(me->screen_rect().y + me->screen_rect().h / 2, 330, 1) << "not lifted";

  const eng::Rect row = object(std::string(race_names::RankRow) + "1")
                            ->get_component<eng::RectTransform>()
                            ->screen_rect();
  run_game(0.5);
  put(me, {row.x + row.w / 2, row.y + row.h / 2});
  auto pixels = [&row] {
    SDL_Surface* s = eng::Renderer::get()->render_offscreen();
    std::vector<uint32_t> out;
    if (!s) return out;
    for (int y = static_cast<int>(row.y) + 2; y < static_cast<int>(row.y + row.h) - 2; ++y) {
      const auto* line =
          reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
      out.insert(out.end(), line + static_cast<int>(row.x), line + static_cast<int>(row.x + row.w));
    }
    return out;
  };
  const std::vector<uint32_t> with_tag = pixels();
  ASSERT_FALSE(with_tag.empty());
  EXPECT_EQ(me->opacity(), 0.0f) << "on the rank board";
  me->label->text.clear();  // the same frame without the tag and its name
  EXPECT_TRUE(with_tag == pixels()) << "the tag shows through the board's row";
  me->label->text = player()->get_component<BikerDetails>()->name;

  // Clipping a lower row's right end by a little (clear of the route map to its right), it
  // slides off the board and shows.
  const float w = me->screen_rect().w;
  const eng::Rect low = object(std::string(race_names::RankRow) + "4")
                            ->get_component<eng::RectTransform>()
                            ->screen_rect();
  run_game(0.5);
  put(me, {low.x + low.w + w * 0.35f, low.y + low.h / 2});
  ASSERT_NE(eng::Renderer::get()->render_offscreen(), nullptr);
  EXPECT_EQ(me->opacity(), 1.0f) << "slid off the board's edge";
  EXPECT_GE(me->screen_rect().x, low.x + low.w - 0.5f);
  EXPECT_LE(me->screen_rect().x, low.x + low.w + w * 0.2f);

  // Two riders' names on one spot: the nearer stays, the other stands right above it.
  NameTag* other = tags[3];
  run_game(0.5);
  put(me, {640, 400});
  put(other, {640, 400});
  ASSERT_NE(eng::Renderer::get()->render_offscreen(), nullptr);
  const bool me_nearer =
      me->label->transform().position().z < other->label->transform().position().z;
  const eng::Rect near = (me_nearer ? me : other)->screen_rect();
  const eng::Rect far = (me_nearer ? other : me)->screen_rect();
  EXPECT_NEAR(near.y + near.h / 2, 400, 1);
  EXPECT_LE(far.y + far.h, near.y) << "the tags overlap";
  EXPECT_GT(far.y + far.h, near.y - near.h) << "stacked right above, not far off";
  EXPECT_NEAR(far.x + far.w / 2, 640, 1);
  EXPECT_EQ(other->opacity(), 1.0f);
  EXPECT_EQ(me->opacity(), 1.0f);
}

// The race camera leads the way the bike goes, but at 1280 x 720 the player's bike stays
// clear of the rank board and the distance list under it (top left), from the start and at
// race speed: six riders on level 7 ridden by the autopilot, looked at twice a second.
TEST_F(RaceFeel, ThePlayersBikeStaysClearOfTheRankBoardAtRaceSpeed) {
  struct Autopilot {
    Autopilot() { LaunchOptions::get().autopilot = true; }
    ~Autopilot() { LaunchOptions::get().autopilot = false; }
  } autopilot;
  start_race(6, 7);
  auto* bike = player()->get_component<BikeController>();
  ASSERT_NE(bike, nullptr);
  auto rect_of = [](const std::string& name) {
    return object(name)->get_component<eng::RectTransform>()->screen_rect();
  };
  const eng::Rect board = rect_of("RankBoard");
  float fastest = 0;
  for (int sample = 0; sample < 24; ++sample) {
    run_game(0.5);
    const eng::Camera* cam = eng::Camera::main();
    ASSERT_NE(cam, nullptr);
    // The bike on screen: both wheels and the rider's head above the chassis.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    const float z = player()->transform().position().z;
    auto take = [&](eng::Vec2 p, float pad) {
      for (const eng::Vec2 d : {eng::Vec2{-pad, -pad}, eng::Vec2{pad, pad}}) {
        const eng::Vec3 s = cam->world_to_screen({p.x + d.x, p.y + d.y, z});
        x0 = std::min(x0, s.x), x1 = std::max(x1, s.x);
        y0 = std::min(y0, s.y), y1 = std::max(y1, s.y);
      }
    };
    take(bike->frontwheel->position(), 0.45f);
    take(bike->backwheel->position(), 0.45f);
    take(bike->chassis()->position() + eng::Vec2{0, 1.4f}, 0.25f);
    fastest = std::max(fastest, bike->chassis()->velocity().x);
    const eng::Rect list = rect_of("DistanceBack");
    for (const eng::Rect& r : {board, list}) {
      const bool clear = x0 >= r.x + r.w || y0 >= r.y + r.h;
      EXPECT_TRUE(clear) << "at " << eng::time().time << " s the bike spans x " << x0 << ".." << x1
                         << ", y " << y0 << ".." << y1 << " under a panel ending at x " << r.x + r.w
                         << ", y " << r.y + r.h;
    }
  }
  EXPECT_GT(fastest, 12.0f) << "the race never got up to speed";
}

}  // namespace
