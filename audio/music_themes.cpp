// The music of the three track themes and the race's background loop.
//
//   desert  E Phrygian dominant at 96 bpm: a dry plucked oud riff over hand drums (dum and
//           tek on tuned toms, a shaker), an octave drone, a reed melody from bar 5.
//   jungle  C major at 118 bpm with a light shuffle: marimba over congas, shaker, claves and
//           a clap, a round bass, bird calls, a flute melody in the second half.
//   snow    D major at 84 bpm: a slow pad, a bell arpeggio and a celesta melody in a large
//           room, brushed hats, a soft sub.
#include <engine/synth.h>

#include "audio/clip_makers.h"
#include "audio/instruments.h"
#include "audio/score.h"
#include "audio/studio.h"

namespace audio::makers {

namespace {

using eng::synth::Song;
using eng::synth::Track;
using score::chords;
using score::join;
using score::line;
using score::over_each;
using score::rests;

namespace ins = instruments;

// ---------------------------------------------------------------------------------------
// Desert

std::vector<std::string> desert_oud() {
  const std::string e = line("E3/2 E3 F3 G#3/2 F3 E3 B3/2 A3 G#3 F3/2 E3/2");
  const std::string e2 = line("E3/2 . B3 G#3 A3 B3/2 C4/2 B3 A3 G#3 F3 E3/2");
  const std::string f = line("F3/2 F3 G#3 A3/2 G#3 F3 C4/2 B3 A3 G#3/2 F3/2");
  const std::string dm = line("D3/2 D3 E3 F3/2 E3 D3 A3/2 G#3 F3 E3/2 D3/2");
  const std::string g = line("G3/2 G3 A3 B3/2 A3 G3 D4/2 C4 B3 A3/2 G3/2");
  return {e, f, e2, dm, e, f, e2, dm, e, f, g, f};
}

std::vector<std::string> desert_reed() {
  return {rests(4),
          line("B4/4 C5/2 B4/2 A4/2 G#4/2 A4/4"),
          line("C5/6 B4/2 A4/4 G#4/4"),
          line("G#4/2 A4/2 B4/4 F4/4 E4/4"),
          line("F4/4 A4/4 D5/6 C5/2"),
          line("B4/8 ./2 E5/2 D5/2 C5/2"),
          line("C5/4 D5/2 C5/2 B4/4 A4/4"),
          line("B4/4 D5/4 C5/4 B4/4"),
          line("C5/4 A4/4 F4/4 G#4/4")};
}

Song desert_song() {
  Song s;
  s.bpm = 96;
  s.kit.low_tom_hz = 92;    // dum
  s.kit.high_tom_hz = 310;  // tek
  s.kit.tom_decay = 0.14f;
  s.kit.hat_hz = 6500;
  s.kit.hat_decay = 0.035f;
  s.kit.kick_hz = 105;
  s.kit.kick_decay = 0.3f;
  s.kit.clap_decay = 0.16f;

  Track hand{"hand drums", {}, true, {}};
  hand.instrument.volume = 0.55f;
  const char* maqsum = "t! . m . . m? t . t . m . . m . m?";
  const char* fill = "t! . m . . m? t . t . m m m? m m! .";
  hand.patterns = {maqsum, maqsum, maqsum, fill};
  s.tracks.push_back(hand);

  Track shaker{"shaker", {}, true, {"h? h? h h? h? h? h h? h? h? h h? h? h? h h?"}};
  shaker.instrument.volume = 0.45f;
  shaker.instrument.pan = 0.35f;
  s.tracks.push_back(shaker);

  // the frame drum comes in with the reed at bar 5
  const std::string beat = "k . . . . . . . k . . . c? . . .";
  const std::string turn = "k . . . . . . . k . . . c? . c? .";
  Track frame{"frame drum", {}, true, {rests(4), beat, beat, beat, turn, beat, beat, beat, turn}};
  frame.instrument.volume = 0.32f;
  s.tracks.push_back(frame);

  Track drone{"drone", ins::pad(700), false, {line("E2+E3/192")}};
  drone.instrument.wave = eng::synth::Wave::triangle;
  drone.instrument.env = {1.0f, 0.5f, 1.0f, 1.0f};
  drone.instrument.volume = 0.09f;
  s.tracks.push_back(drone);

  Track oud{"oud", ins::pluck(3000, 0.28f), false, desert_oud()};
  oud.instrument.slide_semitones = -0.5f;
  oud.instrument.slide_seconds = 0.025f;
  oud.instrument.drive = 0.3f;
  oud.instrument.volume = 0.34f;
  oud.instrument.pan = -0.25f;
  s.tracks.push_back(oud);

  Track bass{
      "bass", ins::round_bass(), false,
      over_each("0/3 ./3 0/2 0/3 . 0'/2 0/2", chords("E2|F2|E2|D2|E2|F2|E2|D2|E2|F2|G2|F2"))};
  s.tracks.push_back(bass);

  Track reed{"reed", ins::reed(), false, desert_reed()};
  reed.instrument.echo_seconds = 0.47f;  // three steps
  reed.instrument.echo_wet = 0.2f;
  reed.instrument.pan = 0.2f;
  s.tracks.push_back(reed);
  return s;
}

// ---------------------------------------------------------------------------------------
// Jungle

const char* const kJungleChords =
    "C4 E4 G4|F4 A4 C5|G4 B4 D5|C4 E4 G4|A3 C4 E4|F4 A4 C5|G4 B4 D5|G4 B4 D5|"
    "C4 E4 G4|F4 A4 C5|G4 B4 D5|A3 C4 E4|F4 A4 C5|G4 B4 D5|C4 E4 G4|C4 E4 G4";
const char* const kJungleRoots =
    "C2 G2|F2 C3|G2 D3|C2 G2|A2 E3|F2 C3|G2 D3|G2 D3|"
    "C2 G2|F2 C3|G2 D3|A2 E3|F2 C3|G2 D3|C2 G2|C2 G2";

std::vector<std::string> jungle_flute() {
  return {rests(8),
          line("E5/2 G5/2 A5/2 G5/2 E5/4 D5/2 C5/2"),
          line("D5/2 E5/2 A4/4 C5/6 ./2"),
          line("D5/2 G5/2 G5/2 A5/2 G5/4 E5/2 D5/2"),
          line("E5/8 ./4 C5/2 D5/2"),
          line("A5/4 G5/2 E5/2 C5/4 D5/4"),
          line("D5/2 E5/2 G5/4 A5/2 G5/2 D5/4"),
          line("E5/2 D5/2 C5/4 G4/4 A4/4"),
          line("C5/8 ./8")};
}

// Birds calling in the canopy: sliding, trilling whistles, far off to the right.
Track jungle_birds() {
  Track birds{"birds", {}, false, {}};
  birds.instrument.wave = eng::synth::Wave::sine;
  birds.instrument.env = {0.01f, 0.08f, 0.5f, 0.05f};
  birds.instrument.gate = 0.6f;
  birds.instrument.slide_semitones = -7.0f;
  birds.instrument.slide_seconds = 0.06f;
  birds.instrument.vibrato_hz = 11.0f;
  birds.instrument.vibrato_semitones = 0.7f;
  birds.instrument.volume = 0.05f;
  birds.instrument.pan = 0.7f;
  birds.instrument.echo_seconds = 0.63f;
  birds.instrument.echo_wet = 0.3f;
  birds.patterns = {rests(1), line("./6 A6 C7/2 ./7"), rests(2), line("./10 E7 D7 C7/4"),
                    rests(1), line("./3 G6 A6 ./11"),  rests(1)};
  return birds;
}

// Congas, shaker, kick and clap, claves: the jungle's percussion section.
void add_jungle_percussion(Song& s) {
  Track congas{"congas", {}, true, {}};
  congas.instrument.volume = 0.5f;
  congas.instrument.pan = -0.3f;
  const char* tumbao = "m? . m t . m m? . m? . m t . t m .";
  congas.patterns = {tumbao, tumbao, tumbao, "m . m t m . t t m m t t m! . t! ."};
  s.tracks.push_back(congas);

  Track shaker{"shaker", {}, true, {"h? h? h h? h? h? h h? h? h? h h? h? h? h h?"}};
  shaker.instrument.volume = 0.5f;
  shaker.instrument.pan = 0.4f;
  s.tracks.push_back(shaker);

  Track kick{"kick and clap", {}, true, {"k . . . c . k? . k . . . c . . ."}};
  kick.instrument.volume = 0.42f;
  s.tracks.push_back(kick);

  Track clave{"claves", ins::claves(), false, {line("C7 . . C7 . . C7 . . . C7 . C7 . . .")}};
  clave.instrument.pan = 0.25f;
  s.tracks.push_back(clave);
}

Song jungle_song() {
  Song s;
  s.bpm = 118;
  s.swing = 0.08f;
  s.kit.high_tom_hz = 300;  // conga, open
  s.kit.low_tom_hz = 205;   // conga, low
  s.kit.tom_decay = 0.17f;
  s.kit.hat_hz = 7500;
  s.kit.hat_decay = 0.03f;
  s.kit.kick_hz = 120;
  s.kit.kick_decay = 0.28f;
  s.kit.clap_decay = 0.15f;

  add_jungle_percussion(s);

  const auto jungle_chords = chords(kJungleChords);
  const char* marimba_line = "0 . 2 4 . 3 2 . 1 . 2 4 . 3 2 1";
  Track marimba{"marimba", ins::mallet(0.32f), false, over_each(marimba_line, jungle_chords)};
  marimba.instrument.pan = -0.15f;
  s.tracks.push_back(marimba);
  Track knock{"marimba knock", ins::mallet_click(), false, marimba.patterns};
  knock.instrument.volume = 0.09f;
  knock.instrument.pan = -0.15f;
  s.tracks.push_back(knock);

  Track bass{"bass", ins::round_bass(), false,
             over_each("0/3 0/3 1/2 ./2 1 2/2 1/3", chords(kJungleRoots))};
  s.tracks.push_back(bass);

  Track flute{"flute", ins::flute(), false, jungle_flute()};
  flute.instrument.echo_seconds = 0.38f;  // three steps
  flute.instrument.echo_wet = 0.22f;
  flute.instrument.pan = 0.15f;
  s.tracks.push_back(flute);

  s.tracks.push_back(jungle_birds());
  return s;
}

// ---------------------------------------------------------------------------------------
// Snow

const char* const kSnowPad =
    "D3 A3 C#4 F#4|C#3 A3 C#4 E4|B2 F#3 A3 D4|G2 D3 F#3 B3|"
    "D3 A3 C#4 F#4|A2 E3 A3 C#4|G2 D3 F#3 B3|A2 E3 G3 D4|"
    "B2 F#3 A3 D4|G2 D3 F#3 B3|D3 A3 C#4 F#4|A2 E3 A3 C#4";
const char* const kSnowBells =
    "D5 F#5 A5 C#6|C#5 E5 A5 C#6|B4 D5 F#5 A5|G4 B4 D5 F#5|"
    "D5 F#5 A5 C#6|A4 C#5 E5 A5|G4 B4 D5 F#5|A4 D5 E5 G5|"
    "B4 D5 F#5 A5|G4 B4 D5 F#5|D5 F#5 A5 C#6|A4 C#5 E5 A5";
const char* const kSnowRoots = "D2|C#2|B1|G1|D2|A1|G1|A1|B1|G1|D2|A1";

std::vector<std::string> snow_melody() {
  return {line("F#5/6 E5/2 D5/4 A4/4"),  line("C#5/6 D5/2 E5/8"),
          line("D5/6 C#5/2 B4/4 F#4/4"), line("G4/4 B4/4 D5/4 F#5/4"),
          line("A5/6 F#5/2 E5/4 D5/4"),  line("E5/6 F#5/2 A5/8"),
          line("B5/6 A5/2 F#5/4 D5/4"),  line("E5/12 ./4"),
          line("F#5/4 D5/4 B4/4 D5/4"),  line("E5/6 D5/2 B4/8"),
          line("A4/4 D5/4 F#5/4 A5/4"),  line("G5/6 F#5/2 E5/8")};
}

// Brushed hats and a soft kick and rim, coming in after two bars of hats alone.
Track snow_brushes() {
  Track brush{"brushes", {}, true, {}};
  brush.instrument.volume = 0.4f;
  brush.instrument.pan = 0.2f;
  const char* groove = "k . h? . o? . h? . m? . h? . o? . h? h?";
  brush.patterns = {"h? . h? . h? . h? . h? . h? . h? . h? h?",
                    "h? . h? . o? . h? . h? . h? . o? . h? h?",
                    groove,
                    groove,
                    groove,
                    groove,
                    groove,
                    groove,
                    groove,
                    groove,
                    groove,
                    "k . h? . o? . h? . m? . m? . o? . m? m?"};
  return brush;
}

Song snow_song() {
  Song s;
  s.bpm = 84;
  s.kit.hat_hz = 9000;
  s.kit.hat_decay = 0.04f;
  s.kit.open_hat_decay = 0.3f;
  s.kit.kick_hz = 95;
  s.kit.kick_decay = 0.35f;
  s.kit.high_tom_hz = 850;  // a soft rim knock
  s.kit.tom_decay = 0.06f;

  s.tracks.push_back(snow_brushes());

  Track sub{"sub", {}, false, over_each("0/16", chords(kSnowRoots))};
  sub.instrument.wave = eng::synth::Wave::sine;
  sub.instrument.env = {0.15f, 0.4f, 0.85f, 0.8f};
  sub.instrument.volume = 0.16f;
  s.tracks.push_back(sub);

  Track pad{"pad", ins::pad(1150), false, over_each("0+1+2+3/16", chords(kSnowPad))};
  s.tracks.push_back(pad);

  const auto bell_chords = chords(kSnowBells);
  const char* arp = "0/2 2/2 1/2 3/2 2/2 0'/2 3/2 1/2";
  Track bells{"bells", ins::bell(1.3f), false, over_each(arp, bell_chords)};
  bells.instrument.volume = 0.1f;
  bells.instrument.pan = 0.35f;
  bells.instrument.echo_seconds = 0.536f;  // three steps
  bells.instrument.echo_feedback = 0.4f;
  bells.instrument.echo_wet = 0.3f;
  s.tracks.push_back(bells);
  Track shine{"bell shine", ins::mallet_click(), false, bells.patterns};
  shine.instrument.octave = 2;
  shine.instrument.env.decay = 0.35f;
  shine.instrument.volume = 0.07f;
  shine.instrument.pan = 0.35f;
  s.tracks.push_back(shine);

  Track celesta{"celesta", ins::bell(0.9f), false, snow_melody()};
  celesta.instrument.env = {0.002f, 0.9f, 0.15f, 0.5f};
  celesta.instrument.gate = 0.9f;
  celesta.instrument.volume = 0.2f;
  celesta.instrument.pan = -0.15f;
  celesta.instrument.echo_seconds = 0.536f;
  celesta.instrument.echo_wet = 0.2f;
  s.tracks.push_back(celesta);
  return s;
}

}  // namespace

ClipPtr desert_music() {
  return studio::song_clip("desert music", desert_song(), {0.55f, 0.5f, 0.1f, 0.8f}, 0.8f);
}

ClipPtr jungle_music() {
  return studio::song_clip("jungle music", jungle_song(), {0.72f, 0.45f, 0.16f, 1.0f}, 0.8f);
}

ClipPtr snow_music() {
  return studio::song_clip("snow music", snow_song(), {0.87f, 0.3f, 0.32f, 1.0f}, 0.78f);
}

ClipPtr race_ambience() {
  using namespace eng::synth;
  constexpr float kLoop = 24.0f;  // whole periods of every sway below
  constexpr float kSeam = 1.0f;   // rendered past the loop and folded back over its start
  constexpr float kLen = kLoop + kSeam;
  // Made when first heard: the crossfade folds the seam back, so the loop is kLen - kSeam long.
  const size_t frames = samples_for(kLen) - samples_for(kSeam);
  auto render = [] {
    std::lock_guard lock(studio::long_clip_turn());
    // Wind: low rumble swaying every 8 s, a thin whistle gusting every 6 s, each side its own.
    // Each layer is added into the one before as soon as it is made: 25 s of floats is 4.4 MB.
    auto wind = [&](uint32_t seed) {
      Buffer rumble = tremolo(low_pass(noise(kLen, seed), 420.0f, 2), 1.0f / 8.0f, 0.55f);
      return mix(std::move(rumble),
                 tremolo(band_pass(noise(kLen, seed + 10), 950.0f, 3.0f), 1.0f / 6.0f, 0.85f),
                 0.35f);
    };
    // A crowd far off: voice-band noise with a restless murmur.
    auto crowd = [&](uint32_t seed) {
      Buffer voices = mix(band_pass(noise(kLen, seed), 520.0f, 1.4f),
                          gain(band_pass(noise(kLen, seed + 1), 1150.0f, 1.8f), 0.6f));
      return tremolo(tremolo(std::move(voices), 3.25f, 0.35f), 0.25f, 0.4f);
    };
    // One bed for both sides; the right side hears it 0.37 s on (the loop turned round), which
    // is as different as a second bed to the ear and costs nothing.
    Buffer bed = wind(11);
    bed = loop_crossfade(mix(std::move(bed), crowd(31), 0.45f), kSeam);
    // Brought to its level and made straight into 16 bits, the right side read from the bed.
    const float p = peak(bed);
    const float g = p > 0 ? 0.15f * (1.0f - 1e-6f) / p : 1.0f;
    const size_t n = bed.size(), turn = samples_for(0.37f);
    std::vector<int16_t> pcm(2 * n);
    for (size_t i = 0; i < n; ++i) {
      pcm[2 * i] = eng::AudioClip::to_pcm(bed[i] * g);
      pcm[2 * i + 1] = eng::AudioClip::to_pcm(bed[(i + turn) % n] * g);
    }
    return pcm;
  };
  return std::make_shared<eng::AudioClip>("race ambience", 2, frames,
                                          eng::AudioClip::RenderPcm(std::move(render)));
}

}  // namespace audio::makers
