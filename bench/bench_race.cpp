// The race scene's costs:
//   BM_RaceSceneLoad      building "InGame" (six racers, level 7) with the content cached:
//                         45 level objects, ten garage bikes, cameras, the race screen.
//   BM_RaceFrame          one 1/60 s frame of a running six-racer race, headless (logic and
//                         physics, nothing drawn).
//   BM_GroundStep/<pts>   one 0.02 s physics step of six riders rolling over the longest level
//                         (six racers, level 15: 1,710 ground points), its ground made of
//                         chains of at most <pts> points (a static body each); 100000 = one
//                         chain per solid stretch. Shows what the segment size does to the step.
//   BM_GroundActivate/<pts> activating that ground (the fixtures and broad-phase proxies are
//                         made then).
#include <benchmark/benchmark.h>

#include <engine/engine.h>
#include <engine/log.h>
#include <engine/object.h>
#include <engine/physics.h>
#include <engine/prefs.h>
#include <engine/scene.h>
#include <engine/time.h>
#include <engine/world.h>

#include <string>
#include <vector>

#include "race/level_builder.h"
#include "race/race_content.h"
#include "race/race_manager.h"
#include "race/race_names.h"
#include "scenes/scene_registry.h"
#include "state/launch_options.h"
#include "state/pref_keys.h"

namespace {

void open_six_racer_race() {
  LaunchOptions& lo = LaunchOptions::get();
  lo.racers = 6;
  lo.level = 7;
  pref_keys::GameHelp.set(1);
  eng::SceneManager::load(std::string(race_names::SceneName));
  eng::SceneManager::process_pending();
}

void BM_RaceSceneLoad(benchmark::State& state) {
  start_headless_game();
  RaceContent::get();
  for (auto _ : state) {
    open_six_racer_race();
    benchmark::DoNotOptimize(eng::World::get().objects().size());
  }
  eng::Engine::get().shutdown();
}
BENCHMARK(BM_RaceSceneLoad)->Unit(benchmark::kMillisecond);

void BM_RaceFrame(benchmark::State& state) {
  start_headless_game();
  open_six_racer_race();
  // Through the countdown and a few seconds of racing.
  for (int i = 0; i < 60 * 8; ++i) eng::Engine::get().frame(1.0f / 60.0f);
  for (auto _ : state) eng::Engine::get().frame(1.0f / 60.0f);
  state.counters["race_started"] = RaceManager::_instance && RaceManager::_instance->isRaceStarted;
  eng::Engine::get().shutdown();
}
BENCHMARK(BM_RaceFrame)->Unit(benchmark::kMicrosecond);

// Six single wheels (the part of a bike that meets the ground) spread over the first stretch.
std::vector<eng::Rigidbody2D*> roll_wheels(const LevelFile& level) {
  std::vector<eng::Rigidbody2D*> out;
  for (int i = 0; i < 6; ++i) {
    const float x = 5.0f + 3.0f * i;
    auto* o = eng::GameObject::create("wheel");
    o->transform().set_position({x, level.ground_y(x).value_or(0) + 0.6f, 0});
    auto& rb = o->add_component<eng::Rigidbody2D>();
    rb.set_mass(20);
    auto& c = o->add_component<eng::CircleCollider2D>();
    c.set_radius(0.42f);
    c.set_friction(1.2f);
    c.set_filter({0x0001, 0xFFFF, -1});
    rb.set_velocity({14, 0});
    out.push_back(&rb);
  }
  return out;
}

eng::GameObject* build_ground(const LevelFile& level, size_t points) {
  eng::GameObject* root = eng::GameObject::create("Ground");
  for (const auto& run : level.solid_runs()) {
    for (size_t start = 0; start + 1 < run.size();) {
      const size_t end = std::min(start + points, run.size());
      auto* seg = eng::GameObject::create("seg", root);
      seg->add_component<eng::ChainCollider2D>().set_points(
          std::vector<eng::Vec2>(run.begin() + static_cast<std::ptrdiff_t>(start),
                                 run.begin() + static_cast<std::ptrdiff_t>(end)));
      if (end == run.size()) break;
      start = end - 2;
    }
  }
  return root;
}

void BM_GroundStep(benchmark::State& state) {
  start_headless_game();
  const LevelFile& level = *RaceContent::get().level(RaceSize::six, 15);
  build_ground(level, static_cast<size_t>(state.range(0)));
  auto wheels = roll_wheels(level);
  for (int i = 0; i < 50; ++i) eng::Engine::get().frame(eng::Time::fixed_delta_time);
  for (auto _ : state) {
    for (auto* w : wheels)
      if (w->velocity().x < 10) w->set_velocity({14, w->velocity().y});
    eng::Engine::get().frame(eng::Time::fixed_delta_time);
  }
  eng::Engine::get().shutdown();
}
BENCHMARK(BM_GroundStep)->Arg(25)->Arg(50)->Arg(200)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_GroundActivate(benchmark::State& state) {
  start_headless_game();
  const LevelFile& level = *RaceContent::get().level(RaceSize::six, 15);
  for (auto _ : state) {
    state.PauseTiming();
    eng::GameObject* ground = build_ground(level, static_cast<size_t>(state.range(0)));
    ground->set_active(false);
    state.ResumeTiming();
    ground->set_active(true);
    eng::Engine::get().frame(eng::Time::fixed_delta_time);  // fixtures are made before the step
    state.PauseTiming();
    eng::destroy(ground);
    eng::Engine::get().frame(eng::Time::fixed_delta_time);
    state.ResumeTiming();
  }
  eng::Engine::get().shutdown();
}
BENCHMARK(BM_GroundActivate)->Arg(50)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
