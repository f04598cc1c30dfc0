#pragma once
// The race scene as the command line opens it (`--scene InGame --racers R --level L --bike B`,
// optionally `--device-memory MB`), for the race-setup tests. The run-wide choices the menu
// would leave behind are cleared first, so the scene seeds them itself as it does when it is
// opened on its own; a test that plays the menu's part sets them after open_options().
#include <engine/platform.h>

#include <string>

#include "frontend/level_selection.h"
#include "frontend/mode_selection.h"
#include "frontend/multiplayerpage.h"
#include "game_fixture.h"
#include "race/biker_details.h"
#include "race/game_manager.h"
#include "race/race_manager.h"
#include "race/race_names.h"
#include "state/launch_options.h"
#include "state/pref_keys.h"
#include "state/race_choice.h"
#include "ui/graphics_quality_manager.h"

class RaceSceneTest : public GameTest {
 public:
  static constexpr int kLowEndMemory = 2048;
  static constexpr int kHighEndMemory = 6144;

 protected:
  void TearDown() override {
    LaunchOptions::get() = LaunchOptions{};
    race_choice::cameFromMenu = false;
    clear_run_wide_choices();
    GameTest::TearDown();
  }

  static void clear_run_wide_choices() {
    LevelSelection::_instance = nullptr;
    ModeSelection::_instance = nullptr;
    Multiplayerpage::_instance = nullptr;
  }

  /// Sets what the command line would (the device class through --device-memory).
  static void open_options(int racers, int level, int bike = 1, int memory_mb = kLowEndMemory) {
    LaunchOptions& lo = LaunchOptions::get();
    lo.racers = racers;
    lo.level = level;
    lo.bike = bike;
    lo.device_memory_mb = memory_mb;
    race_choice::cameFromMenu = false;
    clear_run_wide_choices();
  }

  /// Opens the race scene and runs two frames: set up, riders created.
  void open_race(int racers, int level, int bike = 1, int memory_mb = kLowEndMemory) {
    open_options(racers, level, bike, memory_mb);
    load_race();
  }
  void load_race() {
    load_scene(std::string(race_names::SceneName));
    frames(2);
  }
  /// Runs through the 4.7 s countdown (and a frame more).
  void run_countdown() { run_game(4.75); }

  static GameManager& gm() { return *GameManager::_instance; }
  static RaceManager& race() { return *RaceManager::_instance; }
  static BikerDetails* record(eng::GameObject* bike) {
    return bike ? bike->get_component<BikerDetails>() : nullptr;
  }
  static bool active(const std::string& name) {
    eng::GameObject* o = object(name);
    return o && o->active_in_hierarchy();
  }
};
