#pragma once
// A bare riding world for the bike tests: flat ground, the player's bike from the garage, and
// stand-ins for the race scene's game manager (the boost flag and the stunt button) whose
// object stays inactive. The race is started by hand, as race start does.
#include <engine/chain_collider2d.h>
#include <engine/input.h>
#include <engine/object.h>
#include <engine/physics.h>
#include <engine/time.h>
#include <engine/ui_button.h>
#include <engine/world.h>

#include <string>
#include <vector>

#include "bike/bike_builder.h"
#include "bike/bike_controller.h"
#include "bike/race_link.h"
#include "bike/stunt_controller.h"
#include "game_fixture.h"
#include "race/game_manager.h"

class BikeWorldTest : public GameTest {
 protected:
  void TearDown() override {
    RaceLink::set_bare_race_started(false);
    GameTest::TearDown();
  }

  /// Flat ground at y = 0 from x = -50 to `length`, and the player's bike standing on it at
  /// x = 0 (the bike has had its first frame and settled).
  void build_world(int garage_index = 0, float length = 2000) {
    eng::GameObject* ground = eng::GameObject::create("Ground");
    ground->add_component<eng::ChainCollider2D>().set_points({{-50, 0}, {length, 0}});
    {
      eng::BuildScope scope;
      eng::GameObject* m = eng::GameObject::create("GameManager");
      m->set_active(false);
      manager = &m->add_component<GameManager>();
      eng::GameObject* stunt = eng::GameObject::create("stuntBtn");
      stunt->set_active(false);
      manager->stuntBtn = &stunt->add_component<eng::Button>();
      bike_object = build_player_bike(garage_index);
      bike_object->transform().set_position({0, 1.0f, 0});
    }
    GameManager::_instance = manager;
    manager->currentPlayerBike = bike_object;
    manager->currentboost = manager->totalboost;  // the stand-in never starts: a full meter
    bike = bike_object->get_component<BikeController>();
    steps(40);  // the bike settles on its springs
  }

  /// Race start: controls on and the race flag raised.
  void start_race() {
    bike->enableControlls = true;
    RaceLink::set_bare_race_started(true);
  }

  eng::Rigidbody2D* body() const { return bike->chassis(); }

  /// Lifts the whole bike (chassis and wheels) by `dy`, keeping its velocity.
  void lift(float dy) {
    // Positions first: moving the chassis carries the wheels' transforms with it.
    eng::Rigidbody2D* parts[] = {body(), bike->frontwheel, bike->backwheel};
    eng::Vec2 at[3];
    for (int i = 0; i < 3; ++i) at[i] = parts[i]->position();
    for (int i = 0; i < 3; ++i) parts[i]->set_position(at[i] + eng::Vec2{0, dy});
  }

  /// Holds a synthetic touch on a button of the touch-controls overlay.
  int press(std::string_view button) { return hold(std::string(button)); }

  GameManager* manager = nullptr;
  eng::GameObject* bike_object = nullptr;
  BikeController* bike = nullptr;
};
