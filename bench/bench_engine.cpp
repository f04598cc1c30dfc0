// The per-frame cost of the engine's component loop: 1,000 idle components, and 100 step
// sequences that each wait a frame at a time.
#include <benchmark/benchmark.h>

#include <engine/engine.h>
#include <engine/log.h>
#include <engine/object.h>
#include <engine/world.h>

namespace {

// The overrides are empty, so what is measured is the engine's work of reaching and calling them.
struct Idle : eng::Component {
  void on_update() override {}
  void on_fixed_update() override {}
};

// Each resume adds one tick and suspends again at `co_await`; without that line the loop would
// never hand control back to the engine.
struct Looper : eng::Component {
  long ticks = 0;
  eng::Sequence Loop() {
    for (;;) {
      ++ticks;
      co_await eng::next_frame();
    }
  }
};

void start_engine() {
  eng::log_set_quiet(true);
  eng::EngineOptions o;
  o.headless = true;
  o.seeded = true;
  o.seed = 1;
  eng::Engine::get().init(o);
}

void BM_FrameWithIdleComponents(benchmark::State& state) {
  start_engine();
  for (int i = 0; i < state.range(0); ++i) eng::GameObject::create("idle")->add_component<Idle>();
  // One frame runs untimed, so work done only on the first frame after creation stays out of the
  // result.
  eng::Engine::get().frame(1 / 60.0f);
  for (auto _ : state) eng::Engine::get().frame(1 / 60.0f);
  eng::Engine::get().shutdown();
}
// The run with 0 components is the base cost: (time at 1000 − time at 0) / 1000 is the cost of one
// component.
BENCHMARK(BM_FrameWithIdleComponents)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_FrameWithRunningSequences(benchmark::State& state) {
  start_engine();
  for (int i = 0; i < state.range(0); ++i) {
    auto& l = eng::GameObject::create("seq")->add_component<Looper>();
    // `Loop` is a member coroutine that uses `ticks`, so the component must outlive its sequence.
    l.start_sequence(l.Loop());
  }
  eng::Engine::get().frame(1 / 60.0f);
  for (auto _ : state) eng::Engine::get().frame(1 / 60.0f);
  eng::Engine::get().shutdown();
}
BENCHMARK(BM_FrameWithRunningSequences)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
