// The interface's sounds: buttons, the card lottery, coins and the opponent search. Short,
// rounded and a little musical (the chimes sit in the menu music's keys), never harsh: they
// play often and over the music.
#include <engine/synth.h>

#include <cmath>

#include "audio/clip_makers.h"
#include "audio/studio.h"

namespace audio::makers {

namespace {

using namespace eng::synth;

// Levels of the finished effects: taps quieter than events.
constexpr float kTapLevel = 0.55f;
constexpr float kChimeLevel = 0.6f;
constexpr float kEventLevel = 0.7f;

// A struck chime: a sine with a quieter fifth-harmonic shimmer, ringing for `ring` seconds.
Buffer chime(float hz, float ring) {
  Buffer body = decay(tone(Wave::sine, hz, ring), ring);
  Buffer shine = decay(tone(Wave::sine, hz * 3.0f, ring * 0.5f), ring * 0.3f);
  Buffer knock = decay(tone(Wave::triangle, hz * 2.0f, 0.05f), 0.04f);
  return mix(mix(std::move(body), shine, 0.18f), knock, 0.2f);
}

// A soft key tap: a short falling sine with a tick on top.
Buffer tap(float from_hz, float to_hz, float seconds, uint32_t seed) {
  Buffer body = decay(sweep(Wave::sine, from_hz, to_hz, seconds), seconds * 0.8f);
  Buffer edge = decay(sweep(Wave::triangle, from_hz * 2.0f, to_hz * 2.0f, seconds), seconds * 0.3f);
  Buffer tick = decay(high_pass(noise(0.006f, seed), 3500.0f), 0.005f);
  return mix(mix(std::move(body), edge, 0.25f), tick, 0.25f);
}

// A card's "fwip": a breath of noise whose brightness sweeps up.
Buffer flip(uint32_t seed) {
  Buffer air = high_pass_sweep(band_pass(noise(0.07f, seed), 3000.0f, 0.8f), 900.0f, 4500.0f);
  air = fade_in(decay(std::move(air), 0.07f), 0.01f);
  Buffer snap = decay(band_pass(noise(0.01f, seed + 1), 2000.0f, 2.0f), 0.008f);
  return mix(std::move(air), snap, 0.6f, 0.055f);
}

// A coin: two quick square notes, the classic pick-up, softened by a low-pass.
Buffer coin(float first_hz, float second_hz, float scale) {
  Buffer a = envelope(tone(Wave::square, first_hz, 0.07f), {0.001f, 0.03f, 0.6f, 0.01f}, 0.06f);
  Buffer b = decay(tone(Wave::square, second_hz, 0.25f * scale), 0.22f * scale);
  Buffer ring = decay(tone(Wave::sine, second_hz * 2.0f, 0.2f * scale), 0.15f * scale);
  return low_pass(mix(mix(std::move(a), b, 1.0f, 0.06f), ring, 0.3f, 0.06f), 5500.0f);
}

ClipPtr mono(const char* name, Buffer b, float level) {
  return make_clip(name, normalize(fade_out(std::move(b), 0.005f), level));
}

ClipPtr stereo(const char* name, Stereo s, float level) {
  s.left = fade_out(std::move(s.left), 0.005f);
  s.right = fade_out(std::move(s.right), 0.005f);
  return make_clip(name, studio::normalized(std::move(s), level));
}

}  // namespace

ClipPtr button_click() { return mono("button click", tap(1500, 900, 0.08f, 3), kTapLevel); }

ClipPtr back_click() { return mono("back click", tap(820, 430, 0.11f, 5), kTapLevel); }

ClipPtr home_button() {
  Buffer b = mix(chime(note_hz("G5"), 0.35f), chime(note_hz("C5"), 0.45f), 0.9f, 0.11f);
  return mono("home button", std::move(b), kChimeLevel);
}

ClipPtr next_button() {
  Buffer b = chime(note_hz("C5"), 0.3f);
  b = mix(std::move(b), chime(note_hz("E5"), 0.3f), 0.9f, 0.06f);
  b = mix(std::move(b), chime(note_hz("G5"), 0.45f), 0.9f, 0.12f);
  Buffer air = decay(high_pass_sweep(noise(0.25f, 21), 1500.0f, 6000.0f), 0.25f);
  return mono("next button", mix(std::move(b), air, 0.08f), kChimeLevel);
}

ClipPtr restart_button() {
  // a rewind: a quick rising warble, then a click into place
  Osc o;
  o.wave = Wave::square;
  o.duty = 0.3f;
  o.hz = 220;
  o.hz_end = 880;
  o.vibrato_hz = 28;
  o.vibrato_semitones = 0.8f;
  Buffer rewind = low_pass(fade_out(osc(o, 0.22f), 0.04f), 1800.0f);
  Buffer b = mix(std::move(rewind), tap(1300, 900, 0.07f, 9), 1.2f, 0.22f);
  return mono("restart button", std::move(b), kTapLevel);
}

ClipPtr resume_button() {
  Buffer b = mix(chime(note_hz("C5"), 0.22f), chime(note_hz("G5"), 0.35f), 1.0f, 0.08f);
  return mono("resume button", std::move(b), kChimeLevel);
}

ClipPtr card_spinning() {
  // a ratchet that runs fast and slows down, over the whirr of the spinning deck
  constexpr float kLen = 1.6f;
  std::vector<float> ticks;
  for (float t = 0, gap = 0.035f; t < kLen - 0.1f; t += gap, gap *= 1.06f) ticks.push_back(t);
  Buffer ratchet = studio::bursts(ticks, 0.018f, 2600.0f, 3.0f, 41, kLen);
  Buffer whirr = band_pass(noise(kLen, 43), 1200.0f, 1.5f);
  whirr = fade_out(tremolo(std::move(whirr), 14.0f, 0.6f), 0.8f);
  return stereo("card spinning", {mix(ratchet, whirr, 0.25f), mix(ratchet, whirr, 0.2f)},
                kEventLevel);
}

ClipPtr card_open() {
  // the reveal: a rising arpeggio of chimes over a sparkle of air
  const char* notes[] = {"C6", "E6", "G6", "C7"};
  Buffer b;
  for (int i = 0; i < 4; ++i)
    b = mix(std::move(b), chime(note_hz(notes[i]), 0.6f), 0.8f, i * 0.07f);
  Buffer sparkle = fade_in(decay(high_pass(noise(0.9f, 51), 6000.0f, 2), 0.8f), 0.2f);
  b = echo(mix(std::move(b), sparkle, 0.12f), 0.13f, 0.3f, 0.25f);
  Stereo s{b, fit(mix(Buffer{}, b, 1.0f, 0.012f), seconds_of(b))};
  return stereo("card open", std::move(s), kChimeLevel);
}

ClipPtr card_flip() {
  // the deck turned over: four cards in a quick riffle
  Buffer b;
  for (int i = 0; i < 4; ++i) b = mix(std::move(b), flip(60 + 3 * i), 1.0f - 0.1f * i, i * 0.085f);
  return mono("card flip", fit(std::move(b), 0.5f), kTapLevel);
}

ClipPtr tap_on_cards() {
  // a friendly call: two bright dings, the second higher
  Buffer b = mix(chime(note_hz("A5"), 0.4f), chime(note_hz("E6"), 0.5f), 1.0f, 0.16f);
  b = fade_out(fit(echo(std::move(b), 0.16f, 0.25f, 0.2f), 1.1f), 0.3f);
  return mono("tap on cards", std::move(b), kChimeLevel);
}

ClipPtr card_spin() {
  // a whoosh that rises with the deck, then a ting as it settles
  constexpr float kLen = 1.2f;
  Buffer whoosh = band_pass(noise(kLen, 71), 1500.0f, 1.0f);
  whoosh = low_pass_sweep(std::move(whoosh), 800.0f, 5000.0f);
  whoosh = fade_out(fade_in(std::move(whoosh), 0.5f), 0.5f);
  Buffer rise = decay(sweep(Wave::triangle, 300, 1200, 0.9f), 0.9f);
  Buffer b = mix(mix(std::move(whoosh), rise, 0.25f), chime(note_hz("E6"), 0.4f), 0.6f, 0.8f);
  return mono("card spin", fit(std::move(b), kLen), kEventLevel);
}

ClipPtr get_coin() {
  // a shower of coins: pick-up sounds tumbling over each other, panned about
  const float times[] = {0.0f, 0.09f, 0.16f, 0.26f, 0.33f, 0.45f, 0.55f, 0.7f};
  const char* pairs[][2] = {{"B5", "E6"}, {"A5", "D6"}, {"B5", "E6"}, {"C6", "F6"},
                            {"B5", "E6"}, {"A5", "D6"}, {"B5", "G6"}, {"E6", "B6"}};
  Stereo s{Buffer{}, Buffer{}};
  for (int i = 0; i < 8; ++i) {
    Buffer c = coin(note_hz(pairs[i][0]), note_hz(pairs[i][1]), 1.0f);
    const float side = (i % 2 == 0 ? -0.5f : 0.5f);
    studio::add_into(s, pan(c, side), 1.0f - 0.05f * i, times[i]);
  }
  return stereo("get coin", std::move(s), kEventLevel);
}

ClipPtr coin_collect() {
  return mono("coin collect", coin(note_hz("B5"), note_hz("E6"), 1.0f), kChimeLevel);
}

ClipPtr coin_count() {
  // the counter running up: four light ticks every 0.12 s, a seamless loop
  constexpr float kLen = 0.48f;
  Buffer b(samples_for(kLen), 0.0f);
  const char* notes[] = {"E6", "B6", "G6", "B6"};
  for (int i = 0; i < 4; ++i) {
    Buffer t = decay(tone(Wave::square, note_hz(notes[i]), 0.1f), 0.08f);
    b = mix(std::move(b), low_pass(std::move(t), 6000.0f), 1.0f, i * 0.12f);
  }
  return mono("coin count", fit(std::move(b), kLen), 0.45f);
}

ClipPtr player_connected() {
  // "someone's here": a bubble up and a bright ding
  Buffer bubble = decay(sweep(Wave::sine, 500, 1300, 0.09f), 0.09f);
  Buffer b = mix(std::move(bubble), chime(note_hz("G5"), 0.3f), 0.8f, 0.07f);
  b = mix(std::move(b), chime(note_hz("D6"), 0.45f), 0.8f, 0.15f);
  return mono("player connected", std::move(b), kChimeLevel);
}

}  // namespace audio::makers
