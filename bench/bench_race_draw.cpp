// Drawing real frames of the game off-screen at 1280 x 720, the software path a window without
// a GPU takes too (the painter's own fillers, then SDL's software renderer for the rest):
//   BM_RaceDraw/<level>   the real race scene, six racers on the autopilot, a few seconds into
//                         the race: one frame's drawing (the lists built beforehand, so only
//                         the painting is timed). The race moves on a frame between rounds.
//   BM_MenuDraw           the main menu, the same way.
// Reports the median and 99th percentile milliseconds of a frame's drawing.
//   dirtline_bench --benchmark_filter='RaceDraw|MenuDraw'
// DIRTLINE_BENCH_SHOT=FOLDER also writes the last frame drawn of each as a PNG there.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <engine/engine.h>
#include <engine/render.h>
#include <engine/scene.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "race/race_names.h"
#include "scenes/scene_registry.h"
#include "state/launch_options.h"
#include "state/pref_keys.h"

namespace {

void run(float seconds) {
  for (int i = 0; i < static_cast<int>(seconds * 60); ++i) eng::Engine::get().frame(1.0f / 60);
}

/// Times the painting of a frame each round, the game moved on one frame before it.
void draw_frames(benchmark::State& state, const std::string& name) {
  eng::Renderer* r = eng::Renderer::get();
  std::vector<double> ms;
  for (auto _ : state) {
    state.PauseTiming();
    eng::Engine::get().frame(1.0f / 60);
    r->render_offscreen();  // builds this frame's lists (and draws it once)
    state.ResumeTiming();
    const auto t0 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(r->render_offscreen());
    ms.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  if (const char* folder = std::getenv("DIRTLINE_BENCH_SHOT")) {
    r->screenshot(std::string(folder) + "/" + name + ".png");
    r->finish_writes();
  }
  std::sort(ms.begin(), ms.end());
  if (ms.empty()) return;
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
}

void BM_RaceDraw(benchmark::State& state) {
  start_headless_game(5);
  LaunchOptions& lo = LaunchOptions::get();
  lo.racers = 6;
  lo.level = static_cast<int>(state.range(0));
  lo.autopilot = true;
  pref_keys::GameHelp.set(1);  // straight to the countdown
  eng::SceneManager::load(std::string(race_names::SceneName));
  eng::SceneManager::process_pending();
  run(4.75f + 3.0f);  // the countdown, then three seconds of racing
  draw_frames(state, "race_level" + std::to_string(lo.level));
  lo = LaunchOptions{};
  eng::Engine::get().shutdown();
}
BENCHMARK(BM_RaceDraw)->Arg(2)->Arg(7)->Arg(12)->Iterations(300)->Unit(benchmark::kMillisecond);

void BM_MenuDraw(benchmark::State& state) {
  start_headless_game(5);
  pref_keys::GameHelp.set(1);
  eng::SceneManager::load("MainMenu");
  eng::SceneManager::process_pending();
  run(3.0f);
  draw_frames(state, "menu");
  eng::Engine::get().shutdown();
}
BENCHMARK(BM_MenuDraw)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
