// The in-race controls in a real race scene: the boost meter per physics step, the camera
// button, pause and the ways out of it (resume, restart, home), the intro's skip, coins, the
// stunt button and the finish's hooks.
#include <SDL_events.h>
#include <engine/rigidbody2d.h>
#include <engine/scene.h>
#include <engine/ui_builders.h>
#include <engine/ui_canvas.h>
#include <engine/ui_canvas_group.h>
#include <engine/ui_image.h>
#include <engine/ui_rect_transform.h>
#include <engine/ui_text.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "audio/sound_manager.h"
#include "bike/bike_names.h"
#include "bike/keyboard_touch_driver.h"
#include "bike/particle_emitter.h"
#include "bike/stunt_controller.h"
#include "bike/touch_button_drawing.h"
#include "bike/touch_controls_layout.h"
#include "race/environment_scenery.h"
#include "race/finish_names.h"
#include "race/level_data.h"
#include "race_finish_fixture.h"
#include "services/remote_config.h"
#include "services/remote_keys.h"
#include "state/my_save_data.h"

namespace {

class ControlsTest : public RaceFinishTest {
 protected:
  void TearDown() override {
    if (!switch_file_.empty()) std::filesystem::remove(switch_file_);
    RaceFinishTest::TearDown();
  }
  /// Runs exactly `n` physics steps (frames of one step length).
  void physics_steps(int n) {
    const long long target = eng::time().fixed_step_count + n;
    while (eng::time().fixed_step_count < target)
      eng::Engine::get().frame(eng::Time::fixed_delta_time);
  }
  /// The remote switches as the service would supply them.
  void remote_switches(const std::string& json) {
    switch_file_ = (std::filesystem::temp_directory_path() /
                    ("dirtline-switches-" + std::to_string(::getpid()) + ".json"))
                       .string();
    std::ofstream(switch_file_) << json;
    RemoteConfig& rc = ensure_remote_config();
    rc.path = switch_file_;
    ASSERT_TRUE(rc.FetchDataAsync());
  }
  std::string switch_file_;
};

TEST_F(ControlsTest, TheBoostMeterMovesByFixedAmountsPerPhysicsStep) {
  struct Case {
    const char* what;
    float start;
    bool held, trigger, unlimited;
    int steps;
    float expected;
  };
  const Case cases[] = {
      {"held drains 3 a step", 450, true, false, false, 1, 447},
      {"a full meter is empty after 150 steps", 450, true, false, false, 150, 0},
      {"an empty meter is not used", 450, true, false, false, 170, 0},
      {"released refills 2 a step", 0, false, false, false, 1, 2},
      {"empty to full in 225 steps", 0, false, false, false, 225, 450},
      {"the last refill leaves it just above full", 0, false, false, false, 300, 452},
      {"the boost trigger fills 4 a step", 300, true, true, false, 10, 340},
      {"the boost trigger stops just above full", 440, true, true, false, 10, 452},
      {"unlimited boost leaves it where it is", 450, true, false, true, 100, 450},
  };
  start_race(2, 2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gm().currentboost = c.start;
    gm().boost = c.held;
    gm().boosttrigger = c.trigger;
    pref_keys::unlimitedboost.set(c.unlimited ? 1 : 0);
    physics_steps(c.steps);
    EXPECT_NEAR(gm().currentboost, c.expected, 1e-3f);
  }
}

TEST_F(ControlsTest, TheBoostButtonHoldsBoostAndTheMeterDisplayFollows) {
  start_race(2, 2);
  const int touch = hold("boostBtn");
  ASSERT_GE(touch, 0);
  frames(1);
  EXPECT_TRUE(gm().boost);
  release(touch);
  frames(1);
  EXPECT_FALSE(gm().boost);

  // The display moves 12 % of the way to the content each step.
  gm().boosterSlider->set_fill_amount(1);
  gm().currentboost = 0;
  gm().boost = true;
  physics_steps(1);
  EXPECT_NEAR(gm().boosterSlider->fill_amount(), 0.88f, 1e-4f);
}

TEST_F(ControlsTest, BoostEffectsFollowTheBoostOnlyOnceTheRaceRuns) {
  start_race(2, 2, true, /*run_countdown=*/false);
  ASSERT_FALSE(race().isRaceStarted);
  eng::GameObject* fx1 = gm().boostEffect1;
  eng::GameObject* fx2 = gm().boostEffect2;
  ASSERT_TRUE(fx1 && fx2);
  fx1->set_active(true);  // as left by anything else: untouched before the start
  gm().boost = false;
  physics_steps(5);
  EXPECT_TRUE(fx1->active_self());

  run_game(kCountdown);
  ASSERT_TRUE(race().isRaceStarted);
  physics_steps(1);
  EXPECT_FALSE(fx1->active_self());
  EXPECT_FALSE(fx2->active_self());
  gm().boost = true;
  physics_steps(1);
  EXPECT_TRUE(fx1->active_self());
  EXPECT_TRUE(fx2->active_self());

  // With unlimited boost the meter never empties, so the effects stay on.
  pref_keys::unlimitedboost.set(1);
  physics_steps(200);
  EXPECT_TRUE(fx1->active_self());
  // Without it they go when the meter is empty.
  pref_keys::unlimitedboost.set(0);
  physics_steps(151);
  EXPECT_FALSE(fx1->active_self());
}

// Left Shift is the player's thumb on the boost button: it raises `boost` while held and
// reaches no other bike (the rival gets no booster run and rides as it would without it).
TEST_F(ControlsTest, LeftShiftHoldsOnlyThePlayersBoostButton) {
  start_race(2, 2);
  BikeController* rival = nullptr;
  for (eng::GameObject* b : racers())
    if (b != player()) rival = b->get_component<BikeController>();
  ASSERT_NE(rival, nullptr);
  eng::Input* in = eng::Input::get();
  in->inject_key("Left Shift", true);
  for (int i = 0; i < 30; ++i) {
    physics_steps(1);
    ASSERT_FALSE(rival->Isbooster) << "step " << i;
  }
  EXPECT_TRUE(gm().boost);
  EXPECT_TRUE(gm().boostEffect1->active_self());
  EXPECT_LT(gm().currentboost, 450.0f);
  in->inject_key("Left Shift", false);
  frames(3);
  EXPECT_FALSE(gm().boost);
}

// The boost lasts as long as its meter: once it is empty the held button drives no harder
// than riding on, and the effects and the blue trail go together.
TEST_F(ControlsTest, AnEmptyMeterStopsTheBoostAndItsEffects) {
  struct Case {
    const char* what;
    float meter;
    bool boosting;
  };
  const Case cases[] = {{"a meter with some left boosts", 200, true},
                        {"an empty meter does not", 0, false}};
  start_race(2, 2);
  auto* bike = player()->get_component<BikeController>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gm().currentboost = c.meter;
    gm().boost = true;
    physics_steps(2);
    EXPECT_EQ(bike->_vertical > 20.0f, c.boosting) << "throttle " << bike->_vertical;
    EXPECT_EQ(gm().boostEffect1->active_self(), c.boosting);
    EXPECT_EQ(bike->trailObject && bike->particleSystems &&
                  bike->particleSystems->start_color.b == 1 &&
                  bike->particleSystems->start_color.r == 0,
              c.boosting);
    gm().boost = false;
    physics_steps(2);
  }
}

// A keyboard player pauses with Escape or P and goes on with either (or Return); the keys tap
// the real buttons, so the pause behaves exactly as the touch one.
TEST_F(ControlsTest, EscapeOrPPausesAndResumesTheRace) {
  start_race(2, 2);
  eng::Input* in = eng::Input::get();
  auto key = [&](const char* name) {
    in->inject_key(name, true);
    frames(1);
    in->inject_key(name, false);
    frames(3);
  };
  const struct {
    const char* pause;
    const char* resume;
  } cases[] = {{"Escape", "Escape"}, {"P", "P"}, {"P", "Return"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.pause) + " then " + c.resume);
    key(c.pause);
    EXPECT_TRUE(gm().PausePannel->active_self());
    EXPECT_EQ(eng::time().time_scale, 0.0f);
    run_real(1);  // the panel's buttons come in
    key(c.resume);
    EXPECT_FALSE(gm().PausePannel->active_self());
    EXPECT_EQ(eng::time().time_scale, 1.0f);
  }
}

// After a crash Return puts the bike back at once, but only once the wreck has been shown for
// a second; before that the key does nothing and the wait runs on.
TEST_F(ControlsTest, ReturnSkipsTheRestOfTheCrashWaitAfterASecond) {
  start_race(2, 2);
  auto* bike = player()->get_component<BikeController>();
  eng::Input* in = eng::Input::get();
  auto press_return = [&] {
    in->inject_key("Return", true);
    frames(1);
    in->inject_key("Return", false);
    frames(2);
  };
  bike->DestroyBikeOnce();
  ASSERT_TRUE(bike->isDestroy);
  run_game(0.5);
  press_return();
  EXPECT_TRUE(bike->isDestroy) << "too early: the wreck is still flying";
  EXPECT_EQ(bike->holded, 1);
  run_game(0.6);
  press_return();
  EXPECT_FALSE(bike->isDestroy);
  EXPECT_EQ(bike->holded, 0);
  EXPECT_TRUE(bike->bikeBody->active_self());
  EXPECT_FALSE(gm().resettingImg && gm().resettingImg->active_self());
  // The skipped steps do not come back later to reset the bike a second time.
  bike->transform().set_position(bike->transform().position() + eng::Vec3{0.5f, 0, 0});
  const float x = bike->transform().position().x;
  run_game(2.5);
  EXPECT_FALSE(bike->isDestroy);
  EXPECT_GT(bike->transform().position().x, x - 1.0f);
}

// Every button's key label ("Space", "Right / D") stays clear of every other button, even one
// swollen under a press, and inside the screen.
TEST_F(ControlsTest, KeyLabelsClearEveryOtherButtonEvenAPressedOne) {
  start_race(2, 2);
  const auto layouts = eng::find_objects_of_type<TouchControlsLayout>();
  ASSERT_EQ(layouts.size(), 1u);
  const eng::Camera* cam = layouts[0]->camera;
  ASSERT_NE(cam, nullptr);
  const eng::Vec3 view = cam->transform().position();
  const float half_h = cam->orthographic_size, half_w = half_h * cam->aspect();
  const auto buttons = eng::find_objects_of_type<TouchButtonDrawing>();
  ASSERT_EQ(buttons.size(), 5u);
  constexpr float kPressedScale = 1.1f;
  for (const TouchButtonDrawing* b : buttons) {
    SCOPED_TRACE(b->game_object()->name + " \"" + b->key_label + "\"");
    ASSERT_FALSE(b->key_label.empty());
    // The label's box, measured with the game's font (at 100 times the size, then scaled).
    const float h = b->label_size();
    const float w = eng::Text::measure_width(b->key_label, h * 100, true) / 100;
    const eng::Vec3 a = b->label_anchor();
    const float x0 = b->label_align() == eng::TextAlign::right ? a.x - w : a.x - w / 2;
    const eng::Rect box{x0, a.y - h / 2, w, h};
    EXPECT_GE(box.y, view.y - half_h) << "inside the screen";
    EXPECT_LE(box.x + box.w, view.x + half_w) << "inside the screen";
    for (const TouchButtonDrawing* other : buttons) {
      if (other == b) continue;
      const eng::Vec3 c = other->transform().position();
      const float nx = std::clamp(c.x, box.x, box.x + box.w);
      const float ny = std::clamp(c.y, box.y, box.y + box.h);
      EXPECT_GT(eng::Vec2::distance({nx, ny}, {c.x, c.y}), other->radius * kPressedScale)
          << "over " << other->game_object()->name;
    }
  }
}

// Riding on keys fades the six touch buttons out; a real touch brings them back.
TEST_F(ControlsTest, TouchButtonsFadeWhileRidingOnKeysAndComeBackOnATouch) {
  start_race(2, 2);
  eng::GameObject* boost = named("boostBtn");
  ASSERT_NE(boost, nullptr);
  auto* drive = gm().UICanvas->get_component_in_children<KeyboardTouchDriver>(true);
  ASSERT_NE(drive, nullptr);
  auto* forward = named(std::string(bike_names::ForwardInput))->get_component<TouchButtonDrawing>();
  ASSERT_NE(forward, nullptr);
  eng::Input* in = eng::Input::get();
  in->inject_key("Right", true);
  run_real(1);
  EXPECT_EQ(drive->buttons_shown(), 0.0f);
  EXPECT_EQ(forward->opacity, 0.0f);
  ASSERT_NE(boost->get_component<eng::CanvasGroup>(), nullptr);
  EXPECT_EQ(boost->get_component<eng::CanvasGroup>()->alpha, 0.0f);
  in->inject_key("Right", false);
  run_real(0.5);
  EXPECT_EQ(forward->opacity, 0.0f) << "letting go of a key is still riding on keys";
  // A finger (not a synthetic touch) anywhere on the screen.
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 640;
  e.button.y = 200;
  in->handle_event(e);
  frames(1);
  e.type = SDL_MOUSEBUTTONUP;
  in->handle_event(e);
  run_real(1);
  EXPECT_EQ(forward->opacity, 1.0f);
  EXPECT_EQ(boost->get_component<eng::CanvasGroup>()->alpha, 1.0f);
}

TEST_F(ControlsTest, TheCameraButtonAlternatesFromAFreshStore) {
  start_race(2, 2);
  ASSERT_TRUE(gm().Cam1->active_self());
  const struct {
    bool cam1, cam2;
    int stored;
  } after[] = {{false, true, 1}, {true, false, 0}, {false, true, 1}};
  for (const auto& a : after) {
    tap("camBtn");
    EXPECT_EQ(gm().Cam1->active_self(), a.cam1);
    EXPECT_EQ(gm().Cam2->active_self(), a.cam2);
    EXPECT_EQ(pref_keys::Cam.get(), a.stored);
  }
}

TEST_F(ControlsTest, PauseStopsTheGameAndResumeBringsTheVolumeBack) {
  struct Case {
    bool vol_stored;
    float vol;
    bool sound_off;  // the menu's sound toggle shows off
  };
  // "vol" is the settings slider's last position; never stored, the volume in force before
  // the pause comes back instead of silence. Sound switched off stays off.
  for (const Case c : {Case{false, 0, false}, Case{true, 0.3f, false}, Case{true, 0.3f, true}}) {
    SCOPED_TRACE(std::string(c.vol_stored ? "vol stored" : "vol never stored") +
                 (c.sound_off ? ", sound off" : ""));
    if (c.vol_stored)
      pref_keys::vol.set(c.vol);
    else
      pref_keys::vol.erase();
    pref_keys::SoundStatus.set(c.sound_off ? 1 : 0);
    start_race(2, 2);
    eng::AudioListener::volume = 0.7f;
    tap("pauseBtn");
    EXPECT_TRUE(shown("PausePannel"));
    EXPECT_EQ(eng::time().time_scale, 0);
    EXPECT_EQ(eng::AudioListener::volume, 0);
    const long long steps_before = eng::time().fixed_step_count;
    const double game_before = eng::time().time;
    frames(30);
    EXPECT_EQ(eng::time().fixed_step_count, steps_before) << "no physics while paused";
    EXPECT_EQ(eng::time().time, game_before);
    EXPECT_EQ(events(), std::vector<std::string>{"pause_btn_clicked"});

    tap("resumeBtn");
    EXPECT_FALSE(shown("PausePannel"));
    EXPECT_EQ(eng::time().time_scale, 1);
    EXPECT_FLOAT_EQ(eng::AudioListener::volume, c.sound_off ? 0 : c.vol_stored ? c.vol : 0.7f);
  }
}

TEST_F(ControlsTest, RestartReloadsTheSameLevel) {
  pref_keys::vol.erase();
  start_race(4, 6);
  eng::AudioListener::volume = 0.6f;
  tap("pauseBtn");
  const int loads = eng::SceneManager::load_count();
  tap("restartBtn");
  EXPECT_EQ(eng::SceneManager::load_count(), loads + 1);
  EXPECT_EQ(eng::SceneManager::active_name(), "InGame");
  EXPECT_EQ(eng::time().time_scale, 1);
  EXPECT_FLOAT_EQ(eng::AudioListener::volume, 0.6f);
  frames(2);
  EXPECT_EQ(gm().levelNumber, 6);
  EXPECT_EQ(gm().PlayVs, GameManager::playVs::fourPlayers);
}

TEST_F(ControlsTest, PauseHomeSendsOneEventAndObeysTheLoadingSwitch) {
  for (bool loading_view : {false, true}) {
    SCOPED_TRACE(loading_view ? "switch on" : "switch off");
    start_race(2, 3);
    remote_switches(loading_view ? R"({"vako_loading_homebutton": true})" : "{}");
    tap("pauseBtn");
    tap("pauseHomeBtn");
    EXPECT_EQ(events(), (std::vector<std::string>{"pause_btn_clicked", "pause_home_mode0_level3"}));
    EXPECT_EQ(eng::time().time_scale, 1);
    if (!loading_view) {
      EXPECT_EQ(eng::SceneManager::active_name(), "MainMenu") << "the menu at once";
      continue;
    }
    EXPECT_TRUE(shown("homeLoading"));
    EXPECT_EQ(eng::SceneManager::active_name(), "InGame");
    run_real(GameManager::kHomeLoadingSeconds - 0.2);
    EXPECT_EQ(eng::SceneManager::active_name(), "InGame");
    run_real(0.3);
    EXPECT_EQ(eng::SceneManager::active_name(), "MainMenu");
  }
}

TEST_F(ControlsTest, PauseHomeEventsNameTheRaceSize) {
  const struct {
    int racers;
    const char* event;
  } cases[] = {{4, "pause_home_mode1_level7"}, {6, "pause_home_mode2_level7"}};
  for (const auto& c : cases) {
    start_race(c.racers, 7);
    gm().Pause_Home();
    EXPECT_EQ(events(), std::vector<std::string>{c.event});
  }
}

TEST_F(ControlsTest, HomeFromTheResultsLeavesOnRealTime) {
  start_race(2, 2);
  gm().Home();
  EXPECT_TRUE(shown("homeLoading"));
  EXPECT_FALSE(shown("raceCompletePage"));
  EXPECT_EQ(eng::time().time_scale, 1);
  eng::time().time_scale = 0;  // the way home finishes even with game time stopped
  run_real(GameManager::kHomeLoadingSeconds + 0.1);
  EXPECT_EQ(eng::SceneManager::active_name(), "MainMenu");
}

// The loading view's tip line shows the game's tips one after another, each one sentence
// about one thing, and the next showing of a loading view starts with a tip not just shown.
TEST_F(ControlsTest, TheLoadingViewShowsOneTipAtATimeAndMovesOnToTheNext) {
  for (std::string_view tip : finish_names::LoadingTips) {
    SCOPED_TRACE(std::string(tip));
    const size_t end = tip.find_first_of(".!?");
    EXPECT_EQ(end, tip.size() - 1) << "one sentence";
    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(tip.front())));
    EXPECT_EQ(tip.find(';'), std::string_view::npos);
  }
  auto shown_tip = [](const char* view) {
    eng::GameObject* line = object(view)->find_descendant("LoadingTip");
    const std::string t = eng::ui::text_of(line)->text;
    const std::string prefix(finish_names::LoadingTipPrefix);
    EXPECT_EQ(t.rfind(prefix, 0), 0u) << t;
    return t.substr(std::min(prefix.size(), t.size()));
  };
  start_race(2, 3);
  gm().Home();
  ASSERT_TRUE(shown("homeLoading"));
  std::vector<std::string> seen;
  for (int k = 0; k < 45; ++k) {  // 4.5 s of the 5 s way home
    const std::string t = shown_tip("homeLoading");
    if (seen.empty() || seen.back() != t) seen.push_back(t);
    run_real(0.1);
  }
  ASSERT_GE(seen.size(), 2u) << "a second tip follows the first";
  for (const std::string& t : seen)
    EXPECT_NE(
        std::find(std::begin(finish_names::LoadingTips), std::end(finish_names::LoadingTips), t),
        std::end(finish_names::LoadingTips))
        << t;
  EXPECT_NE(seen[0], seen[1]);

  start_race(2, 3);
  gm().Home();
  EXPECT_NE(shown_tip("homeLoading"), seen.back()) << "the next view starts with another tip";
}

TEST_F(ControlsTest, ACoinAddsTenAndShowsTheIndicatorForAFifthOfASecond) {
  start_race(2, 2);
  pref_keys::totalCoins.set(5);
  int raised = 0;
  auto handle = my_SaveData::allCashUpdate.subscribe([&] { ++raised; });
  gm().coinCount();
  EXPECT_EQ(pref_keys::totalCoins.get(), 15);
  EXPECT_EQ(raised, 1);
  eng::GameObject* indicator = gm().coinScore->game_object();
  EXPECT_TRUE(indicator->active_self());
  run_game(0.15);
  EXPECT_TRUE(indicator->active_self());
  run_game(0.1);
  EXPECT_FALSE(indicator->active_self());
  my_SaveData::allCashUpdate.unsubscribe(handle);
}

TEST_F(ControlsTest, SkippingTheIntroGoesOnToTheCountdownOrTheHelpPanel) {
  for (bool seen_help : {true, false}) {
    SCOPED_TRACE(seen_help ? "help seen" : "help not seen");
    LaunchOptions::get().device_memory_mb = kHighEndMemory;  // the intro plays on level 1
    pref_keys::VidFirstTime.set(1);  // second showing: the skip button comes after 5 s
    if (seen_help)
      pref_keys::GameHelp.set(1);
    else
      pref_keys::GameHelp.erase();
    start_race(2, 1, seen_help, /*run_countdown=*/false);
    ASSERT_TRUE(shown("CutsceneVid"));
    run_game(5.1);
    ASSERT_TRUE(shown("skipBtn"));
    AnalyticsService::clear_sent();
    tap("skipBtn");
    EXPECT_FALSE(shown("skipBtn"));
    EXPECT_FALSE(shown("CutsceneVid"));
    EXPECT_EQ(events(), std::vector<std::string>{"level_1_video_skip"});
    ASSERT_TRUE(soundManager::instance);
    EXPECT_TRUE(soundManager::instance->soundSource->game_object()->active_self())
        << "the music comes back as at the video's end";
    if (seen_help) {
      EXPECT_TRUE(shown("startCutscene"));
      run_game(kCountdown + 1);
      EXPECT_TRUE(race().isRaceStarted);
    } else {
      EXPECT_TRUE(shown("helpImg"));
      EXPECT_FALSE(shown("raceCompletePage"));
      EXPECT_EQ(pref_keys::GameHelp.get(), 1);
      run_game(6);
    }
    for (const std::string& e : events()) EXPECT_NE(e, "level_1_video_end");
    LaunchOptions::get().device_memory_mb = -1;
  }
}

TEST_F(ControlsTest, TheFinishParksTheStuntButtonAndTheTopBarOffScreen) {
  start_race(2, 2);
  gm().HideIngameUI();
  for (eng::GameObject* o : {gm().stuntBtn->game_object(), gm().topBarUI}) {
    SCOPED_TRACE(o->name);
    o->set_active(true);
    const eng::Rect r = o->get_component<eng::RectTransform>()->canvas_rect();
    const eng::Vec2 screen = eng::Canvas::screen_size();
    const bool off = r.x >= screen.x || r.x + r.w <= 0 || r.y >= screen.y || r.y + r.h <= 0;
    EXPECT_TRUE(off) << r.x << "," << r.y << " " << r.w << "x" << r.h;
  }
}

TEST_F(ControlsTest, TheStuntButtonStartsAStuntOfThePlayersBike) {
  start_race(2, 2);
  StuntController* stunts = player()->get_component<StuntController>();
  ASSERT_NE(stunts, nullptr);
  gm().PerformStunts();
  EXPECT_TRUE(stunts->isdoingStunt);
  EXPECT_NE(stunts->last_stunt(), 0);
}

TEST_F(ControlsTest, EnableEnvironmentCopiesTheThemesSceneryAgain) {
  start_race(2, 2);
  const size_t before = eng::find_objects_of_type<EnvironmentScenery>().size();
  gm().EnableEnvironment();
  frames(1);
  EXPECT_EQ(eng::find_objects_of_type<EnvironmentScenery>().size(), before + 1);
}

TEST_F(ControlsTest, TheRaceWinSoundStopsTheBackgroundMusic) {
  start_race(2, 2);
  ASSERT_NE(gm().playBg, nullptr);
  for (bool win : {true, false}) {
    gm().playBg->play();
    if (win)
      gm().PlayRaceWinSound();
    else
      gm().PlayRaceLooseSound();
    EXPECT_FALSE(gm().playBg->is_playing());
  }
}

}  // namespace
