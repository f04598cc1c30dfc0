// The riding sounds: the bike's engine, its leans and jumps, the hazards of the track and the
// rider's stunt shouts.
//
// The engine is a four-stroke single: a saw at the firing rate, a square at half of it (the
// lope of one cylinder firing every other turn), and a crackle of exhaust on each firing,
// driven and closed down. The engine note is that voice at 100 firings a second (about
// 12 000 rpm, near full revs); the bike plays it slower as its speed drops.
#include <engine/synth.h>

#include <algorithm>
#include <cmath>

#include "audio/clip_makers.h"
#include "audio/studio.h"

namespace audio::makers {

namespace {

using namespace eng::synth;
using studio::PitchPath;

constexpr float kEngineFiringHz = 100.0f;

// The engine at a firing rate that follows `path`.
Buffer engine_voice(const PitchPath& path, float seconds, uint32_t seed) {
  Buffer body = studio::glide(Wave::saw, path, seconds);
  PitchPath half = path;
  for (auto& p : half) p.second *= 0.5f;
  Buffer lope = studio::glide(Wave::square, half, seconds);
  // Exhaust crackle, loudest just before each firing (the top of the saw's ramp).
  Buffer crackle = band_pass(noise(seconds, seed), 1700.0f, 1.2f);
  for (size_t i = 0; i < crackle.size(); ++i) {
    const float ramp = 0.5f * (1.0f + body[i]);
    const float r2 = ramp * ramp;
    crackle[i] *= r2 * r2 * r2;
  }
  Buffer b = mix(mix(gain(std::move(body), 0.6f), lope, 0.35f), crackle, 0.9f);
  b = low_pass(drive(std::move(b), 1.4f), 1500.0f, 2);
  return high_pass(std::move(b), 45.0f);
}

// Rushing air: noise whose band sweeps from `from_hz` to `to_hz`, swelling in and out.
Buffer whoosh(float from_hz, float to_hz, float seconds, uint32_t seed) {
  Buffer b = low_pass_sweep(high_pass(noise(seconds, seed), 300.0f), from_hz, to_hz, 2);
  return fade_out(fade_in(std::move(b), seconds * 0.35f), seconds * 0.6f);
}

ClipPtr mono(const char* name, Buffer b, float level) {
  return make_clip(name, normalize(fade_out(std::move(b), 0.01f), level));
}

// One shout: a buzzing voice along `path` shaped from vowel `from` into vowel `to` (the
// change runs between `turn_from` and `turn_to` seconds), with a breath at the start.
Buffer shout(const PitchPath& path, float seconds, char from, char to, float turn_from,
             float turn_to, uint32_t seed) {
  Buffer src = studio::glide(Wave::saw, path, seconds, 5.5f, 0.35f);
  src = mix(std::move(src), noise(seconds, seed), 0.06f);
  Buffer a = vowel(src, from);
  Buffer b = vowel(std::move(src), to);
  Buffer out(a.size());
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    const float u = turn_to > turn_from
                        ? std::clamp((t - turn_from) / (turn_to - turn_from), 0.0f, 1.0f)
                        : (t >= turn_from ? 1.0f : 0.0f);
    out[i] = a[i] * (1.0f - u) + b[i] * u;
  }
  out = envelope(std::move(out), {0.03f, 0.1f, 0.85f, seconds * 0.35f}, seconds * 0.65f);
  Buffer breath = decay(band_pass(noise(0.08f, seed + 1), 1800.0f, 0.8f), 0.08f);
  return mix(std::move(out), breath, 0.25f);
}

}  // namespace

ClipPtr engine_note() {
  // Whole cycles of the half-rate lope, plus a seam folded back over the start.
  constexpr float kLoop = 1.0f;  // 50 cycles of 50 Hz
  constexpr float kSeam = 0.1f;
  Buffer b = engine_voice({{0.0f, kEngineFiringHz}}, kLoop + kSeam, 81);
  return make_clip("engine note", normalize(loop_crossfade(std::move(b), kSeam), 0.2f));
}

ClipPtr selected_bike() {
  // a blip of the throttle in the garage: idle, a rev up, back down to idle
  constexpr float kLen = 1.5f;
  const PitchPath rev = {{0.0f, 30}, {0.15f, 32}, {0.45f, 105},
                         {0.7f, 90}, {1.15f, 36}, {1.5f, 30}};
  Buffer b = engine_voice(rev, kLen, 83);
  b = fade_out(fade_in(std::move(b), 0.05f), 0.3f);
  Buffer clunk = decay(sweep(Wave::sine, 140, 70, 0.08f), 0.07f);
  return mono("selected bike", mix(std::move(b), clunk, 0.6f), 0.75f);
}

ClipPtr bike_up() {
  // the front lifts: a rising whip of air and a short rev
  Buffer air = whoosh(700.0f, 3500.0f, 0.35f, 85);
  Buffer rev = fade_out(engine_voice({{0.0f, 55}, {0.3f, 95}}, 0.35f, 86), 0.15f);
  return mono("bike up", mix(std::move(air), rev, 0.35f), 0.6f);
}

ClipPtr bike_down() {
  // the front drops: a falling whip of air and the fork taking the weight
  Buffer air = whoosh(3000.0f, 600.0f, 0.35f, 87);
  Buffer thunk = decay(sweep(Wave::sine, 110, 55, 0.2f), 0.18f);
  Buffer creak = decay(band_pass(noise(0.12f, 88), 900.0f, 6.0f), 0.1f);
  Buffer b = mix(mix(std::move(air), thunk, 0.8f, 0.12f), creak, 0.3f, 0.12f);
  return mono("bike down", std::move(b), 0.6f);
}

ClipPtr bike_in_air() {
  // wind rushing past in a jump
  constexpr float kLen = 0.9f;
  Buffer b = band_pass(noise(kLen, 89), 900.0f, 0.7f);
  b = low_pass_sweep(std::move(b), 600.0f, 2500.0f);
  b = fade_out(fade_in(std::move(b), 0.3f), 0.5f);
  return mono("bike in air", tremolo(std::move(b), 6.0f, 0.25f), 0.6f);
}

ClipPtr bike_blast() {
  // an explosion: a closing roar of noise over a deep boom, crackling as it burns out
  constexpr float kLen = 1.8f;
  auto side = [&](uint32_t seed) {
    Buffer roar = decay(low_pass_sweep(noise(kLen, seed), 5000.0f, 120.0f, 2), 1.6f);
    Buffer boom = decay(sweep(Wave::sine, 95, 28, 1.2f), 1.1f);
    std::vector<float> pops;
    for (float t = 0.15f; t < 1.3f; t += 0.05f + 0.07f * std::fabs(std::sin(t * 37.0f)))
      pops.push_back(t);
    Buffer crackle = decay(studio::bursts(pops, 0.012f, 2500.0f, 1.5f, seed + 5, kLen), 1.2f);
    return drive(layer({roar, gain(std::move(boom), 0.9f), gain(std::move(crackle), 0.5f)}), 1.2f);
  };
  Stereo s{side(91), side(93)};
  return make_clip("bike blast", studio::normalized(std::move(s), 0.85f));
}

ClipPtr wooden_box() {
  // a crate breaking: a crack, the hollow knock of planks, splinters clattering down
  constexpr float kLen = 0.7f;
  Buffer crack = decay(band_pass(noise(0.06f, 95), 1900.0f, 1.5f), 0.05f);
  Buffer knock = layer({decay(tone(Wave::sine, 240, 0.25f), 0.2f),
                        gain(decay(tone(Wave::sine, 410, 0.2f), 0.12f), 0.7f),
                        gain(decay(tone(Wave::sine, 660, 0.12f), 0.07f), 0.5f)});
  const std::vector<float> bits = {0.07f, 0.11f, 0.16f, 0.2f, 0.27f, 0.33f, 0.41f, 0.5f};
  Buffer clatter = decay(studio::bursts(bits, 0.02f, 3200.0f, 2.5f, 96, kLen), 0.5f);
  Buffer b = layer({crack, gain(std::move(knock), 0.8f), gain(std::move(clatter), 0.5f)});
  return mono("wooden box", fit(std::move(b), kLen), 0.75f);
}

ClipPtr stunt_shout(int n) {
  // 0 "hup" (never played), 1 "yeah!", 2 "woo-hoo!", 3 "hey!", 4 "whoa!", 5 "yahoo!"
  switch (n) {
    case 1:
      return mono("stunt yeah",
                  shout({{0, 210}, {0.15f, 290}, {0.6f, 200}}, 0.6f, 'e', 'a', 0.1f, 0.25f, 101),
                  0.75f);
    case 2: {
      Buffer woo = shout({{0, 250}, {0.25f, 400}}, 0.32f, 'u', 'u', 0, 0, 103);
      Buffer hoo = shout({{0, 330}, {0.2f, 470}, {0.5f, 360}}, 0.55f, 'u', 'o', 0.2f, 0.5f, 105);
      return mono("stunt woo-hoo", mix(std::move(woo), hoo, 1.0f, 0.34f), 0.75f);
    }
    case 3:
      return mono("stunt hey",
                  shout({{0, 240}, {0.12f, 330}, {0.45f, 280}}, 0.45f, 'e', 'i', 0.2f, 0.4f, 107),
                  0.75f);
    case 4:
      return mono("stunt whoa",
                  shout({{0, 300}, {0.2f, 320}, {0.7f, 190}}, 0.7f, 'o', 'a', 0.1f, 0.35f, 109),
                  0.75f);
    case 5: {
      Buffer ya = shout({{0, 220}, {0.2f, 290}}, 0.26f, 'e', 'a', 0.02f, 0.1f, 111);
      Buffer hoo = shout({{0, 380}, {0.2f, 420}, {0.55f, 300}}, 0.6f, 'u', 'o', 0.3f, 0.6f, 113);
      return mono("stunt yahoo", mix(std::move(ya), hoo, 1.0f, 0.25f), 0.75f);
    }
    default:
      return mono("stunt hup", shout({{0, 180}, {0.2f, 150}}, 0.22f, 'u', 'u', 0, 0, 99), 0.6f);
  }
}

}  // namespace audio::makers
