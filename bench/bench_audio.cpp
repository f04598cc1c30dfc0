// Audio speed: synthesizing a 30 s four-track music loop (done for every music clip at start)
// and the mixer's work for one device buffer with many voices playing (the device thread's
// budget is the buffer's length, 23 ms for 1024 frames).
#include <benchmark/benchmark.h>
#include <engine/audio.h>
#include <engine/engine.h>
#include <engine/log.h>
#include <engine/object.h>
#include <engine/synth.h>

#include <vector>

namespace {

namespace synth = eng::synth;
using synth::Wave;

// The lead's three strings hold 16 steps each, which makes the 48 steps counted below; the drums
// have 16, the bass and the pad 32. A change to the longest track, `bpm` or `repeats` moves the
// length away from the 30 s in the benchmark's name.
synth::Song thirty_second_song() {
  synth::Song song;
  song.bpm = 120;
  song.swing = 0.1f;
  song.repeats = 5;  // 48 steps of 0.125 s × 5 = 30 s
  song.tracks.push_back({"drums", {}, true, {"k . h . s . h . | k k h . s! . h h?"}});
  synth::Instrument bass{.wave = Wave::saw,
                         .env = {0.005f, 0.1f, 0.6f, 0.05f},
                         .volume = 0.4f,
                         .sub = 0.5f,
                         .low_pass_hz = 700};
  song.tracks.push_back({"bass",
                         bass,
                         false,
                         {"C2 - . C2 . . Eb2 . F2 - . F2 . . G2 Bb2",
                          "Ab1 - . Ab1 . . C2 . Bb1 - . Bb1 . . G1 Bb1"}});
  // The lead's echo of 0.375 s is three steps of 0.125 s and the pad's 0.5 s is four, so a new
  // `bpm` needs new echo times to stay on whole steps.
  synth::Instrument lead{.wave = Wave::square,
                         .duty = 0.25f,
                         .volume = 0.25f,
                         .detune_cents = 8,
                         .vibrato_hz = 5,
                         .vibrato_semitones = 0.2f,
                         .pan = -0.3f,
                         .echo_seconds = 0.375f};
  song.tracks.push_back({"lead",
                         lead,
                         false,
                         {"G4 - - Eb4 | F4 - G4 . | C5+G4 - - - | . . Bb4 A4?",
                          "G4 - - Eb4 | F4 - D4 . | C4 - - - | - - - .",
                          "Eb4 - F4 - | G4 - Bb4 - | C5 - - - | . . . ."}});
  synth::Instrument pad{.wave = Wave::saw,
                        .env = {0.3f, 0.5f, 0.7f, 0.8f},
                        .volume = 0.15f,
                        .detune_cents = 12,
                        .low_pass_hz = 1500,
                        .pan = 0.4f,
                        .echo_seconds = 0.5f};
  song.tracks.push_back({"pad",
                         pad,
                         false,
                         {"C4+Eb4+G4 - - - - - - - - - - - - - - - | "
                          "Ab3+C4+Eb4 - - - - - - - - - - - - - - -"}});
  return song;
}

void BM_SynthMusicLoop30s(benchmark::State& state) {
  const synth::Song song = thirty_second_song();
  for (auto _ : state) {
    // A clip can put off its rendering until its samples are read, so `samples()` is called inside
    // the timed loop to have the synthesis counted in every pass.
    auto clip = synth::make_song("theme", song);
    benchmark::DoNotOptimize(clip->samples().data());
  }
  state.counters["clip_s"] = synth::song_length(song);
}
BENCHMARK(BM_SynthMusicLoop30s)->Unit(benchmark::kMillisecond);

// One 1024-frame device buffer with `voices` looping sources at changing pitch.
void BM_MixerBuffer(benchmark::State& state) {
  eng::log_set_quiet(true);
  eng::EngineOptions o;
  o.headless = true;
  eng::Engine::get().init(o);
  // One second at 55 Hz is exactly 55 cycles; a length of whole cycles lets the wave loop without
  // a jump.
  auto clip = synth::make_clip("hum", synth::tone(Wave::saw, 55, synth::whole_cycles(55, 1)));
  std::vector<eng::AudioSource*> sources;
  for (int i = 0; i < state.range(0); ++i) {
    auto& s = eng::GameObject::create("voice")->add_component<eng::AudioSource>();
    s.clip = clip;
    s.loop = true;
    s.play();
    sources.push_back(&s);
  }
  // Two channels of 1024 frames make 2048 floats, while `render` below is given the count of
  // frames.
  std::vector<float> out(2 * 1024);
  float pitch = 0.5f;
  for (auto _ : state) {
    // Climbs from 0.5 in steps of 0.01 until it has passed 2.5, then starts over: about 200 passes
    // a sweep, so the result covers many playback speeds.
    pitch = pitch > 2.5f ? 0.5f : pitch + 0.01f;
    for (auto* s : sources) s->pitch = pitch;
    // This frame is inside the timed loop, so its cost is part of the reported time.
    eng::Engine::get().frame(1.0f / 60);
    eng::AudioSystem::get()->render(out.data(), 1024);
    benchmark::DoNotOptimize(out.data());
  }
  eng::Engine::get().shutdown();
}
BENCHMARK(BM_MixerBuffer)->Arg(4)->Arg(32)->Unit(benchmark::kMicrosecond);

}  // namespace
