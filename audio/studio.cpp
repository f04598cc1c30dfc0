#include "audio/studio.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>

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

// One side of the room, a sample at a time: six combs (delay lines fed back through a
// low-pass, the damping) summed, then two all-passes. Only the delay lines are held, so a
// song of megabytes rings through a few kilobytes.
class RoomSide {
 public:
  RoomSide(const Room& r, int spread)
      : feedback_(std::clamp(r.size, 0.0f, 0.95f)),
        damp_(std::clamp(r.damping, 0.0f, 1.0f) * 0.9f),
        keep_(1.0f - damp_) {
    for (size_t k = 0; k < kCombs.size(); ++k) combs_[k].line.assign(kCombs[k] + spread, 0.0f);
    for (size_t k = 0; k < kAllPasses.size(); ++k)
      passes_[k].line.assign(kAllPasses[k] + spread, 0.0f);
  }
  // Feeds one dry sample through the combs; returns their sum for it.
  float combs(float x) {
    float sum = 0.0f;
    for (Line& c : combs_) {
      const float y = c.line[c.at];
      c.low = y * keep_ + c.low * damp_;
      c.line[c.at] = x * kInput + c.low * feedback_;
      if (++c.at == c.line.size()) c.at = 0;
      sum += y;
    }
    return sum;
  }
  // The combs' sum through the all-passes.
  float passes(float x) {
    for (Line& a : passes_) {
      const float held = a.line[a.at];
      a.line[a.at] = x + held * kAllPassFeedback;
      x = held - x;
      if (++a.at == a.line.size()) a.at = 0;
    }
    return x;
  }

 private:
  struct Line {
    Buffer line;
    size_t at = 0;
    float low = 0;
  };
  std::array<Line, kCombs.size()> combs_;
  std::array<Line, kAllPasses.size()> passes_;
  float feedback_, damp_, keep_;
};

// Adds the room over `s` onto `s`; the `warm_*` samples ring into its start first.
void ring(Stereo& s, const Buffer& warm_l, const Buffer& warm_r, const Room& r) {
  const size_t warm = warm_l.size();
  const size_t n = std::max(s.left.size(), s.right.size());
  s.left.resize(n, 0.0f);
  s.right.resize(n, 0.0f);
  RoomSide left(r, 0), right(r, kSpread);
  for (size_t i = 0; i < warm; ++i) {
    const float x = 0.5f * (warm_l[i] + warm_r[i]);
    left.combs(x);
    right.combs(x);
  }
  const float wet = std::max(r.wet, 0.0f);
  const float w = std::clamp(r.width, 0.0f, 1.0f);
  // Width blends the two sides toward their middle.
  const float same = wet * 0.5f * (1.0f - w), own = wet * 0.5f * (1.0f + w);
  for (size_t i = 0; i < n; ++i) {
    const float x = 0.5f * (s.left[i] + s.right[i]);  // the dry sample, read before it is wet
    const float yl = left.passes(left.combs(x)), yr = right.passes(right.combs(x));
    s.left[i] += own * yl + same * yr;
    s.right[i] += own * yr + same * yl;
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

std::mutex& long_clip_turn() {
  static std::mutex turn;
  return turn;
}

std::shared_ptr<eng::AudioClip> song_clip(std::string name, const eng::synth::Song& song,
                                          const Room& room, float level) {
  // The whole song in the room at its level: g and the mix, interleaved as g × sample.
  auto mix = [song, room, level](float& g) {
    Stereo mixed = eng::synth::render_song(song);
    const size_t warm = samples_for(2.0f);
    ring(mixed, tail_of(mixed.left, warm), tail_of(mixed.right, warm), room);
    const float p = std::max(eng::synth::peak(mixed.left), eng::synth::peak(mixed.right));
    const float target = std::min(level, eng::synth::max_peak) * (1.0f - 1e-6f);
    g = p > 0 ? target / p : 1.0f;
    return mixed;
  };
  if (!song.loop) {
    float g = 1;
    const Stereo mixed = mix(g);
    const size_t n = mixed.left.size();
    std::vector<float> interleaved(2 * n);
    for (size_t i = 0; i < n; ++i) {
      interleaved[2 * i] = g * mixed.left[i];
      interleaved[2 * i + 1] = g * mixed.right[i];
    }
    return std::make_shared<eng::AudioClip>(std::move(name), 2, interleaved);
  }
  // A loop is exactly as long as its steps, so it can wait until something reads it. It is
  // made straight into 16 bits, and in its turn: a song in the making holds its mix as
  // floats (megabytes).
  auto render = [mix](const eng::AudioClip::PcmSink& put) {
    std::lock_guard lock(long_clip_turn());
    float g = 1;
    const Stereo mixed = mix(g);
    // Handed on a piece at a time: kept, the song goes straight into its file.
    constexpr size_t kPiece = 4096;
    int16_t piece[2 * kPiece];
    const size_t n = mixed.left.size();
    for (size_t from = 0; from < n; from += kPiece) {
      const size_t len = std::min(kPiece, n - from);
      for (size_t i = 0; i < len; ++i) {
        piece[2 * i] = eng::AudioClip::to_pcm(g * mixed.left[from + i]);
        piece[2 * i + 1] = eng::AudioClip::to_pcm(g * mixed.right[from + i]);
      }
      put(piece, 2 * len);
    }
  };
  const auto frames = static_cast<size_t>(
      std::llround(eng::synth::song_steps(song) * eng::synth::step_seconds(song) *
                   eng::AudioClip::default_rate));
  return std::make_shared<eng::AudioClip>(std::move(name), 2, frames,
                                          eng::AudioClip::RenderPieces(std::move(render)));
}

}  // namespace audio::studio
