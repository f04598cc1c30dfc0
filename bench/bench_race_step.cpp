// The physics step of a race, and whole races with the autopilot:
//   BM_RaceFixedStep       a six-racer race on the longest level (six racers, level 15), the
//                          player on the autopilot: the whole fixed step — every component's
//                          physics-step callback (the bikes' probes, drive, lean, the riders'
//                          steering) and the physics world's step — timed step by step, against
//                          the bare Box2D work of the same step: Box2D's own timing of its
//                          b2World::Step (the same world in the same state) plus the questions
//                          the game's step asked of the world (every ray cast and circle
//                          overlap, recorded and put straight to Box2D right after the step).
//                          Counters: the two medians (µs), their ratio and the questions a step.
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

// Opens the six-racer race on the longest level, ridden by the autopilot.
void open_longest_race() {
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
  std::vector<eng::Physics2D::Query> queries;  // asked during this step

 protected:
  void on_fixed_update() override {
    queries.clear();
    at = Clock::now();
  }
};

// Marks the end: a system added last, so it runs after the physics world's step. Outside
// the timed step it then times the bare Box2D work of that step.
class StepEnd : public eng::System {
 public:
  explicit StepEnd(StepStart& start) : start_(start) {}
  std::vector<double> micros, bare_micros, box2d_micros;
  size_t asked = 0;
  bool recording = false;
  void fixed_step(float) override;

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

// Every fixture the circle touches, as the game's overlap query does.
struct CircleHits : b2QueryCallback {
  b2CircleShape circle;
  int hits = 0;
  bool ReportFixture(b2Fixture* f) override {
    const b2Shape* shape = f->GetShape();
    for (int32 child = 0; child < shape->GetChildCount(); ++child)
      if (b2TestOverlap(&circle, 0, shape, child, b2Transform(b2Vec2(0, 0), b2Rot(0)),
                        f->GetBody()->GetTransform())) {
        ++hits;
        break;
      }
    return true;
  }
};

// One step's questions put straight to Box2D.
void bare_queries(b2World& world, const std::vector<eng::Physics2D::Query>& queries) {
  for (const eng::Physics2D::Query& q : queries) {
    if (q.ray) {
      ClosestHit hit;
      world.RayCast(&hit, b2Vec2(q.a.x, q.a.y), b2Vec2(q.b.x, q.b.y));
    } else {
      CircleHits hits;
      hits.circle.m_p.Set(q.a.x, q.a.y);
      hits.circle.m_radius = q.radius;
      b2AABB box;
      box.lowerBound.Set(q.a.x - q.radius, q.a.y - q.radius);
      box.upperBound.Set(q.a.x + q.radius, q.a.y + q.radius);
      world.QueryAABB(&hits, box);
      benchmark::DoNotOptimize(hits.hits);
    }
  }
}

void StepEnd::fixed_step(float) {
  if (!recording) return;
  const Clock::time_point end = Clock::now();
  micros.push_back(std::chrono::duration<double, std::micro>(end - start_.at).count());
  b2World& world = eng::PhysicsWorld::get()->b2_world();
  const double box2d_step = 1000.0 * world.GetProfile().step;  // ms → µs
  const Clock::time_point t0 = Clock::now();
  bare_queries(world, start_.queries);
  const double queries = std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
  bare_micros.push_back(box2d_step + queries);
  box2d_micros.push_back(box2d_step);
  asked += start_.queries.size();
}

void BM_RaceFixedStep(benchmark::State& state) {
  start_headless_game();
  eng::GameObject* marker = eng::GameObject::create("StepStart");
  marker->dont_destroy_on_load();
  auto& start = marker->add_component<StepStart>();
  auto end_owner = std::make_unique<StepEnd>(start);
  StepEnd* end = end_owner.get();
  eng::Engine::get().add_system(std::move(end_owner));
  open_longest_race();

  constexpr int kWarmSteps = 50 * 8;  // the countdown and a few seconds of racing
  constexpr int kSteps = 1500;        // 30 s of racing
  for (int i = 0; i < kWarmSteps; ++i) eng::Engine::get().frame(eng::Time::fixed_delta_time);
  std::vector<BikeController*> bikes = eng::find_objects_of_type<BikeController>();

  for (auto _ : state) {
    end->micros.clear();
    end->bare_micros.clear();
    end->box2d_micros.clear();
    end->asked = 0;
    end->recording = true;
    eng::Physics2D::record_queries(&start.queries);
    for (int i = 0; i < kSteps; ++i) eng::Engine::get().frame(eng::Time::fixed_delta_time);
    eng::Physics2D::record_queries(nullptr);
    end->recording = false;

    const double full = median(end->micros), raw = median(end->bare_micros);
    state.counters["full_step_median_us"] = full;
    state.counters["bare_step_median_us"] = raw;
    state.counters["box2d_step_median_us"] = median(end->box2d_micros);
    state.counters["ratio"] = raw > 0 ? full / raw : 0;
    state.counters["bikes"] = static_cast<double>(bikes.size());
    state.counters["queries_per_step"] =
        end->micros.empty() ? 0 : static_cast<double>(end->asked) / end->micros.size();
  }
  close_race();
}
BENCHMARK(BM_RaceFixedStep)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

void BM_AutopilotRace(benchmark::State& state) {
  for (auto _ : state) {
    const std::clock_t c0 = std::clock();
    start_headless_game();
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
