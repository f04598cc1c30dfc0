// Filters: one-pole low/high-pass (plain and swept) and a state-variable filter for resonant
// band-pass, resonant low-pass and vowel formants.
#include <algorithm>
#include <cmath>

#include "engine/synth.h"
#include "synth_voice.h"

namespace eng::synth {

namespace {

using voice::one_pole_gain;

// A gliding cutoff is worked out anew every this many samples (0.36 ms: far finer than the
// ear follows a sweep, and a tangent per block instead of per sample).
constexpr size_t kSweepBlock = 16;

// One pass of a one-pole filter whose cutoff glides from `from_hz` to `to_hz` (equal when
// fixed); `high` keeps what the low-pass removes.
void one_pole(Buffer& b, float from_hz, float to_hz, bool high) {
  if (b.empty()) return;
  const bool fixed = from_hz == to_hz;
  float G = one_pole_gain(from_hz);
  const double ratio = fixed ? 1.0
                             : std::pow(std::max(to_hz, 1.0f) / std::max(from_hz, 1.0f),
                                        1.0 / static_cast<double>(b.size()));
  const double block_ratio = std::pow(ratio, static_cast<double>(kSweepBlock));
  double hz = std::max(from_hz, 1.0f);
  voice::OnePole pass{G, high};
  for (size_t i = 0; i < b.size(); ++i) {
    if (!fixed && i % kSweepBlock == 0) {
      pass.gain = one_pole_gain(static_cast<float>(hz));
      hz *= block_ratio;
    }
    b[i] = pass.step(b[i]);
  }
}

Buffer one_pole_poles(Buffer b, float from_hz, float to_hz, int poles, bool high) {
  for (int p = 0; p < std::clamp(poles, 1, 8); ++p) one_pole(b, from_hz, to_hz, high);
  return b;
}

enum class SvfOut { low, band };

// Trapezoidal state-variable filter. The band output is scaled to gain 1 at the centre.
Buffer svf(Buffer b, float hz, float q, SvfOut mode) {
  hz = std::clamp(hz, 10.0f, 0.45f * rate);
  q = std::clamp(q, 0.3f, 50.0f);
  const float g = std::tan(static_cast<float>(M_PI) * hz / rate);
  const float k = 1.0f / q;
  const float a1 = 1.0f / (1.0f + g * (g + k));
  const float a2 = g * a1;
  const float a3 = g * a2;
  float ic1 = 0.0f, ic2 = 0.0f;
  for (float& x : b) {
    const float v3 = x - ic2;
    const float v1 = a1 * ic1 + a2 * v3;
    const float v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2.0f * v1 - ic1;
    ic2 = 2.0f * v2 - ic2;
    x = mode == SvfOut::low ? v2 : k * v1;
  }
  return b;
}

}  // namespace

Buffer low_pass(Buffer b, float cutoff_hz, int poles) {
  return one_pole_poles(std::move(b), cutoff_hz, cutoff_hz, poles, false);
}

Buffer high_pass(Buffer b, float cutoff_hz, int poles) {
  return one_pole_poles(std::move(b), cutoff_hz, cutoff_hz, poles, true);
}

Buffer low_pass_sweep(Buffer b, float from_hz, float to_hz, int poles) {
  return one_pole_poles(std::move(b), from_hz, to_hz, poles, false);
}

Buffer high_pass_sweep(Buffer b, float from_hz, float to_hz, int poles) {
  return one_pole_poles(std::move(b), from_hz, to_hz, poles, true);
}

Buffer band_pass(Buffer b, float center_hz, float q) {
  return svf(std::move(b), center_hz, q, SvfOut::band);
}

Buffer resonant_low_pass(Buffer b, float cutoff_hz, float q) {
  return svf(std::move(b), cutoff_hz, q, SvfOut::low);
}

Buffer vowel(Buffer b, char v) {
  struct Formants {
    char vowel;
    float hz[3];
  };
  // First three formants of sung vowels, in Hz.
  static constexpr Formants kTable[] = {{'a', {800, 1150, 2900}},
                                        {'e', {400, 1700, 2600}},
                                        {'i', {280, 2250, 2900}},
                                        {'o', {450, 800, 2830}},
                                        {'u', {325, 700, 2530}}};
  static constexpr float kLevel[3] = {1.0f, 0.6f, 0.3f};
  const Formants* f = &kTable[0];
  for (const Formants& t : kTable)
    if (t.vowel == v) f = &t;
  const float before = peak(b);
  Buffer out(b.size(), 0.0f);
  for (int k = 0; k < 3; ++k) out = mix(std::move(out), band_pass(b, f->hz[k], 8.0f), kLevel[k]);
  return normalize(std::move(out), before);
}

}  // namespace eng::synth
