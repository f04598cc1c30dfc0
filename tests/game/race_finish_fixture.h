#pragma once
// A real race scene ("InGame", opened on its own as from the command line) for the finish,
// results and in-race control tests: the race size and level are chosen, the help panel is
// marked as seen so the countdown runs, and racers can be put across the finish line (their
// bodies moved onto the level's finish trigger, so the real trigger contact enters them).
#include <engine/audio.h>
#include <engine/rigidbody2d.h>
#include <engine/ui_button.h>
#include <engine/ui_text.h>

#include <memory>
#include <string>
#include <vector>

#include "bike/bike_controller.h"
#include "frontend/level_selection.h"
#include "frontend/mode_selection.h"
#include "game_fixture.h"
#include "race/biker_details.h"
#include "race/game_manager.h"
#include "race/level_complete.h"
#include "race/level_complete_trigger.h"
#include "race/race_manager.h"
#include "race/race_names.h"
#include "services/analytics_service.h"
#include "state/launch_options.h"
#include "state/pref_keys.h"
#include "state/race_choice.h"
#include "ui/graphics_quality_manager.h"

class RaceFinishTest : public GameTest {
 protected:
  void TearDown() override {
    eng::AudioListener::volume = 1;
    LaunchOptions::get().device_memory_mb = -1;
    GameTest::TearDown();
  }
  /// Memory sizes the device-class check reads: a device that plays the level-1 intro video
  /// and shows the animated loading view, and one that does neither.
  static constexpr int kHighEndMemory = 8192, kLowEndMemory = 2048;

  /// Opens the race scene for `racers` (2, 4, 6) on `level` and runs it until the race has
  /// started (`run_countdown`) or just until the riders exist. `seen_help`: "GameHelp" = 1,
  /// so the countdown starts at once.
  void start_race(int racers, int level, bool seen_help = true, bool run_countdown = true) {
    LaunchOptions& lo = LaunchOptions::get();
    lo.racers = racers;
    lo.level = level;
    lo.bike = 1;
    if (lo.device_memory_mb < 0) lo.device_memory_mb = kLowEndMemory;
    // The device class is decided once per run; a test that changes the memory size asks
    // again.
    if (GraphicsQualityManager::Instance)
      GraphicsQualityManager::Instance->CheckAND_ApplyQualitySettings();
    race_choice::cameFromMenu = false;
    // The run-wide choices the menu would have made.
    static std::shared_ptr<LevelSelection> level_choice = std::make_shared<LevelSelection>();
    static std::shared_ptr<ModeSelection> mode_choice = std::make_shared<ModeSelection>();
    level_choice->levelNumber = level;
    mode_choice->noOfRacers = static_cast<ModeSelection::NoOfRacers>(racers / 2 - 1);
    LevelSelection::_instance = level_choice.get();
    ModeSelection::_instance = mode_choice.get();
    if (seen_help) pref_keys::GameHelp.set(1);
    AnalyticsService::clear_sent();
    load_scene(std::string(race_names::SceneName));
    frames(3);
    if (run_countdown && seen_help) {
      run_game(kCountdown);
      ASSERT_TRUE(race().isRaceStarted);
    }
    start_events_ = AnalyticsService::sent();
    AnalyticsService::clear_sent();
  }

  /// Game seconds of the countdown before the race starts, with a frame to spare.
  static constexpr double kCountdown = 4.75;

  static GameManager& gm() { return *GameManager::_instance; }
  static RaceManager& race() { return *RaceManager::_instance; }
  static LevelCompleteTrigger& finish() { return *LevelCompleteTrigger::_instance; }

  /// Every racer, the player first.
  static std::vector<eng::GameObject*> racers() {
    return {race().allRacers.begin(), race().allRacers.end()};
  }
  static eng::GameObject* player() { return gm().currentPlayerBike; }

  /// Moves a bike (chassis and wheels) onto the finish trigger, so the next physics step
  /// enters it.
  static void put_across_finish(eng::GameObject* bike) {
    BikeController* c = bike->get_component<BikeController>();
    ASSERT_NE(c, nullptr);
    eng::GameObject* trigger = LevelCompleteTrigger::_instance->game_object();
    const eng::Vec3 at = trigger->transform().position();
    const eng::Vec2 delta = eng::Vec2{at.x, at.y} - c->chassis()->position();
    for (eng::Rigidbody2D* rb : {c->chassis(), c->frontwheel, c->backwheel}) {
      rb->set_position(rb->position() + delta);
      rb->set_velocity({0, 0});
    }
  }
  /// Crosses the finish with each bike in turn, one physics step apart, at race time
  /// `seconds` each.
  void finish_in_order(const std::vector<eng::GameObject*>& bikes, float seconds = 40) {
    for (eng::GameObject* b : bikes) {
      if (BikerDetails* r = b->get_component<BikerDetails>()) r->currentTime = seconds;
      put_across_finish(b);
      steps(1);
      seconds += 1.25f;
    }
  }
  /// Game seconds from the player's finish to the results page.
  static constexpr double kToResults =
      LevelCompleteTrigger::kCamChangeDelay + LevelCompleteTrigger::kPageDelay + 0.1;

  static eng::GameObject* named(const std::string& name) { return object(name); }
  static std::string text_of(const std::string& name) {
    eng::GameObject* o = object(name);
    eng::Text* t = o ? o->get_component<eng::Text>() : nullptr;
    return t ? t->text : "<no text " + name + ">";
  }
  static bool shown(const std::string& name) {
    eng::GameObject* o = object(name);
    return o && o->active_in_hierarchy();
  }
  /// Names of the analytics events sent since the race began (since start_race returned).
  static std::vector<std::string> events() {
    std::vector<std::string> out;
    for (const auto& e : AnalyticsService::sent()) out.push_back(e.name);
    return out;
  }
  /// The analytics events the race scene sent from its load to the start of the race.
  std::vector<AnalyticsService::Event> start_events_;

  /// Taps a UI button by name (a real press and release through the UI routing). A button
  /// still popping in as its page opens (scale 0) is waited for, for up to 1.5 s.
  void tap(const std::string& name) {
    if (eng::GameObject* o = object(name))
      for (int i = 0; i < 90 && !eng::Input::screen_point_of(o); ++i) frames(1);
    const int id = hold(name);
    ASSERT_GE(id, 0) << name << " is not on screen";
    frames(1);
    release(id);
    frames(1);
  }
};
