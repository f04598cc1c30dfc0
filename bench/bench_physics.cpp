// One race's worth of physics per step: a 2,000-point terrain chain, six two-wheeled bikes
// on sprung wheel joints driven along their chassis, and 27 ray casts (two ground probes per
// bike plus three terrain probes for each of five computer riders). Reports the time of one
// 0.02 s physics step; the median over the repetitions is the figure to watch.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include <engine/engine.h>
#include <engine/log.h>
#include <engine/object.h>
#include <engine/physics.h>
#include <engine/time.h>
#include <engine/world.h>

namespace {

using eng::Vec2;

constexpr int kTerrainPoints = 2000;
constexpr float kTerrainStep = 0.5f;  // units between terrain points
constexpr int kBikes = 6;

float terrain_height(float x) { return 2.0f * std::sin(x * 0.05f) + 0.6f * std::sin(x * 0.31f); }

struct Bike {
  eng::Rigidbody2D* chassis;
  eng::Rigidbody2D* front;
  eng::Rigidbody2D* rear;
};

eng::Rigidbody2D* make_part(const char* name, Vec2 at, float mass, bool wheel) {
  auto* o = eng::GameObject::create(name);
  o->transform().set_position({at.x, at.y, 0});
  auto& rb = o->add_component<eng::Rigidbody2D>();
  eng::Collider2D* c = nullptr;
  if (wheel) {
    auto& circle = o->add_component<eng::CircleCollider2D>();
    circle.set_radius(0.35f);
    circle.set_friction(1.0f);
    c = &circle;
  } else {
    auto& box = o->add_component<eng::BoxCollider2D>();
    box.set_size({1.6f, 0.4f});
    c = &box;
  }
  c->set_filter({0x0001, 0xFFFF, -1});  // bikes never touch each other
  rb.set_mass(mass);
  return &rb;
}

Bike make_bike(float x) {
  const float y = terrain_height(x) + 1.2f;
  Bike b;
  b.chassis = make_part("chassis", {x, y}, 4, false);
  b.front = make_part("front", {x + 0.7f, y - 0.5f}, 1, true);
  b.rear = make_part("rear", {x - 0.7f, y - 0.5f}, 1, true);
  for (auto [wheel, ax] : {std::pair{b.front, 0.7f}, std::pair{b.rear, -0.7f}}) {
    auto& joint = b.chassis->game_object()->add_component<eng::WheelJoint2D>();
    joint.set_connected_body(wheel);
    joint.set_anchor({ax, -0.5f});
    joint.set_suspension({90, 4, 0.7f});
  }
  return b;
}

class RaceScene {
 public:
  RaceScene() {
    eng::log_set_quiet(true);
    eng::EngineOptions o;
    o.headless = true;
    o.seed = 1;
    o.seeded = true;
    eng::Engine::get().init(o);
    std::vector<Vec2> pts;
    pts.reserve(kTerrainPoints);
    for (int i = 0; i < kTerrainPoints; ++i) {
      float x = i * kTerrainStep;
      pts.push_back({x, terrain_height(x)});
    }
    eng::GameObject::create("Terrain")->add_component<eng::ChainCollider2D>().set_points(pts);
    for (int i = 0; i < kBikes; ++i) bikes_.push_back(make_bike(10.0f + 3.0f * i));
    world_ = eng::PhysicsWorld::get();
    for (int i = 0; i < 100; ++i) step();  // settle on the suspension
  }
  ~RaceScene() { eng::Engine::get().shutdown(); }

  /// What the bikes do in one physics step, then the step itself.
  void step() {
    for (size_t i = 0; i < bikes_.size(); ++i) {
      Bike& b = bikes_[i];
      const Vec2 up = b.chassis->game_object()->transform().up();
      int grounded = 0;
      for (eng::Rigidbody2D* w : {b.front, b.rear}) {
        const float r = 0.36f;
        const bool ground =
            static_cast<bool>(eng::Physics2D::raycast(w->position() - up * r, -up, r));
        grounded += ground;
        hits_ += ground;
      }
      if (i > 0) {  // computer riders look ahead, down and slanted
        const Vec2 p = b.chassis->position();
        hits_ += static_cast<bool>(eng::Physics2D::raycast(p, {1, 0}, 40));
        hits_ += static_cast<bool>(eng::Physics2D::raycast(p, {0, -1}, 40));
        hits_ += static_cast<bool>(eng::Physics2D::raycast(p, up.rotated(-120), 40));
      }
      speed_sum_ += b.chassis->velocity().x;
      const Vec2 dir = (b.front->position() - b.rear->position()).normalized();
      if (grounded && b.chassis->velocity().x < 18) b.chassis->add_force(dir * 60.0f);
      if (b.chassis->position().x > kTerrainPoints * kTerrainStep - 50) restart(b);
    }
    world_->fixed_step(eng::Time::fixed_delta_time);
  }
  long long hits() const { return hits_; }
  double mean_speed(double steps) const { return speed_sum_ / (steps * kBikes); }

 private:
  void restart(Bike& b) {
    // Back to the start, the whole bike at once.
    const Vec2 back{-(kTerrainPoints * kTerrainStep - 100), 0};
    for (eng::Rigidbody2D* part : {b.chassis, b.front, b.rear}) {
      Vec2 p = part->position() + back;
      p.y = terrain_height(p.x) + (part == b.chassis ? 1.2f : 0.7f);
      part->set_position(p);
    }
  }

  std::vector<Bike> bikes_;
  eng::PhysicsWorld* world_ = nullptr;
  long long hits_ = 0;
  double speed_sum_ = 0;
};

void BM_PhysicsStepSixBikes(benchmark::State& state) {
  RaceScene scene;
  for (auto _ : state) scene.step();
  // Sanity of the scene: rays that found something, and the bikes' mean forward speed.
  const double steps = static_cast<double>(state.iterations() + 100);
  state.counters["ray_hits_per_step"] = static_cast<double>(scene.hits()) / steps;
  state.counters["mean_speed"] = scene.mean_speed(steps);
}
BENCHMARK(BM_PhysicsStepSixBikes)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

}  // namespace
