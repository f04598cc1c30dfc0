#include "audio/studio.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace audio::studio {

namespace {

using eng::synth::blep;
using eng::synth::rate;
using eng::synth::samples_for;

// Comb and all-pass lengths in samples at 44100 Hz (mutually prime, so the echoes never line
// up into a metallic ring); the right side is spread a little longer.
constexpr std::array<int, 6> kCombs = {1116, 1277, 1422, 1557, 1617, 1491};
constexpr std::array<int, 2> kAllPasses = {556, 341};
constexpr int kSpread = 23;
constexpr float kAllPassFeedback = 0.5f;
// Input level into the combs: six of them add up.
constexpr float kInput = 0.06f;

// One comb of the room: a delay line fed back through a low-pass (the damping). Adds its
// output for every sample of `in` onto `out`; the first `warm` samples only fill the line.
void comb(const float* in, size_t n, size_t warm, size_t len, float feedback, float damp,
          float* out) {
  Buffer line(len, 0.0f);
  float* d = line.data();
  size_t p = 0;
  float low = 0;
  const float keep = 1.0f - damp;
  for (size_t i = 0; i < n; ++i) {
    const float y = d[p];
    low = y * keep + low * damp;
    d[p] = in[i] * kInput + low * feedback;
    if (++p == len) p = 0;
    if (i >= warm) out[i - warm] += y;
  }
}

// One all-pass of the room, in place over `b`.
void all_pass(Buffer& b, size_t len) {
  Buffer line(len, 0.0f);
  float* d = line.data();
  size_t p = 0;
  for (float& x : b) {
    const float held = d[p];
    d[p] = x + held * kAllPassFeedback;
    x = held - x;
    if (++p == len) p = 0;
  }
}

// One side of the room over `in` (whose first `warm` samples only warm it up).
Buffer side(const Buffer& in, size_t warm, const Room& r, int spread) {
  const float feedback = std::clamp(r.size, 0.0f, 0.95f);
  const float damp = std::clamp(r.damping, 0.0f, 1.0f) * 0.9f;
  Buffer out(in.size() - warm, 0.0f);
  for (int c : kCombs)
    comb(in.data(), in.size(), warm, static_cast<size_t>(c + spread), feedback, damp, out.data());
  for (int a : kAllPasses) all_pass(out, static_cast<size_t>(a + spread));
  return out;
}

// Adds the room over `s` onto `s`; the `warm_*` samples ring into its start first.
void ring(Stereo& s, const Buffer& warm_l, const Buffer& warm_r, const Room& r) {
  const size_t warm = warm_l.size();
  const size_t n = std::max(s.left.size(), s.right.size());
  s.left.resize(n, 0.0f);
  s.right.resize(n, 0.0f);
  Buffer in(warm + n);
  for (size_t i = 0; i < warm; ++i) in[i] = 0.5f * (warm_l[i] + warm_r[i]);
  for (size_t i = 0; i < n; ++i) in[warm + i] = 0.5f * (s.left[i] + s.right[i]);
  const Buffer yl = side(in, warm, r, 0), yr = side(in, warm, r, kSpread);
  const float wet = std::max(r.wet, 0.0f);
  const float w = std::clamp(r.width, 0.0f, 1.0f);
  // Width blends the two sides toward their middle.
  const float same = wet * 0.5f * (1.0f - w), own = wet * 0.5f * (1.0f + w);
  for (size_t i = 0; i < n; ++i) {
    s.left[i] += own * yl[i] + same * yr[i];
    s.right[i] += own * yr[i] + same * yl[i];
  }
}

Buffer tail_of(const Buffer& b, size_t n) {
  n = std::min(n, b.size());
  return Buffer(b.end() - static_cast<std::ptrdiff_t>(n), b.end());
}

}  // namespace

Stereo room_loop(const Stereo& loop, const Room& r) {
  // Two seconds of the loop's end ring into its start, as they would on the lap before.
  const size_t warm = samples_for(2.0f);
  Stereo out = loop;
  ring(out, tail_of(loop.left, warm), tail_of(loop.right, warm), r);
  return out;
}

Stereo room_one_shot(const Stereo& sound, const Room& r, float tail_seconds) {
  Stereo out = sound;
  const size_t n = std::max(sound.left.size(), sound.right.size()) + samples_for(tail_seconds);
  out.left.resize(n, 0.0f);
  out.right.resize(n, 0.0f);
  ring(out, {}, {}, r);
  return out;
}

void add_into(Stereo& a, const Stereo& b, float g, float at_seconds) {
  a.left = eng::synth::mix(std::move(a.left), b.left, g, at_seconds);
  a.right = eng::synth::mix(std::move(a.right), b.right, g, at_seconds);
  const size_t n = std::max(a.left.size(), a.right.size());
  a.left.resize(n, 0.0f);
  a.right.resize(n, 0.0f);
}

Stereo both(const Buffer& mono) { return Stereo{mono, mono}; }

Stereo normalized(Stereo s, float target) {
  const float p = std::max(eng::synth::peak(s.left), eng::synth::peak(s.right));
  if (p <= 0) return s;
  const float g = target * (1.0f - 1e-6f) / p;
  s.left = eng::synth::gain(std::move(s.left), g);
  s.right = eng::synth::gain(std::move(s.right), g);
  return s;
}

Stereo fitted(Stereo s, float seconds) {
  s.left = eng::synth::fit(std::move(s.left), seconds);
  s.right = eng::synth::fit(std::move(s.right), seconds);
  return s;
}

float pitch_at(const PitchPath& path, float t) {
  if (path.empty()) return 0.0f;
  if (t <= path.front().first) return path.front().second;
  for (size_t i = 1; i < path.size(); ++i) {
    const auto [t1, f1] = path[i];
    if (t > t1) continue;
    const auto [t0, f0] = path[i - 1];
    const float u = t1 > t0 ? (t - t0) / (t1 - t0) : 1.0f;
    return f0 * std::pow(f1 / f0, u);
  }
  return path.back().second;
}

Buffer glide(eng::synth::Wave wave, const PitchPath& path, float seconds, float vibrato_hz,
             float vibrato_semitones) {
  using eng::synth::Wave;
  Buffer b(samples_for(seconds));
  double phase = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    float hz = pitch_at(path, t);
    if (vibrato_semitones != 0)
      hz *= std::exp2(vibrato_semitones * std::sin(6.2831853f * vibrato_hz * t) / 12.0f);
    const float dt = hz / rate;
    const float p = static_cast<float>(phase);
    float v;
    switch (wave) {
      case Wave::saw:
        // The wrap of the ramp is rounded over a sample each side so it does not alias.
        v = 2.0f * p - 1.0f - blep(p, dt);
        break;
      case Wave::square:
        v = p < 0.5f ? 1.0f : -1.0f;
        break;
      case Wave::triangle:
        v = p < 0.25f ? 4.0f * p : p < 0.75f ? 2.0f - 4.0f * p : 4.0f * p - 4.0f;
        break;
      default:
        v = std::sin(6.2831853f * p);
        break;
    }
    b[i] = v;
    phase += dt;
    if (phase >= 1.0) phase -= 1.0;
  }
  return b;
}

Buffer bursts(const std::vector<float>& times, float length, float center_hz, float q,
              uint32_t seed, float seconds) {
  Buffer out(samples_for(seconds), 0.0f);
  uint32_t n = 0;
  for (float t : times) {
    Buffer one = eng::synth::decay(
        eng::synth::band_pass(eng::synth::noise(length, seed + 97 * ++n), center_hz, q), length);
    out = eng::synth::mix(std::move(out), one, 1.0f, t);
  }
  return eng::synth::fit(std::move(out), seconds);
}

std::shared_ptr<eng::AudioClip> song_clip(std::string name, const eng::synth::Song& song,
                                          const Room& room, float level) {
  auto render = [song, room, level] {
    Stereo mixed = eng::synth::render_song(song);
    const size_t warm = samples_for(2.0f);
    ring(mixed, tail_of(mixed.left, warm), tail_of(mixed.right, warm), room);
    const float p = std::max(eng::synth::peak(mixed.left), eng::synth::peak(mixed.right));
    const float target = std::min(level, eng::synth::max_peak) * (1.0f - 1e-6f);
    const float g = p > 0 ? target / p : 1.0f;
    const size_t n = mixed.left.size();
    std::vector<float> interleaved(2 * n);
    for (size_t i = 0; i < n; ++i) {
      interleaved[2 * i] = g * mixed.left[i];
      interleaved[2 * i + 1] = g * mixed.right[i];
    }
    return interleaved;
  };
  if (!song.loop) return std::make_shared<eng::AudioClip>(std::move(name), 2, render());
  // A loop is exactly as long as its steps, so it can wait until something reads it.
  const auto frames = static_cast<size_t>(
      std::llround(eng::synth::song_steps(song) * eng::synth::step_seconds(song) *
                   eng::AudioClip::default_rate));
  return std::make_shared<eng::AudioClip>(std::move(name), 2, frames, std::move(render));
}

}  // namespace audio::studio
