#pragma once
// The synth's sample-at-a-time pieces: an oscillator, a one-pole filter pass and a note's
// envelope, each giving its samples in order. The whole-buffer functions (osc(), low_pass(),
// envelope()) are built on them, and so is the sequencer's long note, which is played into
// its track a piece at a time instead of being held whole: both give the same samples.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "engine/synth.h"

namespace eng::synth::voice {

inline constexpr int kSineTable = 2048;

inline const std::array<float, kSineTable + 1>& sine_table() {
  static const std::array<float, kSineTable + 1> table = [] {
    std::array<float, kSineTable + 1> t{};
    for (int i = 0; i <= kSineTable; ++i)
      t[i] = static_cast<float>(std::sin(2.0 * M_PI * i / kSineTable));
    return t;
  }();
  return table;
}

// sin(2π·phase) for phase in [0, 1), from the table with linear interpolation.
[[gnu::always_inline]] inline float table_sin(const std::array<float, kSineTable + 1>& t,
                                              float phase) {
  const float x = phase * kSineTable;
  const int i = std::min(static_cast<int>(x), kSineTable - 1);
  const float f = x - static_cast<float>(i);
  return t[i] + (t[i + 1] - t[i]) * f;
}

inline float wrap01(float p) { return p - std::floor(p); }
// wrap01 for a phase already in [0, 2): the per-sample case, without a floor call.
inline float wrap_once(float p) { return p >= 1.0f ? p - 1.0f : p; }

inline uint32_t xorshift(uint32_t& s) {
  s ^= s << 13;
  s ^= s >> 17;
  s ^= s << 5;
  return s;
}

// One sample of a periodic wave at `phase` (cycles, 0..1), advancing `dt` cycles a sample.
// Every wave starts at 0 on phase 0 except the square, so a tone begins without a jump.
[[gnu::always_inline]] inline float wave_sample(const std::array<float, kSineTable + 1>& table,
                                                Wave w, float phase, float dt, float duty) {
  switch (w) {
    case Wave::sine:
      return table_sin(table, phase);
    case Wave::square: {
      float v = phase < duty ? 1.0f : -1.0f;
      v += blep(phase, dt) - blep(wrap_once(phase + 1.0f - duty), dt);
      const float dc = 2.0f * duty - 1.0f;  // a narrow pulse sits off centre: re-centre it
      return (v - dc) / (1.0f + std::fabs(dc));
    }
    case Wave::saw: {
      const float t = wrap_once(phase + 0.5f);
      return 2.0f * t - 1.0f - blep(t, dt);
    }
    case Wave::triangle:
      return phase < 0.25f   ? 4.0f * phase
             : phase < 0.75f ? 2.0f - 4.0f * phase
                             : 4.0f * phase - 4.0f;
    case Wave::noise:
      break;
  }
  return 0.0f;
}

/// The `n` samples of osc(o, ...), one next() at a time.
class OscRun {
 public:
  OscRun(const Osc& o, size_t n) : o_(o), table_(sine_table()) {
    if (o.wave == Wave::noise) {
      seed_ = o.seed ? o.seed : 1;
      for (int k = 0; k < 4; ++k) xorshift(seed_);  // small seeds start far apart too
      return;
    }
    const double start_hz = std::max(0.0f, o.hz);
    const bool sweeping = o.hz_end > 0 && o.hz_end != o.hz;
    sweep_n_ = sweeping ? (o.sweep_seconds > 0 ? std::min(n, samples_for(o.sweep_seconds)) : n) : 0;
    hz_ = start_hz;
    if (sweep_n_ > 0) {
      if (o.linear_sweep || start_hz <= 0) {
        add_ = (o.hz_end - start_hz) / static_cast<double>(sweep_n_);
      } else {
        mul_ = std::pow(o.hz_end / start_hz, 1.0 / static_cast<double>(sweep_n_));
      }
    }
    vibrato_ = o.vibrato_hz > 0 && o.vibrato_semitones != 0;
    vib_step_ = o.vibrato_hz / rate;
    duty_ = std::clamp(o.duty, 0.01f, 0.99f);
    phase_ = wrap01(o.phase);
  }

  [[gnu::always_inline]] float next() {
    if (o_.wave == Wave::noise)
      return o_.amp * (static_cast<float>(xorshift(seed_) >> 8) * (2.0f / 16777215.0f) - 1.0f);
    // Vibrato is slow: its pitch factor is worked out every kVibratoBlock samples and
    // interpolated in between.
    constexpr int kVibratoBlock = 32;
    const size_t i = i_++;
    float f = static_cast<float>(hz_);
    if (vibrato_) {
      if (i % kVibratoBlock == 0) {
        vib_phase_ = wrap01(vib_phase_ + vib_step_ * kVibratoBlock);
        const float next = std::exp2(o_.vibrato_semitones * table_sin(table_, vib_phase_) / 12.0f);
        if (i == 0) vib_factor_ = 1.0f;
        vib_delta_ = (next - vib_factor_) / kVibratoBlock;
      }
      f *= vib_factor_;
      vib_factor_ += vib_delta_;
    }
    const float dt = std::clamp(f / rate, 0.0f, 0.5f);
    const float v = o_.amp * wave_sample(table_, o_.wave, phase_, std::max(dt, 1e-6f), duty_);
    phase_ += dt;
    if (phase_ >= 1.0f) phase_ -= 1.0f;
    if (i < sweep_n_) {
      hz_ = hz_ * mul_ + add_;
      if (i + 1 == sweep_n_) hz_ = o_.hz_end;
    }
    return v;
  }

 private:
  Osc o_;
  const std::array<float, kSineTable + 1>& table_;
  uint32_t seed_ = 1;
  size_t i_ = 0, sweep_n_ = 0;
  double hz_ = 0.0, mul_ = 1.0, add_ = 0.0;
  bool vibrato_ = false;
  float vib_step_ = 0.0f, duty_ = 0.5f, phase_ = 0.0f;
  float vib_phase_ = 0.0f, vib_factor_ = 1.0f, vib_delta_ = 0.0f;
};

/// Gain factor of a trapezoidal (zero-delay) one-pole at `hz`: its response matches the
/// analogue RC filter (warped near Nyquist), so the low and high outputs add back to the
/// input.
inline float one_pole_gain(float hz) {
  hz = std::clamp(hz, 1.0f, 0.49f * rate);
  const float g = std::tan(static_cast<float>(M_PI) * hz / rate);
  return g / (1.0f + g);
}

/// One pass of a one-pole filter; `high` keeps what the low-pass removes. `gain` is
/// one_pole_gain() of the cutoff (a sweep changes it as it goes).
struct OnePole {
  float gain = 0.0f;
  bool high = false;
  float state = 0.0f;
  [[gnu::always_inline]] float step(float x) {
    const float v = (x - state) * gain;
    const float low = v + state;
    state = low + v;
    return high ? x - low : low;
  }
};

/// The level of envelope() at each sample of a note held `gate` seconds.
class EnvelopeShape {
 public:
  EnvelopeShape(const Adsr& env, float gate)
      : env_(env), gate_(std::max(gate, 0.0f)), at_gate_(held(gate_)), inv_rate_(1.0f / rate) {}
  [[gnu::always_inline]] float level(size_t i) const {
    const float t = static_cast<float>(i) * inv_rate_;
    if (t < gate_) return held(t);
    if (env_.release > 0 && t < gate_ + env_.release) {
      const float u = 1.0f - (t - gate_) / env_.release;
      return at_gate_ * u * u;
    }
    return 0.0f;
  }

 private:
  // Level while the note is held, `t` seconds after its start.
  float held(float t) const {
    if (t < env_.attack) return t / env_.attack;
    t -= std::max(env_.attack, 0.0f);
    const float s = std::clamp(env_.sustain, 0.0f, 1.0f);
    if (t < env_.decay) {
      const float u = 1.0f - t / env_.decay;
      return s + (1.0f - s) * u * u;
    }
    return s;
  }
  Adsr env_;
  float gate_, at_gate_, inv_rate_;
};

}  // namespace eng::synth::voice
