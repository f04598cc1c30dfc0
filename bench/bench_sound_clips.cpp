// The cost of the game's synthesized sound: each music loop, a few effects, and the whole set
// made on every core as the game does once at start (audio/clip_library.h).
#include <benchmark/benchmark.h>

#include <future>
#include <vector>

#include "audio/clip_library.h"

namespace {

// A clip with its samples made (a song's wait until read).
std::shared_ptr<eng::AudioClip> made(audio::ClipId id) {
  std::shared_ptr<eng::AudioClip> c = audio::synthesize(id);
  c->render();
  return c;
}

void BM_SynthesizeClip(benchmark::State& state) {
  const auto id = static_cast<audio::ClipId>(state.range(0));
  state.SetLabel(audio::clip_catalogue()[static_cast<size_t>(state.range(0))].name);
  for (auto _ : state) benchmark::DoNotOptimize(made(id));
}
BENCHMARK(BM_SynthesizeClip)
    ->DenseRange(static_cast<int>(audio::ClipId::menu_music),
                 static_cast<int>(audio::ClipId::race_ambience))
    ->Arg(static_cast<int>(audio::ClipId::button_click))
    ->Arg(static_cast<int>(audio::ClipId::bike_blast))
    ->Arg(static_cast<int>(audio::ClipId::engine_note))
    ->Arg(static_cast<int>(audio::ClipId::stunt_5))
    ->Unit(benchmark::kMillisecond);

// Every clip, one job per clip, all at once: the start-up cost of the game's sound.
void BM_SynthesizeEveryClipOnAllCores(benchmark::State& state) {
  const int n = static_cast<int>(audio::ClipId::count_);
  for (auto _ : state) {
    std::vector<std::future<std::shared_ptr<eng::AudioClip>>> jobs;
    for (int i = 0; i < n; ++i)
      jobs.push_back(
          std::async(std::launch::async, [i] { return made(static_cast<audio::ClipId>(i)); }));
    for (auto& j : jobs) benchmark::DoNotOptimize(j.get());
  }
}
BENCHMARK(BM_SynthesizeEveryClipOnAllCores)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
