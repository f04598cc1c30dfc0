// The physics step of a race, and whole races with the autopilot:
//   BM_RaceFixedStep       a six-racer race on the longest level (six racers, level 15), the
//                          player on the autopilot: the whole fixed step — every component's
//                          physics-step callback (the bikes' probes, drive, lean, the riders'
//                          steering) and the physics world's step — timed step by step, then
//                          the bare Box2D step of the same world with the same ground probes
//                          (two rays a bike), step by step. Counters: the two medians (µs) and
//                          their ratio.
//   BM_AutopilotRace       that race from the scene opening to the player's finish, headless:
//                          game seconds simulated per CPU second.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include <engine/engine.h>
#include <engine/log.h>
#include <engine/object.h>
#include <engine/physics.h>
#include <engine/prefs.h>
#include <engine/scene.h>
#include <engine/time.h>
#include <engine/world.h>

#include "bike/bike_controller.h"
#include "race/game_manager.h"
#include "race/race_names.h"
#include "scenes/scene_registry.h"
#include "state/launch_options.h"
#include "state/pref_keys.h"

namespace {

using Clock = std::chrono::steady_clock;

void open_longest_race() {
  eng::log_set_quiet(true);
  eng::prefs().open_memory();
  eng::EngineOptions o;
  o.headless = true;
  o.seed = 1;
  o.seeded = true;
  eng::Engine::get().init(o);
  register_game_scenes();
  LaunchOptions& lo = LaunchOptions::get();
  lo.racers = 6;
  lo.level = 15;
  lo.autopilot = true;
  pref_keys::GameHelp.set(1);  // straight to the countdown
  eng::SceneManager::load(std::string(race_names::SceneName));
  eng::SceneManager::process_pending();
}

void close_race() {
  LaunchOptions::get() = LaunchOptions{};
  eng::Engine::get().shutdown();
}

// Marks the start of each fixed step: the first component created, so its physics-step
// callback runs before every other one (it outlives the scene load that follows it).
class StepStart : public eng::Component {
 public:
  Clock::time_point at;

 protected:
  void on_fixed_update() override { at = Clock::now(); }
};

// Marks the end: a system added last, so it runs after the physics world's step.
class StepEnd : public eng::System {
 public:
  explicit StepEnd(StepStart& start) : start_(start) {}
  std::vector<double> micros;
  bool recording = false;
  void fixed_step(float) override {
    if (recording)
      micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start_.at).count());
  }

 private:
  StepStart& start_;
};

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
  return v[v.size() / 2];
}

// Keeps the closest hit, as the game's ray query does.
struct ClosestHit : b2RayCastCallback {
  float ReportFixture(b2Fixture*, const b2Vec2&, const b2Vec2&, float fraction) override {
    return fraction;
  }
};

// The bikes' two ground probes a step, cast straight into Box2D.
void bare_probes(b2World& world, const std::vector<BikeController*>& bikes) {
  for (BikeController* b : bikes) {
    const eng::Vec2 up = b->transform().up();
    const float r = b->wheelradius + 0.01f;
    for (eng::Rigidbody2D* wheel : {b->frontwheel, b->backwheel}) {
      const eng::Vec2 from = wheel->position() - up * r;
      const eng::Vec2 to = from - up * r;
      ClosestHit hit;
      world.RayCast(&hit, b2Vec2(from.x, from.y), b2Vec2(to.x, to.y));
    }
  }
}

void BM_RaceFixedStep(benchmark::State& state) {
  eng::log_set_quiet(true);
  eng::prefs().open_memory();
  eng::EngineOptions o;
  o.headless = true;
  o.seed = 1;
  o.seeded = true;
  eng::Engine::get().init(o);
  eng::GameObject* marker = eng::GameObject::create("StepStart");
  marker->dont_destroy_on_load();
  auto& start = marker->add_component<StepStart>();
  auto end_owner = std::make_unique<StepEnd>(start);
  StepEnd* end = end_owner.get();
  eng::Engine::get().add_system(std::move(end_owner));
  register_game_scenes();
  LaunchOptions& lo = LaunchOptions::get();
  lo.racers = 6;
  lo.level = 15;
  lo.autopilot = true;
  pref_keys::GameHelp.set(1);
  eng::SceneManager::load(std::string(race_names::SceneName));
  eng::SceneManager::process_pending();

  constexpr int kWarmSteps = 50 * 8;  // the countdown and a few seconds of racing
  constexpr int kSteps = 1500;        // 30 s of racing
  for (int i = 0; i < kWarmSteps; ++i) eng::Engine::get().frame(eng::Time::fixed_delta_time);
  std::vector<BikeController*> bikes = eng::find_objects_of_type<BikeController>();

  for (auto _ : state) {
    end->micros.clear();
    end->recording = true;
    for (int i = 0; i < kSteps; ++i) eng::Engine::get().frame(eng::Time::fixed_delta_time);
    end->recording = false;

    b2World& world = eng::PhysicsWorld::get()->b2_world();
    std::vector<double> bare;
    bare.reserve(kSteps);
    for (int i = 0; i < kSteps; ++i) {
      const Clock::time_point t0 = Clock::now();
      bare_probes(world, bikes);
      world.Step(eng::Time::fixed_delta_time, eng::Physics2D::kVelocityIterations,
                 eng::Physics2D::kPositionIterations);
      bare.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
    }
    const double full = median(end->micros), raw = median(bare);
    state.counters["full_step_median_us"] = full;
    state.counters["bare_step_median_us"] = raw;
    state.counters["ratio"] = raw > 0 ? full / raw : 0;
    state.counters["bikes"] = static_cast<double>(bikes.size());
  }
  close_race();
}
BENCHMARK(BM_RaceFixedStep)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

void BM_AutopilotRace(benchmark::State& state) {
  for (auto _ : state) {
    const std::clock_t c0 = std::clock();
    open_longest_race();
    eng::Engine::get().frame(1.0f / 60.0f);  // the race is set up before the first frame
    eng::GameObject* player = GameManager::_instance->currentPlayerBike;
    auto* bike = player ? player->get_component<BikeController>() : nullptr;
    const double limit = 400;
    while (bike && !bike->reachedFinish && eng::time().time < limit)
      eng::Engine::get().frame(1.0f / 60.0f);
    const double game = eng::time().time;
    const double cpu = static_cast<double>(std::clock() - c0) / CLOCKS_PER_SEC;
    state.counters["game_seconds"] = game;
    state.counters["game_s_per_cpu_s"] = cpu > 0 ? game / cpu : 0;
    state.counters["finished"] = bike && bike->reachedFinish;
    close_race();
  }
}
BENCHMARK(BM_AutopilotRace)->Iterations(1)->Repetitions(3)->Unit(benchmark::kSecond);

}  // namespace
