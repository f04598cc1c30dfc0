// Track objects and crashes in the real race scene: the level's coins, hurdles and a crash of
// the player's bike, with the race's GameManager (coin indicator, fire template, resetting
// image) and race camera.
#include <engine/object.h>
#include <engine/physics.h>
#include <engine/time.h>
#include <engine/ui_text.h>

#include <cmath>
#include <string>
#include <vector>

#include "bike/bike_controller.h"
#include "bike/destroy_player.h"
#include "bike/effects_fire.h"
#include "race/level_data.h"
#include "race/smooth_follow.h"
#include "race_scene_fixture.h"
#include "state/my_save_data.h"

namespace {

// Everything here reads the live race through gm() and race(), so a test has to open one first:
// with start(), or by hand when an option must be set before the scene loads.
class RaceHazardTest : public RaceSceneTest {
 protected:
  // A race of `racers` on `level` past its countdown.
  void start(int racers, int level) {
    pref_keys::GameHelp.set(1);
    open_race(racers, level);
    run_countdown();
    ASSERT_TRUE(race().isRaceStarted);
  }
  static BikeController* player() {
    return gm().currentPlayerBike->get_component<BikeController>();
  }
  // The live track objects of the raced level with this tag.
  static std::vector<eng::GameObject*> track_objects(const std::string& tag) {
    // Objects that are switched off are left out, so a coin already taken is no longer listed. A
    // level without the holder gives an empty list, and callers that use front() depend on the
    // raced level having at least one object of that tag.
    std::vector<eng::GameObject*> out;
    eng::GameObject* holder = gm().myLevel->child("TrackObjects");
    if (!holder) return out;
    for (eng::GameObject* o : holder->children())
      if (o->tag == tag && o->active_self()) out.push_back(o);
    return out;
  }
  // Null when the scene has no follow camera. The tests use the result unchecked, so they only
  // work with the race scene loaded.
  static SmoothFollow* camera() {
    auto all = eng::find_objects_of_type<SmoothFollow>();
    return all.empty() ? nullptr : all.front();
  }
};

TEST_F(RaceHazardTest, EveryLevelCarriesItsTrackObjects) {
  start(2, 10);
  for (const char* tag : {"Ball", "Hurdle", "Wooden", "Coin"})
    EXPECT_FALSE(track_objects(tag).empty()) << tag;
  // The four tags together must account for each entry in the level's file: an entry with some
  // other tag, or one built but inactive, makes the sum fall short.
  EXPECT_EQ(track_objects("Coin").size() + track_objects("Ball").size() +
                track_objects("Hurdle").size() + track_objects("Wooden").size(),
            gm().myLevel->get_component<LevelData>()->file->objects.size());
}

TEST_F(RaceHazardTest, ACoinOnThePlayersWayAddsTenOnceThroughTheCoinIndicator) {
  start(2, 2);
  const int before = my_SaveData::Coins;
  eng::GameObject* coin = track_objects("Coin").front();
  // The coin is brought to the bike rather than the bike to the coin: 0.3 across and 0.1 up from
  // its position puts them in contact within the two physics steps that follow.
  coin->transform().set_position(player()->game_object()->transform().position() +
                                 eng::Vec3(0.3f, 0.1f, 0));
  steps(2);
  EXPECT_EQ(my_SaveData::Coins, before + 10);
  EXPECT_FALSE(coin->active_self());
  EXPECT_TRUE(gm().coinScore->game_object()->active_self());
  // The indicator is on right after the pickup and has to be off again 0.3 s later. The further
  // second then shows that the same coin is not counted twice.
  run_game(0.3);
  EXPECT_FALSE(gm().coinScore->game_object()->active_self());
  run_game(1);
  EXPECT_EQ(my_SaveData::Coins, before + 10);
}

TEST_F(RaceHazardTest, ACoinOnAComputerRidersWayStaysWhereItIs) {
  start(2, 2);
  const int before = my_SaveData::Coins;
  eng::GameObject* rider = nullptr;
  // The loop keeps the last AI bike it meets; in a race of two there is just one.
  for (auto* b : eng::find_objects_of_type<BikeController>())
    if (b->controltype == BikeController::controlType::AI) rider = b->game_object();
  ASSERT_NE(rider, nullptr);
  // The riders start side by side in the physics world (in lanes of their own on screen): move
  // the player's bike out of the way.
  eng::Transform& me = gm().currentPlayerBike->transform();
  me.set_position(me.position() + eng::Vec3(-8, 0, 0));
  eng::GameObject* coin = track_objects("Coin").front();
  coin->transform().set_position(rider->transform().position() + eng::Vec3(0.3f, 0.1f, 0));
  steps(5);
  EXPECT_EQ(my_SaveData::Coins, before);
  EXPECT_TRUE(coin->active_self());
}

// The whole crash is followed on the game clock: wreck and fire at once, the resetting image from
// about 1.5 s, and the bike back at about 2.5 s at the x where it broke.
TEST_F(RaceHazardTest, APlayersCrashShowsFireThenTheResettingImageThenTheRestoredBike) {
  start(2, 1);
  BikeController* bike = player();
  steps(30);
  eng::Transform& t = bike->game_object()->transform();
  t.set_position(t.position() + eng::Vec3(0, 1.6f, 0));
  t.set_rotation_z(180);  // upside down: it lands on the rider's head
  bool broke = false;
  // Stepping one at a time stops at the first step that has a wreck, so the start time taken below
  // is the moment of the crash and not some steps later.
  for (int i = 0; i < 120 && !broke; ++i) {
    steps(1);
    broke = bike->instantiatedBikeBody != nullptr;
  }
  ASSERT_TRUE(broke);
  const double t0 = eng::time().time;
  const float broke_x = bike->bikeDestroyPos.x;
  eng::GameObject* wreck = bike->instantiatedBikeBody;
  eng::GameObject* fire = wreck->child(kFireEffectName);
  ASSERT_NE(fire, nullptr) << "the fire rides on the wreck";
  EXPECT_NE(fire->get_component<EffectsFire>(), nullptr);
  EXPECT_EQ(camera()->playerBike, wreck);

  // One wrong frame is enough to fail: the first flag starts false and is or-ed, the other two
  // start true and are and-ed. Frames between 1.45 s and 1.55 s are not judged, which leaves room
  // for the image to appear on either side of 1.5 s.
  bool image_early = false, image_late = true, camera_on_wreck = true;
  // The 3 s limit only keeps a bike that is never restored from hanging the test; the 2.5 s check
  // after the loop then fails.
  while (bike->instantiatedBikeBody && eng::time().time - t0 < 3) {
    frames(1);
    const double dt = eng::time().time - t0;
    const bool shown = gm().resettingImg->active_self();
    if (dt < 1.45) image_early = image_early || shown;
    // The frame just run may have restored the bike, so the wreck is tested again before the image
    // is judged and before the wreck pointer is used.
    if (dt > 1.55 && bike->instantiatedBikeBody) image_late = image_late && shown;
    if (bike->instantiatedBikeBody)
      camera_on_wreck = camera_on_wreck && std::fabs(camera()->transform().position().x -
                                                     wreck->transform().position().x) < 1e-3f;
  }
  EXPECT_FALSE(image_early);
  EXPECT_TRUE(image_late);
  EXPECT_TRUE(camera_on_wreck);
  EXPECT_NEAR(eng::time().time - t0, 2.5, 2.0 / 60);
  EXPECT_FALSE(gm().resettingImg->active_self());
  EXPECT_EQ(camera()->playerBike, bike->game_object());
  EXPECT_NEAR(bike->chassis()->position().x, broke_x, 1e-3);
  EXPECT_NEAR(eng::wrap_angle(bike->chassis()->rotation()), 0, 0.5f);
  // The camera gets two frames to settle on the restored bike, and the tolerance is 0.5 here
  // against 0.001 while it followed the wreck.
  frames(2);
  EXPECT_NEAR(camera()->transform().position().x, bike->chassis()->position().x, 0.5f);
}

TEST_F(RaceHazardTest, AHurdleThePlayerHitsHoldsEveryRacerBack) {
  start(4, 3);
  BikeController* bike = player();
  steps(20);
  eng::GameObject* hurdle = track_objects("Hurdle").front();
  const eng::Vec3 at = bike->game_object()->transform().position();
  // The hurdle goes 1.5 ahead of the bike and 0.8 below its position, so that the bike runs into
  // it within the 60 steps allowed.
  hurdle->transform().set_position({at.x + 1.5f, at.y - 0.8f, 0});
  bool held = false;
  for (int i = 0; i < 60 && !held; ++i) {
    steps(1);
    held = DestroyPlayer::Instance && DestroyPlayer::Instance->BikeDestroy;
  }
  ASSERT_TRUE(held);
  // The flag is caught after a bare physics step. A full frame has to run before the bikes'
  // _vertical is read.
  frames(1);
  for (auto* b : eng::find_objects_of_type<BikeController>()) EXPECT_FLOAT_EQ(b->_vertical, -2);
  EXPECT_TRUE(hurdle->children().front()->active_self()) << "the explosion shows";
  // The hold lasts 0.7 s, as the hurdle tests on flat ground measure, so 0.75 s is just past its
  // end.
  run_game(0.75);
  EXPECT_FALSE(DestroyPlayer::Instance->BikeDestroy);
}

TEST_F(RaceHazardTest, ASixRacerRaceOnAutopilotEndsWithEveryRacerAtTheFinish) {
  pref_keys::GameHelp.set(1);
  open_options(6, 9);
  // The option must be set before the race loads, which is why this test does not use start().
  LaunchOptions::get().autopilot = true;
  load_race();
  run_countdown();
  // The limit is 12000 frames, 200 s of race at 60 frames a second; normally the sixth rank entry
  // ends the loop sooner.
  for (int i = 0; i < 200 * 60 && race().rank.size() < 6; ++i) frames(1);
  ASSERT_EQ(race().rank.size(), 6u);
  for (eng::GameObject* bike : race().allRacers) {
    ASSERT_NE(record(bike), nullptr);
    EXPECT_TRUE(record(bike)->stopCurrentTime) << record(bike)->name << " did not finish";
  }
  // Each finishing time is compared with the one before it, starting from the second. Equal times
  // are allowed, as two racers may finish in the same frame.
  for (size_t k = 1; k < race().racersTimeOfComplete.size(); ++k)
    EXPECT_GE(race().racersTimeOfComplete[k], race().racersTimeOfComplete[k - 1]);
}

}  // namespace
