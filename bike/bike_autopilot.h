#pragma once
// BikeAutopilot: rides the player's bike through the touch buttons, as a player's thumbs
// would (--autopilot). It holds and lifts synthetic touches on "ForwardInput", "RightLean",
// "LeftLean", "BackwardInput" and "JumpLean" from what it sees — the bike's angle and speed,
// and the terrain ahead and under the flight path, read by physics rays. It never changes the
// bike's own logic. Before the ride it also taps what a player would: the intro's skip button
// and the help panel's continue button, when they are on screen.
#include <engine/component.h>
#include <engine/math.h>

#include <array>
#include <string_view>

#include "bike/bike_names.h"

namespace eng {
class GameObject;
}
class BikeController;

class BikeAutopilot : public eng::Component {
 public:
  /// The bike ridden (the player's bike that created the overlay).
  BikeController* bike = nullptr;
  /// The touch-controls overlay whose buttons are pressed.
  eng::GameObject* overlay = nullptr;
  /// Perform a stunt when the flight leaves this much time before landing (game seconds);
  /// 0 never.
  float stunt_air_time = 2.2f;

  /// A headless run ends this many game seconds after the bike crossed the finish (the
  /// results page is up by then); nobody else would end it. 0 never.
  float quit_after_finish = 6;

  /// The buttons held in the last frame, for tests ("ForwardInput" …).
  bool holding(std::string_view button) const;

 protected:
  void on_update() override;
  void on_disable() override;

 private:
  enum Button { forward, backward, lean_back, lean_forward, jump, kButtons };
  struct Want {
    std::array<bool, kButtons> on{};
  };
  void tap_menus();
  Want ride();
  Want ride_ground(float angle, float slope);
  Want ride_air(float angle);
  void apply(const Want& w);
  /// Ground height straight below x (searching from `from_y` down), or nothing.
  bool ground_at(float x, float from_y, float& y) const;
  /// Ground slope in degrees around x.
  float slope_at(float x, float from_y) const;
  /// Where the current flight meets the ground: x and seconds from now.
  bool predict_landing(float& x, float& t) const;
  bool obstacle_ahead(float look) const;
  bool gap_ahead(float look) const;

  std::array<std::string_view, kButtons> names_{bike_names::ForwardInput, bike_names::BackwardInput,
                                                bike_names::LeftLean, bike_names::RightLean,
                                                bike_names::JumpLean};
  std::array<int, kButtons> touches_{-1, -1, -1, -1, -1};
  float stuck_time_ = 0;
  float backing_off_ = 0;
  float jump_cooldown_ = 0;
  float menu_cooldown_ = 0;
  bool stunt_done_ = false;
  float since_finish_ = -1;
  eng::GameObject* stunt_button_ = nullptr;  // found once, in this bike's scene
};
