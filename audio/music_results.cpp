// The results screen's music. The music channel loops, so each clip is a sting that runs
// into a short groove of its own: the sting comes round again after the groove.
//
//   win   C major at 112 bpm: a two-bar brass fanfare with a crash and a snare roll, then
//         eight bars of a bright, easy groove with a bell tune (about 21 s in all).
//   fail  C minor at 84 bpm: a falling four-note phrase on a wavering horn, a held chord,
//         then eight bars of a soft, hopeful groove — "try again", not a punishment.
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
// Win

const char* const kWinGroove =
    "C4 E4 G4|A3 C4 E4|F3 A3 C4|G3 B3 D4|C4 E4 G4|A3 C4 E4|"
    "F3 A3 C4|G3 B3 D4";
// Runs bar for bar with kWinGroove. Each entry holds a root and its fifth, which the bass pattern
// names 0 and 1: in the second bar "0/3 0/3 1/2" plays A1, A1, E2.
const char* const kWinRoots = "C2 G2|A1 E2|F2 C3|G2 D3|C2 G2|A1 E2|F2 C3|G2 D3";

// Ten bars of sixteen steps: two of fanfare, eight of groove. Each track fills all ten, with rests
// where it is silent, so that the parts stay aligned. A step lasts 60 / 112 / 4 = 0.134 s, and 160
// of them give the 21 s.
Song win_song() {
  Song s;
  s.bpm = 112;
  s.kit.snare_hz = 210;
  s.kit.low_tom_hz = 85;
  s.kit.tom_decay = 0.45f;
  Track drums{"drums", {}, true, {}};
  const std::string groove = "k+h . h . s+h . h k? k+h . h . s+h . h h?";
  // One bar of hits, one of snare roll, seven of groove and a closing fill make ten. The opening
  // hits fall on steps 0, 6 and 8, together with the fanfare's first C5, its E5 and its long G5.
  // The crash on step 12 of the second bar lands just as the held C6 ends.
  drums.patterns = join(
      {{"x+k+t . . . . . k+t . x+k+t . . . . . . .", "s? s? s? s? s s s s s! s! s! s! x+k+t . . ."},
       std::vector<std::string>(7, groove),
       {"k+h . h . s+h . h k? k+h . s s s m t t"}});
  drums.instrument.volume = 0.5f;
  s.tracks.push_back(drums);

  Track fanfare{"fanfare",
                ins::brass(),
                false,
                {line("C5/2 C5 C5 C5/2 E5/2 G5/4 E5/2 G5/2"), line("C6/12 ./4"), rests(8)}};
  fanfare.instrument.volume = 0.24f;
  s.tracks.push_back(fanfare);
  Track fanfare_low{"fanfare chords",
                    ins::brass(),
                    false,
                    {line("C4+G4/2 C4+G4 C4+G4 C4+G4/2 C4+G4/2 E4+C5/4 E4+C5/2 E4+B4/2"),
                     line("E4+G4+C5/12 ./4"), rests(8)}};
  fanfare_low.instrument.volume = 0.12f;
  fanfare_low.instrument.pan = -0.3f;
  s.tracks.push_back(fanfare_low);

  const auto groove_chords = chords(kWinGroove);
  Track keys{
      "keys", ins::keys(), false,
      join({{rests(2)}, over_each("0+1+2/3 0+1+2/3 0+1+2/2 ./2 0+1+2/2 0+1+2/4", groove_chords)})};
  keys.instrument.pan = 0.3f;
  s.tracks.push_back(keys);

  // The bass plays under the fanfare too, so two written bars stand where the keys have rests(2).
  Track bass{"bass", ins::round_bass(), false,
             join({{line("C2/2 C2 C2 C2/2 C2/2 C2/4 ./4"), line("C2/12 ./4")},
                   over_each("0/3 0/3 1/2 0/4 1/2 0'/2", chords(kWinRoots))})};
  s.tracks.push_back(bass);

  Track bells{
      "bells",
      ins::bell(0.8f),
      false,
      {rests(2), line("E5/4 G5/4 C6/6 B5/2"), line("A5/4 E5/4 C5/8"), line("F5/4 A5/4 C6/4 A5/4"),
       line("G5/6 F5/2 D5/8"), line("E5/2 G5/2 C6/4 D6/4 E6/4"), line("C6/4 A5/4 E5/8"),
       line("F5/4 E5/4 D5/4 C5/4"), line("D5/8 G5/8")}};
  bells.instrument.volume = 0.16f;
  // The delay is in seconds and does not follow bpm: 3 x 0.134 = 0.402. A change of tempo needs a
  // new value here to keep the echo on the steps.
  bells.instrument.echo_seconds = 0.402f;  // three steps
  bells.instrument.echo_wet = 0.25f;
  bells.instrument.pan = -0.15f;
  s.tracks.push_back(bells);
  return s;
}

// ---------------------------------------------------------------------------------------
// Fail

const char* const kFailGroove =
    "C3 Eb3 G3 Bb3|Ab2 C3 Eb3 G3|Eb3 G3 Bb3 D4|Bb2 D3 F3 Ab3|"
    "C3 Eb3 G3 Bb3|Ab2 C3 Eb3 G3|Eb3 G3 Bb3 D4|G2 B2 D3 F3";
// One root per bar and no fifth, so the bass pattern uses only 0 and its octave 0'. The closing G
// chord, with its B natural, pulls back to C minor where the loop restarts.
const char* const kFailRoots = "C2|Ab1|Eb2|Bb1|C2|Ab1|Eb2|G1";

Song fail_song() {
  Song s;
  s.bpm = 84;
  s.kit.kick_hz = 95;
  s.kit.kick_decay = 0.3f;
  s.kit.hat_hz = 7000;
  s.kit.snare_decay = 0.15f;
  s.kit.snare_noise = 0.8f;
  Track drums{"drums", {}, true, {}};
  const std::string lazy = "k . h? . s? . h? k? . k h? . s? . h? .";
  drums.patterns = join({{rests(2)}, std::vector<std::string>(8, lazy)});
  drums.instrument.volume = 0.4f;
  s.tracks.push_back(drums);

  // Three notes of 3 steps and one of 7 fill the first bar; the second is silent here while the
  // held chord rings on.
  Track horn{"horn", ins::brass(), false, {line("Bb4/3 A4/3 Ab4/3 G4/7"), line("./16"), rests(8)}};
  horn.instrument.vibrato_hz = 5.0f;
  horn.instrument.vibrato_semitones = 0.25f;
  horn.instrument.low_pass_hz = 1600.0f;
  horn.instrument.slide_semitones = 0.5f;
  horn.instrument.slide_seconds = 0.08f;
  horn.instrument.volume = 0.22f;
  s.tracks.push_back(horn);

  // This single line spans two bars: 9 + 23 = 32 steps. The nine silent steps equal the horn's
  // first three notes, so the chord enters exactly with its last note, G4.
  Track held{"held chord", ins::pad(900), false, {line("./9 C3+Eb3+G3/23"), rests(8)}};
  held.instrument.env = {0.4f, 0.8f, 0.6f, 1.5f};
  held.instrument.volume = 0.1f;
  s.tracks.push_back(held);

  const auto groove_chords = chords(kFailGroove);
  Track keys{"keys", ins::keys(), false,
             join({{rests(2)}, over_each("0+1+2+3/6 0+1+2+3?/4 ./2 0+1+2+3?/4", groove_chords)})};
  keys.instrument.low_pass_hz = 1800.0f;
  keys.instrument.volume = 0.09f;
  s.tracks.push_back(keys);

  Track bass{"bass", ins::round_bass(), false,
             join({{rests(2)}, over_each("0/6 0/2 ./4 0'/2 0/2", chords(kFailRoots))})};
  s.tracks.push_back(bass);

  Track tune{"tune",
             ins::bell(0.8f),
             false,
             {rests(2), line("G4/4 C5/4 Eb5/6 D5/2"), line("C5/8 Eb4/8"),
              line("G4/4 Bb4/4 D5/6 C5/2"), line("Bb4/8 F4/8"), line("G4/4 C5/4 Eb5/4 G5/4"),
              line("F5/6 Eb5/2 C5/8"), line("Bb4/4 D5/4 G5/6 F5/2"), line("D5/8 B4/8")}};
  tune.instrument.volume = 0.15f;
  tune.instrument.echo_seconds = 0.536f;  // three steps
  tune.instrument.echo_wet = 0.25f;
  tune.instrument.pan = 0.2f;
  s.tracks.push_back(tune);
  return s;
}

}  // namespace

// The score is built anew on each call, before song_clip is entered; nothing here keeps it.
ClipPtr win_music() {
  return studio::song_clip("win music", win_song(), {0.75f, 0.4f, 0.18f, 1.0f}, 0.8f);
}

ClipPtr fail_music() {
  return studio::song_clip("fail music", fail_song(), {0.8f, 0.45f, 0.22f, 1.0f}, 0.75f);
}

}  // namespace audio::makers
