#pragma once
// The synth: every sound of the game is built in code from these parts, so the game ships no
// sound files. All functions are pure (same arguments, same samples; noise takes a seed) and
// work on mono float buffers at 44100 Hz; the last step turns a buffer into an AudioClip.
//
// The parts, from small to large:
//   pitch     note_hz("C#4"), midi_hz(61), transpose(hz, semitones)
//   sources   osc(Osc) — sine, square (pulse width), saw, triangle, noise, with a pitch sweep
//             and vibrato; shortcuts tone(), sweep(), noise(), silence()
//   shape     envelope(buffer, Adsr, gate), decay(), fade_in(), fade_out(), tremolo()
//   filters   one-pole low_pass()/high_pass() (cascade with `poles`), their cutoff sweeps,
//             resonant band_pass()/resonant_low_pass(), vowel() formants for shouts
//   colour    gain(), drive() saturation, crush() bit depth, echo(), reverse(), speed()
//   combine   mix() one buffer onto another at a time, layer(), concat(), repeat(), fit(),
//             loop_crossfade() for seamless loops, pan() to stereo
//   levels    peak(), normalize(), limit() — every clip made here peaks at or below max_peak
//   drums     drum(Drum, DrumKit): kick, snare, hats, clap, toms, crash from noise and sweeps
//   music     a step sequencer: Song (tempo, swing) of Tracks (patterns of notes written as
//             text, played by an Instrument, or drum hits), rendered to a seamless loop or a
//             one-shot sting
//
// Examples (the game's own clips are composed the same way):
//
//   // a button click: a 3 ms noise tick over a falling square blip
//   Buffer click = mix(envelope(sweep(Wave::square, 1800, 900, 0.04f), {0.001f, 0.03f, 0, 0},
//                               0.04f),
//                      decay(high_pass(noise(0.01f, 3), 3000), 0.01f), 0.5f);
//   auto clip = make_clip("click", click);
//
//   // a blast: noise through a closing low-pass over a sine boom
//   Buffer blast = layer({decay(low_pass_sweep(noise(1.2f, 9), 4000, 150, 2), 1.1f),
//                         decay(sweep(Wave::sine, 110, 35, 1.0f), 0.9f)});
//
//   // an engine hum that loops without a seam (whole cycles of 55 Hz)
//   float len = whole_cycles(55, 1.0f);
//   Buffer hum = low_pass(drive(layer({tone(Wave::saw, 55, len, 0.6f),
//                                      tone(Wave::square, 110, len, 0.3f)}), 0.5f), 900);
//
//   // a music loop
//   Song s;
//   s.bpm = 128;
//   s.tracks.push_back({"drums", {}, true, {"k . h . s . h . k k h . s . h h"}});
//   Instrument bass;
//   bass.wave = Wave::saw;
//   bass.low_pass_hz = 700;
//   s.tracks.push_back({"bass", bass, false, {"C2 - . C2 . . Eb2 . F2 - . F2 . . G2 Bb2"}});
//   auto music = make_song("menu music", s);
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio.h"

namespace eng::synth {

/// Samples per second of every buffer.
inline constexpr int rate = AudioClip::default_rate;
/// The loudest sample a finished clip may hold (about -1 dB), leaving headroom for the mix.
inline constexpr float max_peak = 0.89f;

/// Mono samples at `rate`, nominally -1..1.
using Buffer = std::vector<float>;
/// Two channels of equal length.
struct Stereo {
  Buffer left, right;
};

/// Samples in `seconds` (rounded, never negative).
size_t samples_for(float seconds);
/// Length of a buffer in seconds.
float seconds_of(const Buffer& b);

// ------------------------------------------------------------------------------------------
// Pitch

/// Frequency in Hz of a MIDI note number (69 = A4 = 440 Hz; fractions are allowed).
float midi_hz(float midi_note);
/// Frequency in Hz of a note name: letter A–G (either case), optional '#' (sharp) or 'b'
/// (flat), octave number (4 holds middle C and A 440; may be negative): "A4" = 440,
/// "C4" = 261.63, "F#2", "Bb3". A plain number is a MIDI note ("60"). 0 when not a note.
float note_hz(std::string_view note);
/// `hz` moved by `semitones` (12 = an octave up, -12 = down, fractions allowed).
float transpose(float hz, float semitones);
/// The length nearest to `seconds` that holds a whole number of cycles of `hz` (at least
/// one), so a steady tone of that pitch loops without a click.
float whole_cycles(float hz, float seconds);

// ------------------------------------------------------------------------------------------
// Oscillators

enum class Wave {
  sine,      ///< pure, soft
  square,    ///< hollow, retro; the pulse width is Osc::duty
  saw,       ///< bright, buzzy (engines, basses, leads)
  triangle,  ///< soft but brighter than a sine (flutes, soft bass)
  noise,     ///< white noise (hats, snares, blasts, wind); the pitch fields are ignored
};

/// One oscillator. Band-limited edges keep square and saw clean at high pitches.
struct Osc {
  Wave wave = Wave::sine;
  float hz = 440.0f;               ///< start frequency
  float hz_end = 0.0f;             ///< frequency the sweep ends at; 0: no sweep
  float sweep_seconds = 0.0f;      ///< the sweep takes this long, then holds hz_end; 0: all of it
  bool linear_sweep = false;       ///< sweep evenly in Hz; default evenly in pitch (exponential)
  float duty = 0.5f;               ///< square: fraction of each cycle that is high (0.5 square,
                                   ///< 0.125 thin and nasal)
  float vibrato_hz = 0.0f;         ///< vibrato rate (5–7 Hz sounds sung)
  float vibrato_semitones = 0.0f;  ///< vibrato depth either way
  float amp = 1.0f;                ///< peak amplitude
  float phase = 0.0f;              ///< start phase in cycles (0..1)
  uint32_t seed = 1;               ///< noise: the same seed gives the same noise
};

/// `seconds` of the oscillator.
Buffer osc(const Osc& o, float seconds);
/// The oscillator × `g` added onto `b` over its length: mix(b, osc(o, seconds_of(b)), g)
/// sample for sample, without a second buffer (a long note).
void add_osc(Buffer& b, const Osc& o, float g);
/// A steady tone.
Buffer tone(Wave w, float hz, float seconds, float amp = 1.0f);
/// A tone gliding from `from_hz` to `to_hz` over its whole length (evenly in pitch).
Buffer sweep(Wave w, float from_hz, float to_hz, float seconds, float amp = 1.0f);
/// White noise, repeatable by seed.
Buffer noise(float seconds, uint32_t seed = 1, float amp = 1.0f);
/// Zeros.
Buffer silence(float seconds);

// ------------------------------------------------------------------------------------------
// Envelopes and amplitude shapes

/// Attack-decay-sustain-release, in seconds (sustain is a level 0..1). The attack rises
/// linearly; decay and release fall on a curve that sounds natural.
struct Adsr {
  float attack = 0.005f;
  float decay = 0.1f;
  float sustain = 0.7f;
  float release = 0.1f;
};

/// Multiplies `b` by the envelope of a note held for `gate` seconds: attack, decay, sustain
/// until the gate, then release; zero after gate + release. The length stays the same
/// (make the source gate + release long to hear the whole release).
Buffer envelope(Buffer b, const Adsr& env, float gate);
/// Exponential fade that reaches -60 dB after `seconds` (percussive tails).
Buffer decay(Buffer b, float seconds);
/// Linear fade from silence over the first `seconds`.
Buffer fade_in(Buffer b, float seconds);
/// Linear fade to silence over the last `seconds`.
Buffer fade_out(Buffer b, float seconds);
/// Amplitude wobble: `depth` 0..1 at `hz` (depth 1 dips to silence).
Buffer tremolo(Buffer b, float hz, float depth);

// ------------------------------------------------------------------------------------------
// Filters

/// One-pole low-pass (-6 dB per octave per pole above `cutoff_hz`): darker, duller.
Buffer low_pass(Buffer b, float cutoff_hz, int poles = 1);
/// One-pole high-pass (-6 dB per octave per pole below `cutoff_hz`): thinner, brighter.
Buffer high_pass(Buffer b, float cutoff_hz, int poles = 1);
/// Low-pass whose cutoff glides from `from_hz` to `to_hz` over the buffer (evenly in
/// pitch): a closing filter makes blasts and swooshes.
Buffer low_pass_sweep(Buffer b, float from_hz, float to_hz, int poles = 1);
/// High-pass with a gliding cutoff (a rising whoosh from noise).
Buffer high_pass_sweep(Buffer b, float from_hz, float to_hz, int poles = 1);
/// Resonant band-pass around `center_hz`; `q` 0.5 (wide) .. 20 (a ringing whistle). Gain 1
/// at the centre.
Buffer band_pass(Buffer b, float center_hz, float q = 2.0f);
/// Resonant low-pass: `q` above 0.7 adds a peak at the cutoff (squelchy basses).
Buffer resonant_low_pass(Buffer b, float cutoff_hz, float q = 0.7f);
/// Shapes a buzzy source (saw, square) into a vowel: 'a', 'e', 'i', 'o' or 'u' (any other
/// letter is 'a'). Saw + vibrato + a pitch fall through vowel('a') is a shout.
Buffer vowel(Buffer b, char v);

// ------------------------------------------------------------------------------------------
// Colour

/// Multiplies every sample by `g`.
Buffer gain(Buffer b, float g);
/// Soft saturation: 0 leaves the sound, 1 is warm, 5 is fuzz. Keeps the peak level.
Buffer drive(Buffer b, float amount);
/// Reduces to `bits` of resolution (2..16): the gritty sound of old consoles.
Buffer crush(Buffer b, int bits);
/// Repeats of the sound `delay_seconds` apart, each `feedback` (0..0.95) times the last,
/// added at `wet` (0..1). The buffer grows by the echo tail.
Buffer echo(Buffer b, float delay_seconds, float feedback, float wet);
/// The echo on a loop: repeats that run past its end come in again at its start, as on the
/// lap before, and it keeps its length (the sequencer's echo on a looping song's track).
Buffer echo_loop(Buffer loop, float delay_seconds, float feedback, float wet);
/// Backwards.
Buffer reverse(Buffer b);
/// Plays faster (`factor` > 1: higher and shorter) or slower, like a tape; linear resampling.
Buffer speed(const Buffer& b, float factor);

// ------------------------------------------------------------------------------------------
// Combining

/// Adds `b` × `b_gain` onto `a`, starting `at_seconds` into `a`; `a` grows when needed.
Buffer mix(Buffer a, const Buffer& b, float b_gain = 1.0f, float at_seconds = 0.0f);
/// Sum of all parts, aligned at their starts; as long as the longest.
Buffer layer(std::initializer_list<Buffer> parts);
/// The parts one after another.
Buffer concat(std::initializer_list<Buffer> parts);
/// `b` played `times` times in a row.
Buffer repeat(const Buffer& b, int times);
/// Cut or padded with silence to exactly `seconds`.
Buffer fit(Buffer b, float seconds);
/// Makes a seamless loop: the last `seconds` are faded into the start and removed, so the
/// end runs straight into the beginning (for noisy or swept loops).
Buffer loop_crossfade(Buffer b, float seconds);
/// Places a mono sound in stereo: `pan` -1 left .. 0 centre (full in both) .. 1 right.
Stereo pan(const Buffer& b, float pan);

// ------------------------------------------------------------------------------------------
// Levels

/// The largest absolute sample (0 for silence).
float peak(const Buffer& b);
/// Scales so the peak is exactly `target` (silence stays silence).
Buffer normalize(Buffer b, float target = max_peak);
/// Scales down only when the peak is above `ceiling`.
Buffer limit(Buffer b, float ceiling = max_peak);

// ------------------------------------------------------------------------------------------
// Clips

/// A mono clip. Levels are kept as designed, but the clip is scaled down when it peaks above
/// `ceiling` (which itself is at most max_peak).
std::shared_ptr<AudioClip> make_clip(std::string name, Buffer mono, float ceiling = max_peak);
/// A stereo clip (the shorter channel is padded), limited the same way.
std::shared_ptr<AudioClip> make_clip(std::string name, Stereo stereo, float ceiling = max_peak);

// ------------------------------------------------------------------------------------------
// Drums

enum class Drum {
  kick,        ///< pattern letter k: a sine thump falling in pitch
  snare,       ///< s: a tone knock and a bright noise burst
  closed_hat,  ///< h: a short tick of high noise
  open_hat,    ///< o: a longer hiss of high noise
  clap,        ///< c: three quick noise bursts and a tail
  low_tom,     ///< t: a low falling sine
  high_tom,    ///< m: a higher falling sine
  crash,       ///< x: a long bright wash
};

/// The sound of each drum. Every hit is normalized to `volume`.
struct DrumKit {
  float kick_hz = 150.0f;     ///< kick pitch at the hit
  float kick_end_hz = 45.0f;  ///< kick pitch it falls to
  float kick_decay = 0.4f;    ///< seconds to silence
  float snare_hz = 185.0f;    ///< pitch of the snare's body
  float snare_decay = 0.2f;
  float snare_noise = 0.7f;  ///< share of noise against body (0..1)
  float hat_hz = 7000.0f;    ///< the hats' high-pass cutoff (higher is thinner)
  float hat_decay = 0.05f;
  float open_hat_decay = 0.35f;
  float clap_decay = 0.22f;
  float low_tom_hz = 100.0f;
  float high_tom_hz = 170.0f;
  float tom_decay = 0.35f;
  float crash_decay = 1.5f;
  float volume = 0.8f;  ///< peak of a normal hit
  uint32_t seed = 7;    ///< noise seed (a different seed, a slightly different kit)
};

/// One hit of a drum.
Buffer drum(Drum d, const DrumKit& kit = {});

// ------------------------------------------------------------------------------------------
// Sequencer

/// How a melodic track sounds.
struct Instrument {
  Wave wave = Wave::square;
  float duty = 0.5f;  ///< square pulse width
  Adsr env{0.005f, 0.1f, 0.7f, 0.1f};
  float volume = 0.3f;           ///< peak of a normal note (tracks add up; keep it modest)
  float gate = 1.0f;             ///< share of a note's steps held before release (0.5 =
                                 ///< staccato)
  int octave = 0;                ///< shifts every note by whole octaves
  float detune_cents = 0.0f;     ///< > 0: a second oscillator this much sharper (fatter)
  float sub = 0.0f;              ///< level 0..1 of a sine an octave below (bass weight)
  float slide_semitones = 0.0f;  ///< each note starts this far off and glides in
  float slide_seconds = 0.05f;
  float vibrato_hz = 0.0f;
  float vibrato_semitones = 0.0f;
  float low_pass_hz = 0.0f;   ///< 0: open
  float high_pass_hz = 0.0f;  ///< 0: open
  float drive = 0.0f;         ///< saturation, see drive()
  float pan = 0.0f;           ///< -1 left .. 1 right
  float echo_seconds = 0.0f;  ///< 0: no echo (try 3 steps of the song)
  float echo_feedback = 0.35f;
  float echo_wet = 0.3f;
};

/// One line of the song. A pattern is text, one token per step, separated by spaces:
///   C4  Eb3  F#5  60   a note (see note_hz)      C4+E4+G4   a chord
///   .                  a rest                     -          hold the previous step's notes
///   |                  ignored (bar lines, for reading)
///   suffix !           accent (louder)            suffix ?   ghost note (softer)
/// On a drum track the notes are drum letters (k s h o c t m x, see Drum), also combined
/// with + ("k+h") and accented ("s!").
/// Patterns play in order; a track shorter than the song starts over, so a one-bar drum
/// pattern repeats under an eight-bar melody. An unknown token is a rest (one warning line).
struct Track {
  std::string name;                   ///< named in warnings
  Instrument instrument;              ///< melodic tracks; drum tracks use its volume, pan,
                                      ///< filters, drive and echo
  bool drums = false;                 ///< tokens are drum letters played by Song::kit
  std::vector<std::string> patterns;  ///< played in order
};

struct Song {
  float bpm = 120.0f;      ///< beats per minute
  int steps_per_beat = 4;  ///< 4: each step is a sixteenth note
  float swing = 0.0f;      ///< 0..0.5: every second step comes this share of a step late
  int repeats = 1;         ///< plays the whole song this many times in the clip
  bool loop = true;        ///< true: tails wrap to the start (a seamless loop exactly
                           ///< song_length long); false: a one-shot (stings) whose tails ring on
  DrumKit kit;
  std::vector<Track> tracks;
  float peak = 0.85f;  ///< the finished mix is normalized to this (at most max_peak)
};

/// Seconds per step.
double step_seconds(const Song& s);
/// Steps in the song: the longest track × repeats.
int song_steps(const Song& s);
/// The loop length in seconds (song_steps × step_seconds).
double song_length(const Song& s);
/// One note of an instrument held for `hold` seconds (plus its release), at `velocity`
/// (1 normal). For stings and effects built from the tracks' instruments.
Buffer note(const Instrument& ins, float hz, float hold, float velocity = 1.0f);
/// Renders the song in stereo.
Stereo render_song(const Song& s);
/// Renders the song to a stereo clip. A looping song is exactly song_length() long.
std::shared_ptr<AudioClip> make_song(std::string name, const Song& s);

/// Polynomial band-limited step: the correction that smooths a jump at phase 0 of a cycle
/// advancing `dt` per sample (subtract it from a saw, add it at a square's edges), which keeps
/// the edges from aliasing into harsh whistles.
inline float blep(float t, float dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0f;
  }
  if (t > 1.0f - dt) {
    t = (t - 1.0f) / dt;
    return t * t + t + t + 1.0f;
  }
  return 0.0f;
}

}  // namespace eng::synth
