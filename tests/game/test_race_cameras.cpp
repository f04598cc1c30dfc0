// The camera helpers around the race: the rig that follows the player's bike, the camera
// easer and the one-off speed sample.
#include <engine/object.h>
#include <engine/physics.h>
#include <engine/time.h>

#include "bike/all_bike_cam.h"
#include "bike/speedo_meter.h"
#include "race/race_camera_lead.h"
#include "race/smooth_follow.h"
#include "race_scene_fixture.h"

namespace {

TEST_F(GameTest, CameraEaserCoversAQuarterAt60HzAndLandsAtOnceAt15Hz) {
  eng::GameObject* cam = eng::GameObject::create("cam");
  eng::GameObject* mark = eng::GameObject::create("mark");
  mark->transform().set_position({8, 4, 0});
  auto& easer = cam->add_component<AllBikeCam>();
  easer.mainCam = cam;
  easer.camPos = mark;
  eng::Engine::get().frame(1.0f / 60.0f);
  EXPECT_NEAR(cam->transform().position().x, 2.0f, 1e-4f);
  EXPECT_NEAR(cam->transform().position().y, 1.0f, 1e-4f);
  eng::Engine::get().frame(1.0f / 60.0f);
  EXPECT_NEAR(cam->transform().position().x, 3.5f, 1e-4f);  // a quarter of the 6 left
  eng::Engine::get().frame(1.0f / 15.0f);
  EXPECT_EQ(cam->transform().position(), mark->transform().position());
}

TEST_F(GameTest, SpeedSampleIsTakenOnceOverOnePhysicsStep) {
  eng::Physics2D::set_gravity({0, 0});
  eng::GameObject* o = eng::GameObject::create("mover");
  auto& body = o->add_component<eng::Rigidbody2D>();
  body.set_velocity({10, 0});
  auto& meter = o->add_component<SpeedoMeter>();
  steps(2);
  EXPECT_EQ(meter.speed, 10.0f);
  body.set_velocity({25, 0});
  steps(3);
  EXPECT_EQ(meter.speed, 10.0f);
  eng::Physics2D::set_gravity({0, -9.81f});
}

// The race camera inside the rig leads the way the bike travels and pulls out with speed; at
// a standstill it is back where it was placed, and a jump of the followed bike (a reset) is
// not taken for speed.
TEST_F(GameTest, RaceCameraLeadsTheWayTheBikeGoesAndPullsOutWithSpeed) {
  eng::GameObject* bike = eng::GameObject::create("bike");
  eng::GameObject* rig = eng::GameObject::create("rig");
  auto& follow = rig->add_component<SmoothFollow>();
  eng::GameObject* cam = eng::GameObject::create("cam", rig);
  const eng::Vec3 rest{2, -1, -4};
  cam->transform().set_local_position(rest);
  auto& lead = cam->add_component<RaceCameraLead>();
  run_game(0.2);  // the rig's first SetPlayerBike has run
  follow.playerBike = bike;
  follow.setPlyaerBike = true;
  auto ride = [&](float vx, double seconds) {
    const double end = eng::time().time + seconds;
    while (eng::time().time < end) {
      bike->transform().set_position(bike->transform().position() + eng::Vec3{vx / 60, 0, 0});
      frames(1);
    }
  };
  struct Case {
    const char* what;
    float vx;
    float min_lead, max_lead;  // camera x ahead of its rest position
    bool pulled_out;
  };
  const Case cases[] = {{"riding at the cap leads far ahead", 18, 2.0f, 2.6f, true},
                        {"standing still is the rest position", 0, -0.05f, 0.05f, false},
                        {"rolling back looks behind", -6, -3.5f, -1.5f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ride(c.vx, 3);
    const eng::Vec3 at = cam->transform().local_position();
    EXPECT_GE(at.x - rest.x, c.min_lead);
    EXPECT_LE(at.x - rest.x, c.max_lead);
    if (c.pulled_out) {
      EXPECT_LT(at.z, rest.z - 1.5f);
      EXPECT_GT(at.y, rest.y + 0.5f);
    } else if (c.vx == 0) {
      EXPECT_NEAR(at.z, rest.z, 0.05f);
    }
  }
  ride(0, 3);
  bike->transform().set_position(bike->transform().position() + eng::Vec3{-40, 3, 0});
  frames(2);
  EXPECT_NEAR(lead.speed().length(), 0, 0.05f);
  EXPECT_NEAR(cam->transform().local_position().x, rest.x, 0.05f);
}

TEST_F(RaceSceneTest, RigFollowsThePlayersBikeRaisedAndPulledTowardTheViewer) {
  pref_keys::GameHelp.set(1);
  open_race(2, 5);
  SmoothFollow* follow = gm().mainCam->get_component<SmoothFollow>();
  ASSERT_NE(follow, nullptr);
  run_game(0.15);
  EXPECT_TRUE(follow->setPlyaerBike);
  EXPECT_EQ(follow->playerBike, gm().currentPlayerBike);
  const eng::Vec3 bike = gm().currentPlayerBike->transform().position();
  const eng::Vec3 rig = gm().mainCam->transform().position();
  EXPECT_FLOAT_EQ(rig.x, bike.x);
  EXPECT_FLOAT_EQ(rig.y, bike.y + follow->y_offSet);
  EXPECT_FLOAT_EQ(rig.z, bike.z - follow->z_offSet);
  // Cleared (as at the finish), the rig stays where it is.
  follow->setPlyaerBike = false;
  gm().currentPlayerBike->transform().set_position(bike + eng::Vec3{30, 0, 0});
  frames(2);
  EXPECT_FLOAT_EQ(gm().mainCam->transform().position().x, rig.x);
}

}  // namespace
