#pragma once
// RaceLink: what the bike reads from and tells the race scene's controllers (the race and game
// managers, the raced level, the race camera, the jump-button holder, the sound player). Each
// call is skipped, or answers "nothing", while the controller it needs is absent, so a bike
// also rides in a bare world (tests, benchmarks).
//
// This is the bike's one way into the race: the bike folder includes nothing of race/, and
// race/race_link.cpp, which knows the race's controllers, defines these calls.
#include <engine/world.h>

#include <memory>
#include <optional>
#include <string_view>

struct LevelFile;
namespace eng {
class GameObject;
}

class RaceLink {
 public:
  /// RaceManager's `isRaceStarted`; without a race manager (a bare world of tests and
  /// benchmarks) the flag set by set_bare_race_started.
  static bool race_started();
  static void set_bare_race_started(bool on);
  /// The boost acts: GameManager's `boost` is raised (the boost button is held) and its meter
  /// holds some. An empty meter stops the extra drive and the blue trail with the effects.
  static bool boost_on();
  /// Shows or hides GameManager's `stuntBtn`.
  static void show_stunt_button(bool on);
  /// Shows or hides UiCamButton's `bikeJump`.
  static void show_jump_button(bool on);
  /// Stores the touch-controls overlay in GameManager's `UICanvas`.
  static void set_ui_canvas(eng::GameObject* overlay);
  /// GameManager's `currentPlayerBike`; without a game manager the object tagged "Player".
  static eng::GameObject* current_player_bike();
  /// The raced level (LevelData's `file`); null without one.
  static std::shared_ptr<const LevelFile> level();
  /// GameManager's `fireEffect` (the burning wreck); nothing without a game manager.
  static std::optional<eng::Prefab> fire_effect();
  /// Shows or hides GameManager's `resettingImg`.
  static void show_resetting_image(bool on);
  /// A coin pickup through GameManager's coin count-up; false without a game manager (the
  /// caller credits the coin itself).
  static bool collect_coin();
  /// Points the race camera (the first SmoothFollow) at `target`; skipped without one.
  static void follow_with_camera(eng::GameObject* target);
  /// Plays a sound operation of the sound player by its name ("BikeupSound", "BikeDownSound",
  /// "StuntSound", "Bike_Blast", "Wooden_Blast", "Coin_Collect"); skipped when there is no
  /// sound player, one debug line for an unknown name.
  static void play_sound(std::string_view operation);

 private:
  static inline bool bare_started_ = false;
};
