// The music of the menu and its screens.
//
//   menu        E minor pop-rock at 128 bpm: chugging power chords, an octave bass, a square
//               lead with a hook in the first half and a climb in the second.
//   connecting  A minor at 104 bpm: a pulsing arpeggio, a sonar ping every two bars, a soft
//               lead once the search is under way — waiting, not worrying.
//   reward      C major at 124 bpm: a brass fanfare tune over a marching snare.
//   card        D minor swing at 112 bpm: walking bass, brushes, pizzicato and a vibraphone
//               tune with a sly E7 turn — a magician's table.
//   lottery     F major disco at 126 bpm: four on the floor, octave bass, a glittering arp.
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
using score::line;
using score::over_each;
using score::rests;

namespace ins = instruments;

// Repeats `p` `times` times into a pattern list.
std::vector<std::string> times(const std::string& p, int n) {
  // `n` must not be negative: the cast would turn -1 into an enormous count.
  return std::vector<std::string>(static_cast<size_t>(n), p);
}

// ---------------------------------------------------------------------------------------
// Menu

const char* const kMenuPower =
    "E3 B3 E4|C3 G3 C4|G2 D3 G3|D3 A3 D4|E3 B3 E4|C3 G3 C4|G2 D3 G3|"
    "D3 A3 D4|C3 G3 C4|D3 A3 D4|E3 B3 E4|E3 B3 E4|C3 G3 C4|D3 A3 D4|"
    "G2 D3 G3|B2 F#3 B3";
// Sixteen bars in step with kMenuPower and kMenuRoots, so a bar added to one table has to be added
// to all three. The power chords hold no third; these voicings supply it. In the last bar D#, F#
// and A over the root B make a B7 that leads back to E minor.
const char* const kMenuKeys =
    "E4 G4 B4|E4 G4 C5|D4 G4 B4|D4 F#4 A4|E4 G4 B4|E4 G4 C5|D4 G4 B4|"
    "D4 F#4 A4|E4 G4 C5|D4 F#4 A4|E4 G4 B4|E4 G4 B4|E4 G4 C5|D4 F#4 A4|"
    "D4 G4 B4|D#4 F#4 A4";
// Kept apart from the key chords because their lowest note is not always the root: the C chord
// there is E4 G4 C5, while the bass needs C2.
const char* const kMenuRoots = "E2|C2|G2|D2|E2|C2|G2|D2|C2|D2|E2|E2|C2|D2|G2|B1";

// One line per bar, sixteen in all, each adding up to 16 steps (4 + 2 + 2 + 4 + 4 in the first).
// Bar 5 repeats the hook of bar 1, and the climb peaks on the D6 of bar 15.
std::vector<std::string> menu_lead() {
  return {line("B4/4 ./2 B4/2 D5/4 E5/4"),
          line("G5/6 E5/2 D5/4 C5/4"),
          line("D5/4 ./2 D5/2 G5/4 F#5/2 E5/2"),
          line("F#5/8 D5/4 A4/4"),
          line("B4/4 ./2 B4/2 D5/4 E5/4"),
          line("G5/4 A5/4 G5/2 E5/2 D5/4"),
          line("B5/6 A5/2 G5/4 F#5/4"),
          line("E5/2 F#5/2 A5/4 F#5/8"),
          line("E5/4 G5/4 C6/6 B5/2"),
          line("A5/4 F#5/4 D5/4 A5/4"),
          line("B5/8 G5/4 E5/4"),
          line("./4 E5/2 F#5/2 G5/4 A5/4"),
          line("G5/4 E5/4 C6/4 B5/4"),
          line("A5/6 G5/2 F#5/4 D5/4"),
          line("G5/4 B5/4 D6/8"),
          line("B5/4 A5/4 F#5/4 D#5/4")};
}

// Builds phrases of eight bars: a crash opens each and a fill closes it. For 16 bars, indices 0
// and 8 get the crash, 7 and 15 the fill, and the other twelve the plain beat. A count that is not
// a multiple of eight ends without a fill, and zero gives an empty list.
std::vector<std::string> rock_drums(int bars) {
  const std::string crash = "x+k . h . s+h . h . k+h . k+h . s+h . h .";
  const std::string beat = "k+h . h . s+h . h . k+h . k+h . s+h . h h?";
  const std::string fill = "k+h . h . s+h . h . s . s s? m m t t";
  std::vector<std::string> out;
  for (int i = 0; i < bars; ++i) out.push_back(i % 8 == 0 ? crash : i % 8 == 7 ? fill : beat);
  return out;
}

// Sixteen bars at 60 / 128 / 4 = 0.117 s a step make a loop of 30 s.
Song menu_song() {
  Song s;
  s.bpm = 128;
  s.kit.kick_hz = 140;
  s.kit.snare_hz = 200;
  s.kit.hat_hz = 8000;
  Track drums{"drums", {}, true, rock_drums(16)};
  drums.instrument.volume = 0.6f;
  s.tracks.push_back(drums);

  // Eight eighth-note chugs a bar, with the accent mark on the first and fifth, which are steps 0
  // and 8. Panned left against the keys on the right.
  Track power{"power chords", ins::power_chord(), false,
              over_each("0+1+2!/2 0+1+2/2 0+1+2/2 0+1+2/2 0+1+2!/2 0+1+2/2 0+1+2/2 0+1+2/2",
                        chords(kMenuPower))};
  power.instrument.pan = -0.35f;
  s.tracks.push_back(power);

  // Plays only the eighths between the beats (steps 2, 6, 10 and 14), filling in around the steady
  // chugs.
  Track keys{"keys", ins::keys(), false,
             over_each("./2 0+1+2/2 ./2 0+1+2/2 ./2 0+1+2/2 ./2 0+1+2?/2", chords(kMenuKeys))};
  keys.instrument.pan = 0.35f;
  s.tracks.push_back(keys);

  // The octave jumps on steps 4 and 12 coincide with the snare.
  Track bass{"bass", ins::drive_bass(), false,
             over_each("0/2 0/2 0'/2 0/2 0/2 0/2 0'/2 0/2", chords(kMenuRoots))};
  s.tracks.push_back(bass);

  Track lead{"lead", ins::square_lead(0.25f), false, menu_lead()};
  // Worked out from the tempo by hand: 3 x 60 / 128 / 4 = 0.352. It has to be recomputed if bpm
  // changes.
  lead.instrument.echo_seconds = 0.352f;  // three steps
  lead.instrument.echo_wet = 0.25f;
  lead.instrument.volume = 0.19f;
  s.tracks.push_back(lead);
  return s;
}

// ---------------------------------------------------------------------------------------
// Opponent search

const char* const kSearchChords =
    "A3 C4 E4|F3 A3 C4|C4 E4 G4|G3 B3 D4|A3 C4 E4|F3 A3 C4|G3 B3 D4|E3 G#3 B3|"
    "F3 A3 C4|G3 B3 D4|A3 C4 E4|E3 G#3 B3";
// Twelve roots for the twelve bars of kSearchChords. Both tables end on E, whose G# leads back to
// the A minor of bar 1.
const char* const kSearchRoots = "A1|F1|C2|G1|A1|F1|G1|E1|F1|G1|A1|E1";

// Four silent bars and eight played ones match the twelve chords. At 104 bpm the tune therefore
// enters after 4 x 4 x 60 / 104 = 9.2 s.
std::vector<std::string> search_lead() {
  return {rests(4),
          line("E5/6 D5/2 C5/4 B4/4"),
          line("C5/8 A4/8"),
          line("B4/6 C5/2 D5/4 G5/4"),
          line("G#5/8 E5/8"),
          line("A5/6 G5/2 F5/4 E5/4"),
          line("D5/6 E5/2 F5/4 D5/4"),
          line("E5/8 C5/4 A4/4"),
          line("B4/8 G#4/8")};
}

// Layers several parts over one twelve-bar plan of about 27.7 s. The arpeggio and pad read the
// same chord list and so cannot drift apart in harmony; the bass has its own roots and the sonar
// its own two-bar cycle.
Song connecting_song() {
  Song s;
  s.bpm = 104;
  s.kit.hat_hz = 8500;
  s.kit.kick_hz = 120;
  s.kit.kick_decay = 0.35f;
  Track drums{"drums", {}, true, {}};
  const std::string tick = "h . h? h . . h? . h . h? h . . h? h?";
  const std::string pulse = "k+h . h? h c? . h? . k+h . h? h c? . h? h?";
  // Two bars of hats alone, nine with the kick pulse and one with a clap fill: twelve, as many as
  // the chords.
  drums.patterns = {tick,  tick,  pulse, pulse, pulse, pulse,
                    pulse, pulse, pulse, pulse, pulse, "k+h . h? h c? . h? . k+h . c? c? c . c c"};
  drums.instrument.volume = 0.45f;
  s.tracks.push_back(drums);

  const auto arp_chords = chords(kSearchChords);
  // Sixteen single steps, so one pass of the figure fills one bar for each chord. Over A3 C4 E4 it
  // begins A3, C4, E4, A4.
  Track arp{"arp", ins::square_lead(0.3f), false,
            over_each("0 1 2 0' 2 1 0 1 2 0' 1' 0' 2 1 2 0'", arp_chords)};
  arp.instrument.env = {0.002f, 0.14f, 0.15f, 0.05f};
  // Sets the vibrato depth to zero whatever the preset brings; these notes last just one step,
  // 0.144 s.
  arp.instrument.vibrato_semitones = 0;
  arp.instrument.low_pass_hz = 2400;
  arp.instrument.volume = 0.11f;
  arp.instrument.echo_seconds = 0.433f;  // three steps
  arp.instrument.echo_wet = 0.3f;
  arp.instrument.pan = -0.3f;
  s.tracks.push_back(arp);

  // One chord held for all 16 steps of its bar, a still layer beneath the moving arpeggio.
  Track pad{"pad", ins::pad(950), false, over_each("0+1+2/16", arp_chords)};
  pad.instrument.volume = 0.07f;
  s.tracks.push_back(pad);

  Track bass{"bass", ins::drive_bass(), false,
             over_each("0/4 ./2 0/2 0/4 0'/2 0/2", chords(kSearchRoots))};
  bass.instrument.drive = 0.3f;
  bass.instrument.octave = 1;
  s.tracks.push_back(bass);

  // 1 + 31 = 32 steps, two bars, so the ping sounds six times in the twelve-bar loop. Its echo of
  // six steps is 6 x 0.144 = 0.866 s.
  Track sonar{"sonar", ins::bell(0.7f), false, {line("E6 ./31")}};
  sonar.instrument.volume = 0.06f;
  sonar.instrument.pan = 0.5f;
  sonar.instrument.echo_seconds = 0.866f;  // six steps
  sonar.instrument.echo_feedback = 0.5f;
  sonar.instrument.echo_wet = 0.5f;
  s.tracks.push_back(sonar);

  Track lead{"lead", ins::square_lead(0.5f), false, search_lead()};
  lead.instrument.low_pass_hz = 2000;
  lead.instrument.volume = 0.13f;
  lead.instrument.pan = 0.2f;
  lead.instrument.echo_seconds = 0.433f;
  lead.instrument.echo_wet = 0.2f;
  s.tracks.push_back(lead);
  return s;
}

// ---------------------------------------------------------------------------------------
// Level reward

const char* const kRewardChords =
    "C4 E4 G4|B3 D4 G4|C4 E4 A4|C4 F4 A4|C4 E4 G4|B3 D4 G4|"
    "C4 F4 A4|B3 D4 G4|C4 F4 A4|B3 D4 G4|C4 E4 G4|C4 E4 G4";
// A separate table, because index 0 of a reward chord need not be its root: the G chord is written
// B3 D4 G4. Here 0 is the root and 1 the fifth, as in G2 D3.
const char* const kRewardRoots =
    "C2 G2|G2 D3|A2 E3|F2 C3|C2 G2|G2 D3|F2 C3|G2 D3|F2 C3|G2 D3|"
    "C2 G2|C2 G2";

// Twelve bars over kRewardChords. The tune arrives on a C6 held for a whole bar, then leaves a
// short pickup figure in the last bar before the loop comes round.
std::vector<std::string> reward_tune() {
  return {line("G4/3 C5 E5/4 G5/6 E5/2"),
          line("D5/4 G5/4 B5/8"),
          line("C6/6 B5/2 A5/4 E5/4"),
          line("F5/4 A5/4 C6/8"),
          line("G5/3 E5 G5/4 C6/6 G5/2"),
          line("B5/4 A5/4 G5/4 D5/4"),
          line("A5/4 C6/4 A5/4 F5/4"),
          line("G5/4 F5/4 E5/4 D5/4"),
          line("C5/2 D5/2 F5/4 A5/4 C6/4"),
          line("B5/4 D6/4 B5/4 G5/4"),
          line("C6/16"),
          line("./4 G5/2 G5/2 C6/4 ./4")};
}

// Twelve bars at 60 / 124 / 4 = 0.121 s a step, about 23.2 s.
Song reward_song() {
  Song s;
  s.bpm = 124;
  s.kit.snare_hz = 210;
  s.kit.snare_noise = 0.6f;
  s.kit.low_tom_hz = 80;  // timpani
  s.kit.tom_decay = 0.5f;
  Track drums{"march", {}, true, {}};
  const std::string march = "k+t . s? s? s . s? s? k . s s s! . s? s?";
  // A crash bar and nine marching bars make ten. The eleventh thins out to two hits so the held C6
  // of the tune stands clear, and the twelfth is a snare roll back into the opening crash.
  drums.patterns = {"x+k+t . s? s? s . s? s? k . s s s! . s? s?",
                    march,
                    march,
                    march,
                    march,
                    march,
                    march,
                    march,
                    march,
                    march,
                    "x+k+t . . . . . . . k . . . . . . .",
                    "k . . . s . s s s s s s s! s! s! s!"};
  drums.instrument.volume = 0.5f;
  s.tracks.push_back(drums);

  // Plays root and fifth in turn: in the first bar C2, C2, G2, C2, G2.
  Track bass{"bass", ins::round_bass(), false,
             over_each("0/4 0/2 1/2 0/4 1/4", chords(kRewardRoots))};
  s.tracks.push_back(bass);

  Track strings{"strings", ins::pad(2000), false,
                over_each("0+1+2/8 0+1+2/8", chords(kRewardChords))};
  strings.instrument.env = {0.08f, 0.3f, 0.8f, 0.4f};
  strings.instrument.volume = 0.08f;
  strings.instrument.pan = -0.3f;
  s.tracks.push_back(strings);

  Track brass{"brass", ins::brass(), false, reward_tune()};
  brass.instrument.echo_seconds = 0.363f;  // three steps
  brass.instrument.echo_wet = 0.15f;
  brass.instrument.volume = 0.2f;
  s.tracks.push_back(brass);

  // Takes the chord notes one octave up, and the lowest of them two octaves up at mid-bar: for C4
  // E4 G4 the bar starts on C5 and reaches C6 on step 8.
  Track glock{"glockenspiel", ins::bell(0.6f), false,
              over_each("0'/2 1'/2 2'/2 1'/2 0''/2 2'/2 1'/2 2'/2", chords(kRewardChords))};
  glock.instrument.volume = 0.05f;
  glock.instrument.pan = 0.4f;
  s.tracks.push_back(glock);
  return s;
}

// ---------------------------------------------------------------------------------------
// Card lottery

const char* const kCardChords =
    "D3 F3 A3 C4|G2 B2 D3 F3|C3 E3 G3 B3|A2 C#3 E3 G3|D3 F3 A3 C4|"
    "G2 B2 D3 F3|C3 E3 G3 B3|A2 C#3 E3 G3|F2 A2 C3 E3|E2 G#2 B2 D3|"
    "A2 C3 E3 G3|A2 C#3 E3 G3";

// Twelve bars, one for each entry of kCardChords. Bar 10 puts G# and F over the E7, bar 11 settles
// on A minor, and the C# of bar 12 belongs to the A7 that turns back to D minor.
std::vector<std::string> card_tune() {
  return {line("A4/2 D5/2 F5/2 E5/2 D5/4 A4/4"),
          line("B4/2 D5/2 F5/4 E5/6 ./2"),
          line("E5/6 D5/2 C5/2 B4/2 G4/4"),
          line("C#5/4 E5/4 G5/8"),
          line("F5/2 E5/2 D5/2 C5/2 A4/8"),
          line("G4/2 B4/2 D5/2 F5/2 E5/8"),
          line("E5/8 G5/4 B5/4"),
          line("A5/6 G5/2 E5/4 C#5/4"),
          line("A5/4 F5/4 C5/4 E5/4"),
          line("G#5/6 F5/2 D5/4 B4/4"),
          line("C5/4 E5/4 A5/4 G5/4"),
          line("E5/4 C#5/4 A4/4 G4/4")};
}

// Twelve swung bars, about 25.7 s. The walking bass and the pizzicato both read kCardChords, so a
// changed chord reaches both, while the vibraphone tune is written out and must be adapted by
// hand.
Song card_song() {
  Song s;
  s.bpm = 112;
  s.swing = 0.22f;
  s.kit.hat_hz = 6000;
  s.kit.hat_decay = 0.07f;
  s.kit.kick_hz = 90;
  s.kit.kick_decay = 0.25f;
  s.kit.clap_decay = 0.12f;
  // A two-bar figure: the second bar adds soft claps on steps 4 and 12, so the backbeat is heard
  // in every other bar.
  Track brushes{
      "brushes",
      {},
      true,
      {"k? . . h? h . h h? k? . . h? h . h h?", "k? . . h? h+c? . h h? k? . . h? h+c? . h h?"}};
  brushes.instrument.volume = 0.34f;
  brushes.instrument.pan = 0.25f;
  s.tracks.push_back(brushes);

  const auto card_chords = chords(kCardChords);
  std::vector<std::string> walk;
  // Alternates two walking shapes so that neighbouring bars differ. Bar 0 steps through D3 F3 A3
  // C4; bar 1 goes G2 D3 F3 D3. Both shapes use index 3, so each chord needs four notes, and index
  // 0 has to be the root because no separate root table is used.
  for (size_t i = 0; i < card_chords.size(); ++i)
    walk.push_back(score::over(i % 2 == 0 ? "0/4 1/4 2/4 3/4" : "0/4 2/4 3/4 2/4", card_chords[i]));
  Track bass{"walking bass", ins::round_bass(), false, walk};
  // The chords are written in the middle register; this moves the line down into the bass, D3 to
  // D2.
  bass.instrument.octave = -1;
  bass.instrument.gate = 0.8f;
  s.tracks.push_back(bass);

  // Plucks only between the walking notes, on steps 2, 6, 10 and 14, and so leaves the beats to
  // the bass.
  Track pizz{"pizzicato", ins::pluck(1700, 0.16f), false,
             over_each("./2 1'/2 ./2 3/2 ./2 2'/2 ./2 1'?/2", card_chords)};
  pizz.instrument.volume = 0.2f;
  pizz.instrument.pan = -0.35f;
  s.tracks.push_back(pizz);

  Track vibes{"vibraphone", ins::bell(1.0f), false, card_tune()};
  vibes.instrument.env = {0.002f, 1.0f, 0.2f, 0.5f};
  vibes.instrument.vibrato_hz = 5.0f;
  vibes.instrument.vibrato_semitones = 0.04f;
  vibes.instrument.volume = 0.22f;
  // Three straight steps at 112 bpm, 3 x 0.134 s; the swing setting does not enter into this
  // figure.
  vibes.instrument.echo_seconds = 0.402f;  // three steps
  vibes.instrument.echo_wet = 0.2f;
  s.tracks.push_back(vibes);
  return s;
}

// ---------------------------------------------------------------------------------------
// Slot lottery

const char* const kLotteryChords =
    "F5 A5 C6|D5 F5 A5|D5 F5 Bb5|E5 G5 C6|F5 A5 C6|D5 F5 A5|"
    "D5 F5 Bb5|E5 G5 C6|D5 G5 Bb5|E5 G5 C6|F5 A5 C6|F5 A5 C6";
// The chords are voiced to stay close together, with Bb as D5 F5 Bb5 and C as E5 G5 C6, so the
// bass cannot take its root from index 0 and reads it here.
const char* const kLotteryRoots = "F2|D2|Bb1|C2|F2|D2|Bb1|C2|G2|C2|F2|F2";

// Twelve bars to match the chords and roots. Bar 5 brings back bar 1 before the line rises to D6,
// and the last beat is left empty ahead of the restart.
std::vector<std::string> lottery_tune() {
  return {line("A5/2 C6/2 A5/2 F5/2 G5/4 A5/4"),
          line("F5/4 D5/4 A5/8"),
          line("Bb5/2 A5/2 G5/2 F5/2 D5/4 F5/4"),
          line("E5/4 G5/4 C6/8"),
          line("A5/2 C6/2 A5/2 F5/2 G5/4 A5/4"),
          line("D6/4 C6/4 A5/8"),
          line("G5/2 A5/2 Bb5/4 D6/4 Bb5/4"),
          line("C6/8 G5/8"),
          line("Bb5/4 G5/4 D5/4 G5/4"),
          line("E5/4 G5/4 C6/4 Bb5/4"),
          line("A5/4 F5/4 C6/8"),
          line("A5/2 G5/2 F5/4 C5/4 ./4")};
}

// Twelve bars at 60 / 126 / 4 = 0.119 s a step, about 22.9 s.
Song lottery_song() {
  Song s;
  s.bpm = 126;
  s.kit.kick_hz = 130;
  s.kit.hat_hz = 8500;
  s.kit.open_hat_decay = 0.18f;
  const std::string floor = "k . h o k+c . h o k . h o k+c . h o";
  // Eleven equal bars; the fill pushed next is the twelfth. Should the chord table grow, this
  // count has to grow with it.
  Track drums{"drums", {}, true, times(floor, 11)};
  // The fill keeps the kick on steps 0, 4, 8 and 12, so the four-on-the-floor pulse never breaks
  // while the claps thicken.
  drums.patterns.push_back("k . h o k+c . h o k+c . c c k+c c c! c!");
  drums.instrument.volume = 0.55f;
  s.tracks.push_back(drums);

  // Root on each beat and its octave halfway to the next: in the first bar F2, F3, four times
  // over.
  Track bass{"octave bass", ins::drive_bass(), false,
             over_each("0/2 0'/2 0/2 0'/2 0/2 0'/2 0/2 0'/2", chords(kLotteryRoots))};
  bass.instrument.drive = 0.2f;
  bass.instrument.gate = 0.6f;
  s.tracks.push_back(bass);

  const auto lottery_chords = chords(kLotteryChords);
  // One note on each of the 16 steps. It shares its chord list with the stabs, so both change
  // harmony together.
  Track arp{"glitter arp", ins::square_lead(0.5f), false,
            over_each("0 1 2 1 0' 2 1 2 0 1 2 1 0' 2 1' 2", lottery_chords)};
  arp.instrument.env = {0.001f, 0.08f, 0.1f, 0.03f};
  arp.instrument.vibrato_semitones = 0;
  arp.instrument.volume = 0.06f;
  arp.instrument.pan = 0.4f;
  s.tracks.push_back(arp);

  // Rests on the beats and strikes between them, on steps 2, 6, 10 and 14, where the bass plays
  // its upper octave.
  Track stabs{
      "stabs", ins::keys(), false,
      over_each("./2 0,+1,+2,/2 ./2 0,+1,+2,/2 ./2 0,+1,+2,/2 ./2 0,+1,+2,/2", lottery_chords)};
  stabs.instrument.volume = 0.1f;
  stabs.instrument.pan = -0.3f;
  s.tracks.push_back(stabs);

  Track lead{"lead", ins::brass(), false, lottery_tune()};
  lead.instrument.volume = 0.17f;
  lead.instrument.echo_seconds = 0.357f;  // three steps
  lead.instrument.echo_wet = 0.2f;
  s.tracks.push_back(lead);
  return s;
}

}  // namespace

// As with the other clips below, the whole Song is assembled first and then handed to song_clip
// along with its settings, so a repeated call assembles it again.
ClipPtr menu_music() {
  return studio::song_clip("menu music", menu_song(), {0.6f, 0.45f, 0.1f, 1.0f}, 0.8f);
}

ClipPtr connecting_music() {
  return studio::song_clip("connecting music", connecting_song(), {0.8f, 0.4f, 0.2f, 1.0f}, 0.78f);
}

ClipPtr level_reward_music() {
  return studio::song_clip("level reward music", reward_song(), {0.75f, 0.4f, 0.18f, 1.0f}, 0.8f);
}

ClipPtr card_music() {
  return studio::song_clip("card music", card_song(), {0.7f, 0.5f, 0.15f, 1.0f}, 0.78f);
}

ClipPtr lottery_music() {
  return studio::song_clip("lottery music", lottery_song(), {0.6f, 0.45f, 0.12f, 1.0f}, 0.8f);
}

}  // namespace audio::makers
