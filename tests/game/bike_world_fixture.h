#pragma once
// A bare riding world for bike tests: the headless game of GameTest with no scene loaded, a
// few static shapes for ground and walls, bikes from the real bike builder, and the race
// "started" through the bike's bare-world switch. Physics, bikes and hazards are the real ones.
#include <engine/object.h>
#include <engine/physics.h>

#include <string>
#include <vector>

#include "bike/bike_builder.h"
#include "bike/bike_controller.h"
#include "bike/race_link.h"
#include "game_fixture.h"

class BikeWorldTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    RaceLink::set_bare_race_started(false);
  }
  void TearDown() override {
    RaceLink::set_bare_race_started(false);
    GameTest::TearDown();
  }

  /// A static box from (x0, y0) to (x1, y1) (ground, platforms, walls).
  static eng::GameObject* box(float x0, float y0, float x1, float y1,
                              const std::string& name = "ground") {
    eng::GameObject* o = eng::GameObject::create(name);
    o->transform().set_position({(x0 + x1) / 2, (y0 + y1) / 2, 0});
    o->add_component<eng::BoxCollider2D>().set_size({x1 - x0, y1 - y0});
    return o;
  }
  /// Flat ground with its top at y = 0 from x0 to x1.
  static eng::GameObject* flat_ground(float x0 = -50, float x1 = 400) { return box(x0, -2, x1, 0); }

  /// A computer rider of template 0 with `difficulty`, its chassis at (x, y), facing +x.
  static BikeController* ai_bike(BikeController::Difficulty difficulty, eng::Vec2 at) {
    eng::GameObject* root = nullptr;
    {
      eng::BuildScope build;
      root = build_ai_bike(0);
      root->transform().set_position({at, 0});
    }
    auto* bike = root->get_component<BikeController>();
    bike->difficulty = difficulty;
    return bike;
  }
  /// The player's bike of garage index 0, its chassis at (x, y).
  static BikeController* player_bike(eng::Vec2 at) {
    eng::GameObject* root = nullptr;
    {
      eng::BuildScope build;
      root = build_player_bike(0);
      root->transform().set_position({at, 0});
    }
    return root->get_component<BikeController>();
  }

  /// Lets every bike start (one frame, race not started), then starts the race and hands the
  /// bikes their controls, with zero throttle.
  void start_race(std::initializer_list<BikeController*> bikes) {
    frames(1);
    RaceLink::set_bare_race_started(true);
    for (BikeController* b : bikes) {
      b->enableControlls = true;
      b->_vertical = 0;
      b->_horizontal = 0;
    }
  }

  /// Sets the chassis and both wheels moving at `v` (units per second).
  static void launch(BikeController* bike, eng::Vec2 v) {
    bike->chassis()->set_velocity(v);
    bike->frontwheel->set_velocity(v);
    bike->backwheel->set_velocity(v);
  }
  /// Moves the bike (chassis and wheels together) by `d`, keeping its velocity.
  static void shift(BikeController* bike, eng::Vec2 d) {
    eng::Transform& t = bike->game_object()->transform();
    t.set_position(t.position() + eng::Vec3(d, 0));
  }
};
