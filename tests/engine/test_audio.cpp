// Audio sources on the real-time clock without a device, what the mixer renders from them, the
// synth's building blocks and the sequencer; and the "disk" driver writing the mix to a file.
#include <engine/audio.h>
#include <engine/object.h>
#include <engine/synth.h>
#include <engine/time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include <unistd.h>

#include "engine_fixture.h"

namespace {

namespace synth = eng::synth;
using synth::Buffer;
using synth::Wave;

std::shared_ptr<eng::AudioClip> sine_clip(float seconds, float hz = 441.0f) {
  return synth::make_clip("sine", synth::tone(Wave::sine, hz, seconds, 0.5f));
}

float rms(const float* s, size_t n, size_t stride = 1) {
  double sum = 0;
  size_t count = 0;
  for (size_t i = 0; i < n; i += stride, ++count) sum += double(s[i]) * s[i];
  return count ? static_cast<float>(std::sqrt(sum / count)) : 0.0f;
}
float rms(const Buffer& b) { return rms(b.data(), b.size()); }

class AudioTest : public EngineTest {
 protected:
  eng::AudioSource& speaker(std::shared_ptr<eng::AudioClip> clip, bool loop = false) {
    auto* o = eng::GameObject::create("speaker");
    auto& s = o->add_component<eng::AudioSource>();  // enabled with no clip: nothing plays
    s.clip = std::move(clip);
    s.loop = loop;
    return s;
  }
  // Publishes this frame's state and renders `frames` stereo frames of the mix.
  std::vector<float> mix_after_frame(int frames_to_render) {
    frames(1);
    std::vector<float> out(2 * static_cast<size_t>(frames_to_render));
    eng::AudioSystem::get()->render(out.data(), frames_to_render);
    return out;
  }
};

TEST_F(AudioTest, PlaybackRunsOnRealFrameTimeAndStopsAtTheEnd) {
  ASSERT_NE(eng::AudioSystem::get(), nullptr);
  EXPECT_FALSE(eng::AudioSystem::get()->device_open()) << "headless opens no device";
  auto& s = speaker(sine_clip(1.0f));
  s.play();
  EXPECT_TRUE(s.is_playing());
  EXPECT_DOUBLE_EQ(s.time(), 0.0);
  run_for(0.5);
  EXPECT_NEAR(s.time(), 0.5, 1e-4);
  eng::time().time_scale = 0;  // a paused game does not hold its sounds
  run_for(0.25);
  EXPECT_NEAR(s.time(), 0.75, 1e-4);
  eng::time().time_scale = 1;
  run_for(0.3);
  EXPECT_FALSE(s.is_playing()) << "a non-looping clip stops at its end";
  EXPECT_DOUBLE_EQ(s.time(), 0.0);
}

TEST_F(AudioTest, PitchSetsHowFastTheClipRuns) {
  struct Case {
    float pitch;
    double ends_after;  // real seconds
  };
  for (Case c : {Case{1, 1.0}, Case{2, 0.5}, Case{0.5, 2.0}, Case{-1, 1.0}, Case{7, 1.0 / 3}}) {
    auto& s = speaker(sine_clip(1.0f));
    s.pitch = c.pitch;
    s.play();
    if (c.pitch < 0) {
      EXPECT_NEAR(s.time(), 1.0, 1e-6) << "backwards starts at the end";
    }
    run_for(c.ends_after - 2.0 / 60);
    EXPECT_TRUE(s.is_playing()) << "pitch " << c.pitch;
    run_for(3.0 / 60);
    EXPECT_FALSE(s.is_playing()) << "pitch " << c.pitch;
  }
}

TEST_F(AudioTest, LoopWrapsPauseHoldsStopResets) {
  auto& s = speaker(sine_clip(1.0f), true);
  s.play();
  run_for(1.25);
  EXPECT_TRUE(s.is_playing());
  EXPECT_NEAR(s.time(), 0.25, 1e-4);
  s.pause();
  EXPECT_FALSE(s.is_playing());
  EXPECT_TRUE(s.is_paused());
  run_for(0.5);
  EXPECT_NEAR(s.time(), 0.25, 1e-4) << "pause holds the position";
  s.unpause();
  run_for(0.5);
  EXPECT_NEAR(s.time(), 0.75, 1e-4);
  s.set_time(0.1);
  EXPECT_NEAR(s.time(), 0.1, 1e-9);
  s.play();
  EXPECT_DOUBLE_EQ(s.time(), 0.0) << "play restarts";
  run_for(0.2);
  s.stop();
  EXPECT_FALSE(s.is_playing());
  EXPECT_DOUBLE_EQ(s.time(), 0.0);
  run_for(0.2);
  EXPECT_DOUBLE_EQ(s.time(), 0.0);
}

TEST_F(AudioTest, DisabledSourceStopsAndReplaysOnAwake) {
  auto& s = speaker(sine_clip(1.0f), true);
  s.play();
  run_for(0.2);
  s.set_enabled(false);
  EXPECT_FALSE(s.is_playing());
  s.play();
  EXPECT_FALSE(s.is_playing()) << "a disabled source cannot play";
  s.set_enabled(true);  // play_on_awake
  EXPECT_TRUE(s.is_playing());
  EXPECT_DOUBLE_EQ(s.time(), 0.0);
  s.game_object()->set_active(false);
  EXPECT_FALSE(s.is_playing());
  s.play_on_awake = false;
  s.game_object()->set_active(true);
  EXPECT_FALSE(s.is_playing());
  s.play();
  s.clip = sine_clip(2.0f);
  EXPECT_FALSE(s.is_playing()) << "another clip stops the one playing";
}

TEST_F(AudioTest, OneShotsOverlapAndEndOnTheirOwn) {
  auto& s = speaker(sine_clip(1.0f));
  s.play_one_shot(sine_clip(0.2f));
  s.play_one_shot(sine_clip(0.5f), 0.5f);
  s.play_one_shot(nullptr);
  EXPECT_EQ(s.one_shots_playing(), 2);
  EXPECT_FALSE(s.is_playing()) << "one-shots are not the channel's clip";
  run_for(0.3);
  EXPECT_EQ(s.one_shots_playing(), 1);
  s.pause();
  run_for(0.5);
  EXPECT_EQ(s.one_shots_playing(), 1) << "pause holds one-shots too";
  s.unpause();
  run_for(0.25);
  EXPECT_EQ(s.one_shots_playing(), 0);
  s.play_one_shot(sine_clip(0.5f));
  s.stop();
  EXPECT_EQ(s.one_shots_playing(), 0);
}

TEST_F(AudioTest, MixFollowsVolumeMuteListenerAndPause) {
  auto& s = speaker(sine_clip(2.0f), true);
  s.play();
  const float full = rms(mix_after_frame(2048));  // a 0.5 sine: about 0.35
  EXPECT_NEAR(full, 0.5f / std::sqrt(2.0f), 0.03f);
  struct Case {
    const char* what;
    std::function<void()> set;
    float expected;  // share of the full level
  };
  const Case cases[] = {
      {"volume 0.5", [&] { s.volume = 0.5f; }, 0.5f},
      {"volume above 1 is clamped", [&] { s.volume = 4.0f; }, 1.0f},
      {"mute", [&] { s.mute = true; }, 0.0f},
      {"unmute", [&] { s.mute = false; }, 1.0f},
      {"listener 0.25", [&] { eng::AudioListener::volume = 0.25f; }, 0.25f},
      {"listener 1", [&] { eng::AudioListener::volume = 1.0f; }, 1.0f},
      {"pause", [&] { s.pause(); }, 0.0f},
      {"unpause", [&] { s.unpause(); }, 1.0f},
      {"stop", [&] { s.stop(); }, 0.0f},
  };
  for (const Case& c : cases) {
    c.set();
    mix_after_frame(1024);  // the gain glides to its new value within 10 ms
    std::vector<float> out(2 * 2048);
    eng::AudioSystem::get()->render(out.data(), 2048);
    EXPECT_NEAR(rms(out) / full, c.expected, 0.05f) << c.what;
  }
}

TEST_F(AudioTest, MixPlaysAtThePitch) {
  auto crossings = [](const std::vector<float>& v) {
    int n = 0;
    for (size_t i = 2; i < v.size(); i += 2) n += (v[i - 2] < 0) != (v[i] < 0);
    return n;
  };
  auto& s = speaker(sine_clip(2.0f, 441.0f), true);
  s.play();
  const int at_1 = crossings(mix_after_frame(4410));  // 0.1 s of 441 Hz: 88 crossings
  EXPECT_NEAR(at_1, 88, 2);
  s.pitch = 2.0f;
  mix_after_frame(512);
  std::vector<float> out(2 * 4410);
  eng::AudioSystem::get()->render(out.data(), 4410);
  EXPECT_NEAR(crossings(out), 176, 3);
}

TEST(SynthPitch, NoteNames) {
  struct Case {
    const char* note;
    float hz;
  };
  for (Case c :
       {Case{"A4", 440.0f}, Case{"C4", 261.626f}, Case{"c4", 261.626f}, Case{"A#4", 466.164f},
        Case{"Bb4", 466.164f}, Case{"E2", 82.407f}, Case{"C-1", 8.176f}, Case{"60", 261.626f},
        Case{"H2", 0.0f}, Case{"C", 0.0f}, Case{"", 0.0f}, Case{"A4x", 0.0f}}) {
    EXPECT_NEAR(synth::note_hz(c.note), c.hz, 0.01f) << c.note;
  }
  EXPECT_NEAR(synth::transpose(440.0f, 12.0f), 880.0f, 1e-3f);
  const float loop = synth::whole_cycles(55.0f, 1.0f);
  EXPECT_NEAR(loop * 55.0f, std::round(loop * 55.0f), 1e-4f);
}

TEST(SynthFilters, PassTheirBandAndCutTheOther) {
  const Buffer low = synth::tone(Wave::sine, 100, 0.5f), high = synth::tone(Wave::sine, 8000, 0.5f);
  const float l = rms(low), h = rms(high);
  EXPECT_GT(rms(synth::low_pass(low, 800)) / l, 0.9f);
  EXPECT_LT(rms(synth::low_pass(high, 800, 2)) / h, 0.05f);
  EXPECT_LT(rms(synth::high_pass(low, 2000, 2)) / l, 0.05f);
  EXPECT_GT(rms(synth::high_pass(high, 2000)) / h, 0.9f);
  EXPECT_GT(rms(synth::band_pass(synth::tone(Wave::sine, 1000, 0.5f), 1000, 4)) / l, 0.9f);
  EXPECT_LT(rms(synth::band_pass(low, 1000, 4)) / l, 0.1f);
}

// A few of the kind of clips the game is made of, built only from the public parts.
// A clip made on first read: its length is known before, the maker runs once whoever reads
// first, and samples of another length are fitted to the clip with an error line.
TEST(LazyClip, IsMadeOnceOnFirstReadAndKeepsItsLength) {
  struct Case {
    size_t made_frames;
    bool fitted;
  };
  for (const Case c : {Case{100, false}, Case{60, true}, Case{140, true}}) {
    int runs = 0;
    auto clip = std::make_shared<eng::AudioClip>("lazy", 2, size_t{100}, [&] {
      ++runs;
      return std::vector<float>(2 * c.made_frames, 0.25f);
    });
    EXPECT_FALSE(clip->rendered());
    EXPECT_EQ(clip->frames(), 100u);
    EXPECT_NEAR(clip->length(), 100.0 / eng::AudioClip::default_rate, 1e-12);
    EXPECT_EQ(runs, 0) << "asking the length makes nothing";

    testing::internal::CaptureStderr();
    std::vector<std::thread> readers;
    for (int i = 0; i < 4; ++i) readers.emplace_back([&] { (void)clip->peak(); });
    for (auto& t : readers) t.join();
    const std::string err = testing::internal::GetCapturedStderr();

    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(clip->rendered());
    ASSERT_EQ(clip->samples().size(), 200u);
    EXPECT_EQ(err.find("fitted") != std::string::npos, c.fitted) << err;
    const size_t kept = std::min<size_t>(c.made_frames, 100);
    EXPECT_FLOAT_EQ(clip->sample(kept - 1, 1), 0.25f);
    if (c.made_frames < 100) {
      EXPECT_FLOAT_EQ(clip->sample(99, 0), 0.0f) << "padded with silence";
    }
  }
}

// A clip made whole later: its name costs nothing, the first question about its format makes
// it once, and a maker that fails leaves a second of silence rather than a broken clip.
TEST(LazyClip, MadeWholeOnTheFirstQuestionAboutIt) {
  int runs = 0;
  eng::AudioClip later("later", [&] {
    ++runs;
    return std::make_shared<eng::AudioClip>("made", 2, std::vector<float>(2 * 441, 0.5f));
  });
  EXPECT_EQ(later.name(), "later");
  EXPECT_EQ(runs, 0);
  EXPECT_NEAR(later.length(), 0.01, 1e-9);
  EXPECT_EQ(later.channels(), 2);
  EXPECT_FLOAT_EQ(later.sample(440, 1), 0.5f);
  EXPECT_EQ(runs, 1);

  eng::AudioClip failed("failed", [] { return std::shared_ptr<eng::AudioClip>(); });
  testing::internal::CaptureStderr();
  EXPECT_NEAR(failed.length(), 1.0, 1e-9);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("made nothing"), std::string::npos);
  EXPECT_EQ(failed.peak(), 0.0f);
}

TEST(SynthClips, AreAudibleBelowFullScaleAndAsLongAsBuilt) {
  using namespace synth;
  struct Case {
    const char* name;
    Buffer sound;
    float seconds;
  };
  const float hum_len = whole_cycles(55, 1.0f);
  const Case cases[] = {
      {"click",
       mix(envelope(sweep(Wave::square, 1800, 900, 0.04f), {0.001f, 0.03f, 0, 0}, 0.04f),
           decay(high_pass(noise(0.01f, 3), 3000), 0.01f), 0.5f),
       0.04f},
      {"blast",
       layer({decay(low_pass_sweep(noise(1.2f, 9, 3.0f), 4000, 150, 2), 1.1f),
              decay(sweep(Wave::sine, 110, 35, 1.0f, 2.0f), 0.9f)}),
       1.2f},
      {"engine hum",
       low_pass(drive(layer({tone(Wave::saw, 55, hum_len, 0.6f),
                             tone(Wave::square, 110, hum_len, 0.3f)}),
                      0.5f),
                900),
       hum_len},
      {"shout",
       fade_out(envelope(vowel(osc({.wave = Wave::saw,
                                    .hz = 260,
                                    .hz_end = 190,
                                    .vibrato_hz = 6,
                                    .vibrato_semitones = 0.4f},
                                   0.5f),
                               'a'),
                         {0.03f, 0.1f, 0.8f, 0.15f}, 0.35f),
                0.05f),
       0.5f},
      {"coin",
       concat(
           {note({.wave = Wave::square, .env = {0.002f, 0.05f, 0.5f, 0.02f}}, note_hz("B5"), 0.06f),
            note({.wave = Wave::square, .env = {0.002f, 0.1f, 0.4f, 0.2f}}, note_hz("E6"), 0.2f)}),
       0.08f + 0.4f},
      {"every drum",
       concat({drum(Drum::kick), drum(Drum::snare), drum(Drum::closed_hat), drum(Drum::open_hat),
               drum(Drum::clap), drum(Drum::low_tom), drum(Drum::high_tom), drum(Drum::crash)}),
       0.4f + 0.2f + 0.05f + 0.35f + 0.25f + 0.35f + 0.35f + 1.5f},
  };
  for (const Case& c : cases) {
    auto clip = make_clip(c.name, c.sound, 1.0f);  // asks for more than max_peak: still capped
    EXPECT_NEAR(clip->length(), c.seconds, 1e-3) << c.name;
    EXPECT_LE(clip->peak(), max_peak) << c.name;
    EXPECT_GT(rms(clip->samples().data(), clip->samples().size()), 0.02f) << c.name;
  }
}

TEST(SynthSequencer, LoopIsAsLongAsItsStepsAndWrapsItsTails) {
  using namespace synth;
  Song song;
  song.bpm = 120;  // sixteenths of 0.125 s
  song.swing = 0.1f;
  song.tracks.push_back({"drums", {}, true, {"k . h . s . h . | k k h . s! . h h?"}});
  Instrument bass{.wave = Wave::saw,
                  .env = {0.005f, 0.1f, 0.6f, 0.05f},
                  .volume = 0.4f,
                  .sub = 0.5f,
                  .low_pass_hz = 700};
  song.tracks.push_back({"bass",
                         bass,
                         false,
                         {"C2 - . C2 . . Eb2 . F2 - . F2 . . G2 Bb2",
                          "Ab1 - . Ab1 . . C2 . Bb1 - . Bb1 . . G1 Bb1"}});
  Instrument lead{.wave = Wave::square,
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
                          "Eb4 - F4 - | G4 - Bb4 - | C5 - - - | . . . . | X9 . . ."}});
  song.repeats = 4;  // the lead's 52 steps are the longest: 208 steps, 26 s
  EXPECT_EQ(song_steps(song), 208);
  EXPECT_NEAR(song_length(song), 26.0, 1e-9);
  auto music = make_song("theme", song);
  EXPECT_EQ(music->channels(), 2);
  EXPECT_NEAR(music->length(), song_length(song), 1.0 / rate);
  EXPECT_LE(music->peak(), max_peak);
  EXPECT_GT(rms(music->samples().data(), music->samples().size()), 0.05f);

  // One long note on the last step: in a loop its tail sounds at the start, in a one-shot it
  // rings on past the end.
  Song tail;
  tail.tracks.push_back({"pad",
                         {.wave = Wave::triangle, .env = {0.01f, 0.1f, 0.8f, 0.5f}},
                         false,
                         {". . . . . . . C4"}});
  auto looped = make_song("loop", tail);
  tail.loop = false;
  auto sting = make_song("sting", tail);
  EXPECT_NEAR(looped->length(), 1.0, 1.0 / rate);
  EXPECT_GT(rms(looped->samples().data(), 2 * 4410), 0.05f) << "the tail came round";
  EXPECT_NEAR(sting->length(), 1.0 + 0.5, 0.01);
  EXPECT_LT(rms(sting->samples().data(), 2 * 4410), 1e-6f);
}

// A looping song is made a block at a time and a long note that sounds once (a drone under
// the whole loop, a held chord) is played into its track in pieces, rather than each being
// held whole: the song is sample for sample the one written out here from whole notes, tails
// wrapped round the loop, an echoed track's repeats too, for every part of an instrument, in
// a loop and in a one-shot.
TEST(SynthSequencer, SongsMadeInBlocksSoundAsMadeWhole) {
  using namespace synth;
  Instrument pad{.wave = Wave::saw,
                 .env = {0.8f, 0.5f, 0.7f, 1.2f},
                 .volume = 0.3f,
                 .octave = -1,
                 .detune_cents = 9,
                 .sub = 0.4f,
                 .slide_semitones = -2,
                 .slide_seconds = 0.3f,
                 .vibrato_hz = 5,
                 .vibrato_semitones = 0.1f,
                 .low_pass_hz = 900,
                 .high_pass_hz = 60};
  Instrument plain{.wave = Wave::triangle, .env = {0.3f, 0.2f, 0.8f, 0.9f}, .volume = 0.2f};
  Instrument lead{.wave = Wave::square,
                  .env = {0.01f, 0.1f, 0.6f, 0.2f},
                  .volume = 0.25f,
                  .pan = 0.4f,
                  .echo_seconds = 0.375f,
                  .echo_feedback = 0.5f};
  struct Case {
    const char* name;
    Instrument ins;
    std::string pattern;  // 16 steps of 0.125 s: 2 s a lap
    bool loop;
  };
  for (const Case& c :
       {Case{"drone", pad, "E3+B3 - - - - - - - - - - - - - - -", true},
        Case{"late chord", plain, ". . . . . . C4+G4! - - - - - - - - -", true},
        Case{"echoed lead", lead, "G4 - . Eb4 F4 . G4? . C5 - - . Bb4 A4 . G4!", true},
        Case{"sting", pad, "A2 - - - - - - - - - - - - - - -", false}}) {
    Song song;
    song.bpm = 120;
    song.loop = c.loop;
    song.tracks.push_back({c.name, c.ins, false, {c.pattern}});
    const Stereo got = render_song(song);

    // The same song from whole notes: each hit added at its step, round the loop's end.
    const size_t n = samples_for(2.0f);
    const double step = step_seconds(song);
    Buffer track(c.loop ? n : 0, 0.0f);
    std::vector<std::string> steps;
    std::istringstream in(c.pattern);
    for (std::string t; in >> t;) steps.push_back(t);
    for (size_t i = 0; i < steps.size(); ++i) {
      std::string names = steps[i];
      if (names == "." || names == "-") continue;
      int held = 1;
      while (i + held < steps.size() && steps[i + held] == "-") ++held;
      float velocity = 1.0f;
      if (names.back() == '!' || names.back() == '?') {
        velocity = names.back() == '!' ? 1.4f : 0.5f;
        names.pop_back();
      }
      for (size_t from = 0; from <= names.size();) {
        const size_t plus = std::min(names.find('+', from), names.size());
        const Buffer one = note(c.ins, note_hz(names.substr(from, plus - from)),
                                static_cast<float>(held * step) * c.ins.gate);
        const size_t at = static_cast<size_t>(std::llround(static_cast<double>(i) * step * rate));
        if (!c.loop && track.size() < at + one.size()) track.resize(at + one.size(), 0.0f);
        for (size_t k = 0; k < one.size(); ++k)
          track[c.loop ? (at + k) % n : at + k] += velocity * one[k];
        from = plus + 1;
      }
    }
    ASSERT_GT(track.size(), 0u);
    if (c.ins.echo_seconds > 0)
      track = echo_loop(track, c.ins.echo_seconds, c.ins.echo_feedback, c.ins.echo_wet);
    const float l = std::min(1.0f, 1.0f - c.ins.pan), r = std::min(1.0f, 1.0f + c.ins.pan);
    Buffer left(track.size(), 0.0f), right(track.size(), 0.0f);
    for (size_t i = 0; i < track.size(); ++i) {
      left[i] += l * track[i];
      right[i] += r * track[i];
    }
    const float g =
        (1.0f - 1e-6f) * std::min(song.peak, max_peak) / std::max(peak(left), peak(right));
    ASSERT_EQ(got.left.size(), left.size()) << c.name;
    EXPECT_EQ(got.left, gain(left, g)) << c.name;
    EXPECT_EQ(got.right, gain(right, g)) << c.name;
    if (c.loop) {
      EXPECT_GT(std::fabs(got.left[100]), 1e-4f) << c.name << ": the tail came round";
    }
  }
}

// The echo on a loop holds only a delay's worth of repeats, yet gives exactly what a whole lap
// of them gives (written out plainly here): every repeat that runs past the end lands at the
// start, for delays short and long against the loop, with feedback or none.
TEST(SynthSequencer, LoopEchoIsTheWholeLapOfRepeats) {
  using namespace synth;
  auto plain = [](Buffer b, float delay_seconds, float feedback, float wet) {
    const size_t n = b.size(), d = samples_for(delay_seconds);
    feedback = std::clamp(feedback, 0.0f, 0.95f);
    int repeats = 1;
    if (feedback > 0)
      repeats =
          std::clamp(static_cast<int>(std::ceil(std::log(0.001f) / std::log(feedback))), 1, 20);
    Buffer e(n, 0.0f);
    for (size_t t = d; t < n + d * static_cast<size_t>(repeats); ++t)
      e[t % n] = b[(t - d) % n] + feedback * e[(t - d) % n];
    for (size_t i = 0; i < n; ++i) b[i] += wet * e[i];
    return b;
  };
  struct Case {
    float loop_seconds, delay, feedback, wet;
  };
  for (const Case& c : {Case{2.0f, 0.375f, 0.45f, 0.3f}, Case{1.0f, 0.47f, 0.0f, 0.2f},
                        Case{0.5f, 0.11f, 0.9f, 0.5f}, Case{0.3f, 0.45f, 0.6f, 0.4f},
                        Case{0.2f, 0.2f, 0.5f, 0.3f}}) {
    Buffer loop = mix(tone(Wave::saw, 220, c.loop_seconds, 0.5f),
                      noise(c.loop_seconds, 7, 0.2f));  // a sound in every sample
    const Buffer want = plain(loop, c.delay, c.feedback, c.wet);
    const Buffer got = echo_loop(loop, c.delay, c.feedback, c.wet);
    ASSERT_EQ(got.size(), loop.size());
    EXPECT_EQ(got, want) << "loop " << c.loop_seconds << " s, delay " << c.delay << " s";
    EXPECT_NE(got, loop) << "the echo is heard";
  }
}

// A kept clip: the first making writes it to the cache folder, a second clip with the same key
// reads it instead of making it (sample for sample the same), and a cut-short or foreign file
// is made again rather than played.
TEST(LazyClip, KeptInTheCacheAndReadBackOrMadeAgain) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("dirtline_clips_" + std::to_string(getpid()));
  std::filesystem::remove_all(folder);
  int runs = 0;
  auto lazy = [&](const std::string& key) {
    auto clip = std::make_shared<eng::AudioClip>("kept", 2, size_t{300}, [&] {
      ++runs;
      std::vector<float> v(600);
      for (size_t i = 0; i < v.size(); ++i) v[i] = std::sin(0.01f * static_cast<float>(i));
      return v;
    });
    clip->set_cache(folder.string(), key);
    return clip;
  };
  auto first = lazy("v1 kept");
  const std::vector<float> made = first->samples();
  EXPECT_EQ(runs, 1);
  ASSERT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
  const std::filesystem::path file = std::filesystem::directory_iterator(folder)->path();

  auto second = lazy("v1 kept");
  EXPECT_EQ(second->samples(), made) << "read back, not made";
  EXPECT_EQ(runs, 1);
  auto other_version = lazy("v2 kept");
  (void)other_version->peak();
  EXPECT_EQ(runs, 2) << "another key is another file";

  std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
  testing::internal::CaptureStderr();
  auto after_damage = lazy("v1 kept");
  EXPECT_EQ(after_damage->samples(), made);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("cut short"), std::string::npos);
  EXPECT_EQ(runs, 3) << "a damaged file is made again";
  std::filesystem::remove_all(folder);
}

// A song made in pieces goes straight into its kept file and plays from there: the same
// samples as the song made into memory, read back by the next start without making it, and
// made again when the file is damaged. A maker giving too few samples is padded with silence.
TEST(LazyClip, MadeInPiecesIntoItsKeptFile) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("dirtline_pieces_" + std::to_string(getpid()));
  std::filesystem::remove_all(folder);
  static constexpr size_t kFrames = 20000;
  int runs = 0;
  auto song = [&](bool kept, size_t frames_made) {
    auto clip = std::make_shared<eng::AudioClip>(
        "song", 2, kFrames,
        eng::AudioClip::RenderPieces([&runs, frames_made](const eng::AudioClip::PcmSink& put) {
          ++runs;
          std::vector<int16_t> piece;
          for (size_t i = 0; i < frames_made; ++i) {
            piece.push_back(static_cast<int16_t>((i * 37) % 20000));
            piece.push_back(static_cast<int16_t>(-static_cast<int>((i * 11) % 15000)));
            if (piece.size() == 2 * 777 || i + 1 == frames_made) {
              put(piece.data(), piece.size());
              piece.clear();
            }
          }
        }));
    if (kept) {
      clip->set_cache(folder.string(), "v1 pieces");
      clip->set_streamed(true);
    }
    return clip;
  };
  auto in_memory = song(false, kFrames);
  const std::vector<int16_t> want = in_memory->pcm();
  ASSERT_EQ(want.size(), 2 * kFrames);
  EXPECT_FALSE(in_memory->streaming());

  auto first = song(true, kFrames);
  EXPECT_TRUE(first->streaming()) << "made into the file and played from it";
  EXPECT_EQ(first->pcm(), want);
  auto second = song(true, kFrames);
  EXPECT_EQ(second->pcm(), want);
  EXPECT_EQ(runs, 2) << "the second start reads the kept file";

  ASSERT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
  const std::filesystem::path file = std::filesystem::directory_iterator(folder)->path();
  std::filesystem::resize_file(file, std::filesystem::file_size(file) - 1000);
  testing::internal::CaptureStderr();
  auto after_damage = song(true, kFrames);
  EXPECT_EQ(after_damage->pcm(), want);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("cut short"), std::string::npos);
  EXPECT_EQ(runs, 3) << "a damaged file is made again";

  std::filesystem::remove_all(folder);
  testing::internal::CaptureStderr();
  auto short_song = song(true, kFrames - 500);
  const std::vector<int16_t> padded = short_song->pcm();
  EXPECT_NE(testing::internal::GetCapturedStderr().find("fitted to its length"), std::string::npos);
  ASSERT_EQ(padded.size(), want.size());
  EXPECT_TRUE(std::equal(padded.begin(), padded.end() - 1000, want.begin()));
  EXPECT_TRUE(std::all_of(padded.end() - 1000, padded.end(), [](int16_t v) { return v == 0; }));
  std::filesystem::remove_all(folder);
}

// With a sound device clips are made on worker threads after the first frame, never where they
// are played: a one-shot not made yet is skipped (and made for next time), a channel started
// on a clip not made yet starts it from the beginning once it is made.
TEST_F(AudioTest, WithADeviceClipsAreMadeAfterTheFirstFrameAndNeverWaitedFor) {
  const char* before = std::getenv("SDL_AUDIODRIVER");
  const std::string saved = before ? before : "";
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  eng::AudioSystem& sys = *eng::AudioSystem::get();
  const bool opened = sys.open_device();
  if (before) {
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  } else {
    unsetenv("SDL_AUDIODRIVER");
  }
  if (!opened) GTEST_SKIP() << "SDL has no dummy audio driver here";
  ASSERT_TRUE(sys.makes_in_background());
  std::atomic<int> made{0};
  auto song = std::make_shared<eng::AudioClip>("song", 1, size_t{44100}, [&] {
    ++made;
    return std::vector<float>(44100, 0.25f);
  });
  auto pop = std::make_shared<eng::AudioClip>(
      "pop", [&] { return synth::make_clip("pop", synth::tone(Wave::sine, 440, 0.1f, 0.5f)); });
  auto& music = speaker(song, true);
  auto& effects = speaker(nullptr);
  music.play();
  effects.play_one_shot(pop);
  EXPECT_TRUE(music.is_playing()) << "it counts as started";
  EXPECT_EQ(effects.one_shots_playing(), 0) << "skipped, not waited for";
  EXPECT_EQ(made.load(), 0) << "nothing is made where it is played";
  EXPECT_EQ(sys.clips_waiting(), 2u);
  frames(1);  // the first frame ends: the workers start
  for (int i = 0; i < 500 && !(song->rendered() && pop->rendered()); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  ASSERT_TRUE(song->rendered() && pop->rendered());
  EXPECT_EQ(made.load(), 1);
  frames(1);  // the channel sees its clip made and starts it
  frames(5);
  EXPECT_GT(music.time(), 0.0);
  EXPECT_LT(music.time(), 0.2) << "from the beginning, not from where it would have been";
  effects.play_one_shot(pop);
  EXPECT_EQ(effects.one_shots_playing(), 1) << "made now, so it plays";
  sys.close_device();
}

// SDL's "disk" driver writes the mix to a raw file (16-bit stereo) in real time.
TEST_F(AudioTest, DiskDriverWritesTheMix) {
  const std::string file = (std::filesystem::temp_directory_path() /
                            ("dirtline_disk_" + std::to_string(getpid()) + ".raw"))
                               .string();
  const char* before = std::getenv("SDL_AUDIODRIVER");
  const std::string saved = before ? before : "";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  eng::AudioSystem& sys = *eng::AudioSystem::get();
  const bool opened = sys.open_device();
  if (before) {
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  } else {
    unsetenv("SDL_AUDIODRIVER");
  }
  unsetenv("SDL_DISKAUDIOFILE");
  if (!opened) GTEST_SKIP() << "SDL has no disk audio driver here";
  auto& s = speaker(sine_clip(1.0f), true);
  s.play();
  for (int i = 0; i < 40; ++i) {
    frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  sys.close_device();
  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  std::filesystem::remove(file);
  std::vector<int16_t> pcm(bytes.size() / 2);
  std::memcpy(pcm.data(), bytes.data(), pcm.size() * 2);
  ASSERT_FALSE(pcm.empty());
  int loudest = 0;
  for (int16_t v : pcm) loudest = std::max(loudest, std::abs(int(v)));
  EXPECT_GT(loudest, 8000) << "a 0.5 sine is in the file";
}

}  // namespace

// A song loop kept in the cache plays from its file a window at a time: it reads and mixes
// to exactly the samples of the same song held whole in memory, across windows, the loop's
// wrap and at other pitches (backwards too), and holds no samples in memory.
TEST_F(AudioTest, StreamedSongSoundsSampleForSampleLikeOneHeldWhole) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("dirtline_stream_" + std::to_string(getpid()));
  std::filesystem::remove_all(folder);
  static constexpr size_t kFrames = 30000;  // several of the mixer's windows
  auto song = [&](bool streamed) {
    auto clip = std::make_shared<eng::AudioClip>("song", 2, kFrames, [] {
      std::vector<float> v(2 * kFrames);
      for (size_t i = 0; i < kFrames; ++i) {  // a rising tone left, a falling one right
        const float t = static_cast<float>(i) / 44100.0f;
        v[2 * i] = 0.6f * std::sin(6.2831853f * (200.0f + 300.0f * t) * t);
        v[2 * i + 1] = 0.5f * std::sin(6.2831853f * (900.0f - 250.0f * t) * t);
      }
      return v;
    });
    if (streamed) {
      clip->set_cache(folder.string(), "v1 song");
      clip->set_streamed(true);
    }
    return clip;
  };
  auto whole = song(false), streamed = song(true);
  ASSERT_TRUE(streamed->streaming());
  EXPECT_FALSE(whole->streaming());
  for (size_t first : {size_t{0}, size_t{4095}, size_t{12345}, kFrames - 100}) {
    std::vector<int16_t> a(2 * 300, 7), b(2 * 300, 7);
    EXPECT_EQ(whole->read(first, 300, a.data()), streamed->read(first, 300, b.data()));
    EXPECT_EQ(a, b) << "frames from " << first;
  }
  // Playing: the same output for a stretch longer than the song, at each pitch.
  auto play = [&](const std::shared_ptr<eng::AudioClip>& clip, float pitch) {
    auto& s = speaker(clip, true);
    s.pitch = pitch;
    s.play();
    std::vector<float> all;
    for (int k = 0; k < 40; ++k) {
      const std::vector<float> part = mix_after_frame(1024);
      all.insert(all.end(), part.begin(), part.end());
    }
    s.stop();
    mix_after_frame(2048);  // the stopped voice fades out and is dropped
    eng::destroy(s.game_object());
    frames(1);
    return all;
  };
  for (float pitch : {1.0f, 1.37f, -1.0f}) {
    const std::vector<float> from_memory = play(whole, pitch);
    EXPECT_GT(rms(from_memory), 0.1f) << "pitch " << pitch;
    EXPECT_EQ(play(streamed, pitch), from_memory) << "pitch " << pitch;
  }
  EXPECT_EQ(streamed->samples(), whole->samples()) << "read whole for tools";
  std::filesystem::remove_all(folder);
}
