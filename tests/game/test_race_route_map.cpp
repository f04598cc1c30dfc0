// The route map: markers along the bar by the share of the straight-line distance covered,
// and only once the race runs.
#include <engine/object.h>
#include <engine/time.h>
#include <engine/ui_rect_transform.h>

#include "race/route_map.h"
#include "race_scene_fixture.h"

namespace {

class RouteMapTest : public RaceSceneTest {
 protected:
  static RouteMap& map() { return *eng::find_objects_of_type<RouteMap>().front(); }
  static float bar_x(eng::GameObject* o) {
    return o->get_component<eng::RectTransform>()->anchored_position().x;
  }
  /// Puts a bike at the share `covered` of the way from where it stands to the finish, with
  /// physics stopped so it stays there, and lets the map see it.
  void place(eng::GameObject* bike, float covered) {
    const eng::Vec3 finish = map().GameFinish->transform().position();
    const eng::Vec3 at = bike->transform().position();
    bike->transform().set_position(at + (finish - at) * covered);
  }
  void freeze_and_look() {
    eng::time().time_scale = 0;
    frames(1);
  }
  void TearDown() override {
    eng::time().time_scale = 1;
    RaceSceneTest::TearDown();
  }
};

TEST_F(RouteMapTest, MarkersSitAtTheStartHalfWayAndTheFinish) {
  pref_keys::GameHelp.set(1);
  open_race(4, 6);
  run_countdown();
  RouteMap& m = map();
  ASSERT_NE(m.Bar_Player_Car, nullptr);
  EXPECT_EQ(m.Bar_Player_Car->name, race_names::PlayerCarMap);
  EXPECT_EQ(m.GameFinish->name, race_names::FinishCollider);
  const float start = bar_x(m.Bar_Start), finish = bar_x(m.Bar_Finish);
  ASSERT_LT(start, finish);
  // At the start (the riders have barely moved yet): every marker on the start end.
  freeze_and_look();
  EXPECT_NEAR(bar_x(m.Bar_Player_Car), start, 2.0f);
  for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(bar_x(m.Bar_AI_car_1[i]), start, 4.0f) << i;
  // Half-way in straight-line distance: half-way along the bar.
  place(gm().currentPlayerBike, 0.5f);
  place(race().currentAiBikes.back(), 0.5f);
  freeze_and_look();
  EXPECT_NEAR(bar_x(m.Bar_Player_Car), 0.5f * (start + finish), 2.0f);
  EXPECT_NEAR(bar_x(m.Bar_AI_car_1[2]), 0.5f * (start + finish), 2.0f);
  // On the finish: on the finish end.
  place(gm().currentPlayerBike, 1.0f);
  place(race().currentAiBikes.back(), 1.0f);
  freeze_and_look();
  EXPECT_NEAR(bar_x(m.Bar_Player_Car), finish, 0.5f);
  EXPECT_NEAR(bar_x(m.Bar_AI_car_1[2]), finish, 0.5f);
}

TEST_F(RouteMapTest, MarkersStayPutBeforeTheRaceStarts) {
  open_race(2, 6);  // the help panel waits: no race yet
  run_game(0.5);
  RouteMap& m = map();
  const float before = bar_x(m.Bar_Player_Car);
  place(gm().currentPlayerBike, 0.5f);
  freeze_and_look();
  EXPECT_FALSE(race().isRaceStarted);
  EXPECT_EQ(bar_x(m.Bar_Player_Car), before);
}

TEST_F(RouteMapTest, ShowsOneMarkerPerComputerRider) {
  for (int racers : {2, 6}) {
    open_race(racers, 6);
    run_game(0.3);
    RouteMap& m = map();
    ASSERT_EQ(m.Bar_AI_car_1.size(), 5u);
    for (size_t i = 0; i < 5; ++i)
      EXPECT_EQ(m.Bar_AI_car_1[i]->active_self(), static_cast<int>(i) < racers - 1)
          << racers << " racers, marker " << i;
    EXPECT_GT(m.Player_TotalDis, 0.0f);
    EXPECT_GT(m.Aicar_1_TotalDis, 0.0f);
  }
}

}  // namespace
