// Crashes: what breaks a bike, the break-apart, the camera on the wreck and the reset, level,
// where the bike broke. Real bikes on static ground, real physics, a camera rig follower.
#include <engine/object.h>
#include <engine/physics.h>
#include <engine/time.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "bike/bike_names.h"
#include "bike/stunt_controller.h"
#include "bike_world_fixture.h"
#include "race/level_builder.h"
#include "race/smooth_follow.h"

namespace {

// Puts bikes into situations that should or should not break them, then watches
// instantiatedBikeBody: it becomes non-null when a bike breaks and null again when the bike is put
// back. A test first lays the ground and places its bikes, then calls start_race, and only after
// that advances the world. Waiting for a break is done one physics step at a time under a fixed
// limit, so a bike that stays whole ends in a failed check instead of an endless loop. State
// needed for later comparison, such as the break position, is copied at the moment of the break.
class CrashTest : public BikeWorldTest {
 protected:
  // A camera rig following `target`, as the race camera does.
  SmoothFollow* camera_rig(eng::GameObject* target) {
    eng::GameObject* rig = eng::GameObject::create("CameraRig");
    auto& follow = rig->add_component<SmoothFollow>();
    run_game(0.2);  // past the rig's own first look for the player's bike
    // The target has to be given after the wait above; set earlier, it could be replaced by the
    // rig's own search.
    follow.playerBike = target;
    follow.setPlyaerBike = true;
    return &follow;
  }
  // Wrapped so that whole turns don't count as tilt: a chassis at 360 degrees reads as 0, which is
  // level.
  static float level_angle(BikeController* b) { return eng::wrap_angle(b->chassis()->rotation()); }
};

TEST_F(CrashTest, AHeadFirstLandingBreaksTheBikeAndItIsBackLevelWhereItBroke) {
  flat_ground();
  BikeController* bike = player_bike({0, 2.2f});
  bike->game_object()->transform().set_rotation_z(180);  // upside down above the ground
  SmoothFollow* follow = camera_rig(bike->game_object());
  start_race({bike});

  // Holds the step of the break. -1 means not broken yet, because step 0 is a valid answer.
  int broke_at = -1;
  for (int i = 0; i < 120 && broke_at < 0; ++i) {
    steps(1);
    if (bike->instantiatedBikeBody) broke_at = i;
  }
  ASSERT_GE(broke_at, 0) << "landing on the head must break the bike";
  const eng::Vec3 broke_pos = bike->bikeDestroyPos;
  const double broke_time = eng::time().time;
  EXPECT_TRUE(bike->blastEff);
  EXPECT_FALSE(bike->bikeBody->active_self());
  EXPECT_FALSE(bike->bikeManChar->active_self());
  EXPECT_TRUE(bike->dummyChar->active_self());
  EXPECT_NE(bike->wheel1rb2D, nullptr);
  EXPECT_NE(bike->wheel2rb2D, nullptr);
  EXPECT_EQ(bike->holded, 1) << "the player lets go of the broken bike";

  // The camera follows the wreck for the whole crash.
  eng::GameObject* wreck = bike->instantiatedBikeBody;
  // Starts true and is and-ed on every frame, so a single frame with the camera off the wreck
  // fails the test for good.
  bool camera_on_wreck = true;
  bool blast_over_in_time = false;
  // The 3 second limit ends the wait if the bike is never put back; reset_after is then about 3
  // and misses the expected 2.5.
  while (bike->instantiatedBikeBody && eng::time().time - broke_time < 3) {
    frames(1);
    const double t = eng::time().time - broke_time;
    // Tested again because the frame just run may have put the bike back, and wreck must not be
    // dereferenced after that.
    if (bike->instantiatedBikeBody) {
      camera_on_wreck =
          camera_on_wreck && follow->playerBike == wreck &&
          std::fabs(follow->transform().position().x - wreck->transform().position().x) < 1e-4f;
      // Starts false and is set only inside this window, so the blast must be gone by then. With
      // frames of 1/60 second, the frames at about 0.567 and 0.583 fall inside it.
      if (t > 0.55 && t < 0.6) blast_over_in_time = !bike->blastEff;
    }
  }
  const double reset_after = eng::time().time - broke_time;
  EXPECT_TRUE(camera_on_wreck);
  EXPECT_TRUE(blast_over_in_time);
  EXPECT_NEAR(reset_after, 2.5, 2.0 / 60);

  // Back where the body was when it broke, level, whole, ridden again.
  EXPECT_NEAR(bike->chassis()->position().x, broke_pos.x, 1e-3);
  // Only a lower bound: the bike may be put back higher than it broke, but not lower, where it
  // could sit in the ground.
  EXPECT_GE(bike->chassis()->position().y, broke_pos.y - 1e-3);
  EXPECT_NEAR(level_angle(bike), 0, 0.5f);
  EXPECT_TRUE(bike->bikeBody->active_self());
  EXPECT_TRUE(bike->bikeManChar->active_self());
  EXPECT_FALSE(bike->dummyChar->active_self());
  EXPECT_EQ(bike->dummyChar->parent(), bike->game_object());
  EXPECT_FALSE(bike->isDestroy);
  EXPECT_EQ(bike->holded, 0);
  EXPECT_EQ(follow->playerBike, bike->game_object());

  // It stands on its wheels and stays whole.
  steps(100);
  EXPECT_EQ(bike->instantiatedBikeBody, nullptr);
  // Wider than the half degree allowed right after the reset, since the bike has now been moving
  // under physics and may lean a little on its wheels.
  EXPECT_NEAR(level_angle(bike), 0, 8);
  EXPECT_TRUE(bike->back_grounded());
  // A null pointer on the bike alone would not show that the wreck object itself has left the
  // scene.
  EXPECT_EQ(GameTest::object(std::string("bikeWreck")), nullptr);
}

// Records which objects entered it.
class EnteredBy : public eng::Component {
 public:
  // One entry per contact, so an object that enters twice is listed twice.
  std::vector<eng::GameObject*> who;

 protected:
  void on_trigger_enter(eng::Collider2D& other) override { who.push_back(other.game_object()); }
};

// The pieces fly on with the bike's speed, but the hidden bike waits where it broke: it must
// not roll on into what lies ahead (a coin, a hurdle, the finish line) before it is put back.
TEST_F(CrashTest, TheHiddenBikeWaitsWhereItBrokeUntilItIsPutBack) {
  flat_ground();
  BikeController* bike = player_bike({0, 2.2f});
  bike->game_object()->transform().set_rotation_z(180);
  eng::GameObject* ahead = eng::GameObject::create("Ahead");
  ahead->transform().set_position({10, 1, 0});
  auto& sensor = ahead->add_component<eng::BoxCollider2D>();
  // Centred on x 10 and one unit wide, the sensor begins at x 9.5, which is why the break has to
  // happen before x 8.
  sensor.set_size({1, 4});
  sensor.set_is_trigger(true);
  auto& entered = ahead->add_component<EnteredBy>();
  start_race({bike});
  // Chassis and wheels get the same velocity, so the bike moves as one and the joints don't have
  // to drag the wheels along.
  for (eng::Rigidbody2D* rb : {bike->chassis(), bike->frontwheel, bike->backwheel})
    rb->set_velocity({6, 0});

  for (int i = 0; i < 120 && !bike->instantiatedBikeBody; ++i) steps(1);
  ASSERT_NE(bike->instantiatedBikeBody, nullptr);
  const float broke_x = bike->chassis()->position().x;
  ASSERT_LT(broke_x, 8) << "the bike must break before it reaches the sensor";
  float furthest = 0;
  float fastest = 0;
  while (bike->instantiatedBikeBody) {
    steps(1);
    // The maxima are taken on every step, so a bike that rolled off and came back would still be
    // noticed.
    furthest = std::max(furthest, std::fabs(bike->chassis()->position().x - broke_x));
    fastest = std::max(fastest, bike->chassis()->velocity().length());
  }
  EXPECT_LT(furthest, 0.01f);
  EXPECT_EQ(fastest, 0.0f) << "the speedometer reads the hidden bike";
  // Flying pieces may well reach the sensor; only the bike's own chassis and wheels must not be
  // among the visitors.
  const std::vector<eng::GameObject*> own = {bike->game_object(), bike->frontwheel->game_object(),
                                             bike->backwheel->game_object()};
  for (eng::GameObject* o : entered.who)
    EXPECT_EQ(std::count(own.begin(), own.end(), o), 0) << o->name << " went on while broken";
  EXPECT_TRUE(bike->chassis()->simulated()) << "back in the world once put back";
}

TEST_F(CrashTest, AComputerRiderCrashesAndResetsWithoutTakingTheCamera) {
  flat_ground();
  // The player starts upright at riding height, so only the rider, upside down and higher up, is
  // set to crash.
  BikeController* player = player_bike({-10, 0.85f});
  BikeController* rider = ai_bike(BikeController::Difficulty::medium, {0, 2.2f});
  rider->game_object()->transform().set_rotation_z(180);
  SmoothFollow* follow = camera_rig(player->game_object());
  start_race({player, rider});
  bool broke = false;
  for (int i = 0; i < 120 && !broke; ++i) {
    steps(1);
    broke = rider->instantiatedBikeBody != nullptr;
  }
  ASSERT_TRUE(broke);
  EXPECT_TRUE(rider->aiCrashed) << "a broken rider is not driven";
  EXPECT_EQ(follow->playerBike, player->game_object());
  // Just past the 2.5 second delay that the head-first test measures.
  run_game(2.6);
  EXPECT_EQ(rider->instantiatedBikeBody, nullptr);
  EXPECT_FALSE(rider->aiCrashed);
  EXPECT_EQ(follow->playerBike, player->game_object());
  EXPECT_NEAR(level_angle(rider), 0, 8);
}

TEST_F(CrashTest, RidingOverRollingBumpsDoesNotBreakTheBike) {
  // Rolling ground: bumps 0.6 high every 8 units.
  std::vector<eng::Vec2> points;
  // Flat up to x 10, then a wave from 0 to 0.6: at x 14 the cosine is -1, giving 0.3 * 2 = 0.6,
  // and at x 18 it is back to 0. The wave starts at height 0 with no slope, so it joins the flat
  // part without a kink.
  for (float x = -50; x <= 600; x += 0.5f)
    points.push_back({x, x < 10 ? 0 : 0.3f * (1 - std::cos(2 * eng::kPi * (x - 10) / 8))});
  eng::GameObject* ground = eng::GameObject::create("ground");
  ground->add_component<eng::ChainCollider2D>().set_points(points);
  BikeController* rider = ai_bike(BikeController::Difficulty::extrahard, {0, 0.85f});
  start_race({rider});
  for (int i = 0; i < 700; ++i) {
    steps(1);
    ASSERT_EQ(rider->instantiatedBikeBody, nullptr)
        << "broke at x " << rider->chassis()->position().x;
  }
  // Staying whole is not enough, as a stuck bike would manage that too. Beyond x 100 it has
  // crossed eleven full bumps, (100 - 10) / 8.
  EXPECT_GT(rider->chassis()->position().x, 100);
}

TEST_F(CrashTest, ABikeThatFallsIntoAGapIsPutBackOnTheLandingSide) {
  // A level with one gap far too wide to jump from a standing start.
  auto level = std::make_shared<LevelFile>();
  // The true on the second point opens the gap, which runs to the next point: from x 8 to x 40, 32
  // units wide.
  level->terrain = {{-30, 0}, {8, 0, true}, {40, 0}, {300, 0}};
  level->finishTrigger = {290, 291, -1, 20};
  eng::GameObject* root = nullptr;
  {
    eng::BuildScope build;
    root = LevelBuilder::build("Level", level);
  }
  // Activated only after the build scope has closed, and before the rider is created, so the bike
  // has ground under it.
  root->set_active(true);
  BikeController* rider = ai_bike(BikeController::Difficulty::easy, {0, 0.85f});
  start_race({rider});
  float lowest = 0;
  bool broke = false;
  for (int i = 0; i < 800 && !broke; ++i) {
    steps(1);
    lowest = std::min(lowest, rider->chassis()->position().y);
    broke = rider->instantiatedBikeBody != nullptr;
  }
  ASSERT_TRUE(broke) << "fell to " << lowest;
  // Shows that the bike really dropped into the gap and did not break at its edge.
  EXPECT_LT(lowest, -3);
  run_game(2.6);
  ASSERT_EQ(rider->instantiatedBikeBody, nullptr);
  // Three units past the landing edge at x 40, not at the place where it broke.
  EXPECT_NEAR(rider->chassis()->position().x, 43, 0.5f);
  EXPECT_GT(rider->chassis()->position().y, 0);
  steps(150);
  EXPECT_TRUE(rider->back_grounded());
  EXPECT_GT(rider->chassis()->position().x, 45) << "it rides on from there";
}

TEST_F(CrashTest, AStuntStillRunningWhenTheRearWheelLandsBreaksTheBike) {
  flat_ground();
  // Upright and high enough to start a stunt, but too low to finish it, so the break comes from
  // the running stunt and not from landing on the head.
  BikeController* bike = player_bike({0, 4});
  start_race({bike});
  steps(1);
  bike->stuntController->PerformRandomStunt();
  bool broke = false;
  for (int i = 0; i < 400 && !broke; ++i) {
    steps(1);
    broke = bike->instantiatedBikeBody != nullptr;
  }
  EXPECT_TRUE(broke);
  // The crash must leave the game clock at normal speed even though it cut the stunt short.
  EXPECT_EQ(eng::time().time_scale, 1.0f);
}

}  // namespace
