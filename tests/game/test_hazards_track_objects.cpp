// The track-object handler on the player's bike: hurdles, balls, wooden boxes and coins, each
// met by a bike coasting into them on flat ground. Real bikes, real track objects, real
// physics; the race is not started, so nothing drives the bike but its speed.
#include <engine/audio.h>
#include <engine/object.h>
#include <engine/physics.h>
#include <engine/render.h>
#include <engine/time.h>

#include <string>

#include "audio/sound_manager.h"
#include "audio/sound_setup.h"
#include "bike/destroy_player.h"
#include "bike/particle_collection.h"
#include "bike/track_objects.h"
#include "bike_world_fixture.h"
#include "state/my_save_data.h"

namespace {

class HazardTest : public BikeWorldTest {
 protected:
  eng::GameObject* place(const std::string& tag, eng::Vec2 at) {
    return build_track_object(TrackObject{tag, at}, nullptr);
  }
  // The player's bike with its handler, standing at x = 0, then coasting forward at `speed`.
  BikeController* coasting_player(float speed) {
    // The handler is added and two frames run before the launch, so bike and handler are both set
    // up before the first contact can happen.
    BikeController* bike = player_bike({0, 0.85f});
    bike->game_object()->add_component<DestroyPlayer>();
    frames(2);
    launch(bike, {speed, 0});
    return bike;
  }
  // A hurdle or ball stops being drawn when it explodes but lives on until the blast ends. The
  // tests use this to tell the explosion from the removal.
  static bool drawn(eng::GameObject* o) {
    auto* d = o->get_component<eng::Drawable>();
    return d && d->enabled();
  }
  // Both checks are needed: the pointer may have expired, or something may still own an object
  // that the world has already destroyed.
  static bool alive(const std::weak_ptr<eng::GameObject>& w) {
    auto o = w.lock();
    return o && !o->destroyed();
  }
  static double now() { return eng::time().time; }
};

TEST_F(HazardTest, TwoHurdlesWithinTheirBlastGiveOneSoundAndGoEachInTurn) {
  ensure_sound_manager();
  flat_ground();
  // Weak pointers let the test see each hurdle go without keeping it alive itself.
  std::weak_ptr<eng::GameObject> h1 = eng::World::get().shared(place("Hurdle", {4, 0}));
  std::weak_ptr<eng::GameObject> h2 = eng::World::get().shared(place("Hurdle", {6.5f, 0}));
  coasting_player(9);
  DestroyPlayer* handler = nullptr;

  double touched1 = -1, touched2 = -1, gone1 = -1, gone2 = -1;
  int blasts_playing = -1;
  bool hold_lowered_while_second_explodes = false;
  for (int i = 0; i < 180 && (gone1 < 0 || gone2 < 0); ++i) {
    frames(1);
    handler = DestroyPlayer::Instance.get();
    // alive() has to come first, since the pointer is dereferenced straight after it. The same
    // order is kept for the second hurdle.
    if (touched1 < 0 && alive(h1) && !drawn(h1.lock().get())) touched1 = now();
    if (touched2 < 0 && alive(h2) && !drawn(h2.lock().get())) {
      touched2 = now();
      // The count is taken in the frame of the second touch, while the first blast is still
      // sounding, so a second sound would make it 2.
      blasts_playing = soundManager::instance->randomSource->one_shots_playing();
    }
    if (gone1 < 0 && touched1 >= 0 && !alive(h1)) {
      gone1 = now();
      // The hold and the sound flag run from the first touch. Meeting the second hurdle does not
      // extend them, so both are down while that hurdle is still exploding.
      hold_lowered_while_second_explodes =
          !handler->BikeDestroy && !handler->blastSound && alive(h2);
    }
    if (gone2 < 0 && touched2 >= 0 && !alive(h2)) gone2 = now();
  }
  ASSERT_GE(touched1, 0);
  ASSERT_GE(touched2, 0);
  EXPECT_LT(touched2 - touched1, 0.7) << "the second hurdle must be met during the first blast";
  EXPECT_EQ(blasts_playing, 1) << "one blast sound for both hurdles";
  // Both moments are seen only at frame ends, so the difference can be off by about a frame; 1.5 /
  // 60 is 0.025 s.
  EXPECT_NEAR(gone1 - touched1, 0.7, 1.5 / 60);
  EXPECT_NEAR(gone2 - touched2, 0.7, 1.5 / 60);
  EXPECT_TRUE(hold_lowered_while_second_explodes);
}

TEST_F(HazardTest, AHurdleHoldsEveryBikeAtFullReverseWhileItExplodes) {
  flat_ground();
  place("Hurdle", {4, 0});
  // This rider stands 24 behind the hurdle and never touches it, so its -2 can only come from the
  // hold shared by all bikes.
  BikeController* rider = ai_bike(BikeController::Difficulty::easy, {-20, 0.85f});
  BikeController* player = coasting_player(9);
  bool held = false;
  for (int i = 0; i < 60 && !held; ++i) {
    frames(1);
    held = DestroyPlayer::Instance && DestroyPlayer::Instance->BikeDestroy;
  }
  ASSERT_TRUE(held);
  EXPECT_FLOAT_EQ(player->_vertical, -2);
  EXPECT_FLOAT_EQ(rider->_vertical, -2);
}

TEST_F(HazardTest, ABallTouchedByAWheelExplodesAfterItsFuseAndIsGoneASecondAfterTheTouch) {
  flat_ground();
  eng::GameObject* ball_obj = place("Ball", {4, 0});
  std::weak_ptr<eng::GameObject> ball = eng::World::get().shared(ball_obj);
  eng::GameObject* blast = ball_obj->children().front();
  BikeController* bike = coasting_player(7);
  auto* chassis_box = bike->game_object()->get_component<eng::Collider2D>();
  // The chassis box passes through the ball, so contact has to come from another part of the bike,
  // the wheels.
  EXPECT_TRUE(eng::Physics2D::get_ignore_collision(chassis_box,
                                                   ball_obj->get_component<eng::Collider2D>()));

  double touched = -1, exploded = -1, gone = -1;
  for (int i = 0; i < 200 && gone < 0; ++i) {
    frames(1);
    auto* h = DestroyPlayer::Instance.get();
    // The ball is still drawn while its fuse burns, so the touch is read from the handler's sound
    // flag instead.
    if (touched < 0 && h && h->blastSound) touched = now();
    if (exploded < 0 && alive(ball) && !drawn(ball_obj)) {
      exploded = now();
      EXPECT_TRUE(blast->active_self());
    }
    if (touched >= 0 && !alive(ball)) gone = now();
  }
  ASSERT_GE(touched, 0) << "the ball was never touched";
  // The fuse takes 0.3 s and the blast another 0.7 s, which gives the 1.0 s from touch to removal
  // checked next.
  EXPECT_NEAR(exploded - touched, 0.3, 1.5 / 60);
  EXPECT_NEAR(gone - touched, 1.0, 1.5 / 60);
  EXPECT_FALSE(DestroyPlayer::Instance->blastSound);
}

TEST_F(HazardTest, AWoodenBoxBreaksAtOnceIntoSplintersWhereItStood) {
  flat_ground();
  eng::GameObject* holder = eng::GameObject::create("TrackObjects");
  LevelFile level;
  level.objects = {{"Wooden", {5, 0}}};
  fill_track_objects(holder, level);
  std::weak_ptr<eng::GameObject> box = eng::World::get().shared(holder->child("Wooden"));
  coasting_player(8);

  double broke = -1;
  for (int i = 0; i < 120 && broke < 0; ++i) {
    frames(1);
    if (!alive(box)) broke = now();
  }
  ASSERT_GE(broke, 0);
  ASSERT_TRUE(ParticleCollection::Instance);
  eng::GameObject* splinters = ParticleCollection::Instance->Particle;
  EXPECT_TRUE(splinters->active_self());
  EXPECT_NEAR(splinters->transform().position().x, 5, 1e-4);
  // The splinters are still there at 0.85 s and gone at 0.95 s, which brackets their lifetime
  // without fixing the exact frame.
  run_game(0.85);
  EXPECT_TRUE(splinters->active_self());
  run_game(0.1);
  EXPECT_FALSE(splinters->active_self());
  EXPECT_FALSE(DestroyPlayer::Instance->woodSound);
}

// The coins value is the gain expected from each coin; 0 also means that the coins must stay in
// place.
struct CoinCase {
  BikeController::controlType rider;
  int coins;
};

class CoinTest : public HazardTest, public ::testing::WithParamInterface<CoinCase> {};

TEST_P(CoinTest, ACoinCountsTenOnceForThePlayerAndNothingForAComputerRider) {
  flat_ground();
  // One coin at the chassis's height and one at the wheels': each is met by more than one part
  // of the bike.
  eng::GameObject* high = place("Coin", {4, 0.9f});
  eng::GameObject* low = place("Coin", {8, 0.35f});
  BikeController* bike = player_bike({0, 0.85f});
  // The rider type is set before the handler is added. Otherwise both cases use the same bike and
  // the same launch.
  bike->controltype = GetParam().rider;
  bike->game_object()->add_component<DestroyPlayer>();
  frames(2);
  launch(bike, {8, 0});
  run_game(2);
  // Passing x = 10 proves that the bike went through both coins, at 4 and at 8. Without this the
  // computer rider's case would also pass with a bike that stopped short.
  EXPECT_GT(bike->chassis()->position().x, 10);
  // Two coins at 10 each make 20 for the player. The total is compared directly, so the test
  // relies on starting with no coins.
  EXPECT_EQ(my_SaveData::Coins, 2 * GetParam().coins);
  const bool taken = GetParam().coins > 0;
  EXPECT_EQ(high->active_self(), !taken);
  EXPECT_EQ(low->active_self(), !taken);
}

INSTANTIATE_TEST_SUITE_P(Riders, CoinTest,
                         ::testing::Values(CoinCase{BikeController::controlType::PLAYER, 10},
                                           CoinCase{BikeController::controlType::AI, 0}));

}  // namespace
