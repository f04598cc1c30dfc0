// Envelopes, amplitude shapes and colouring effects.
#include <algorithm>
#include <cmath>

#include "engine/synth.h"
#include "synth_voice.h"

namespace eng::synth {

// Past gate plus release the level is 0, so a longer buffer ends in silence; a shorter one cuts
// the release off.
Buffer envelope(Buffer b, const Adsr& env, float gate) {
  const voice::EnvelopeShape shape(env, gate);
  for (size_t i = 0; i < b.size(); ++i) b[i] *= shape.level(i);
  return b;
}

Buffer decay(Buffer b, float seconds) {
  // Written as a negated test so that NaN also gives silence.
  if (!(seconds > 0)) return Buffer(b.size(), 0.0f);
  // -60 dB is a factor of 1/1000.
  const float k = std::exp(std::log(0.001f) / (seconds * rate));
  float level = 1.0f;
  for (float& s : b) {
    s *= level;
    level *= k;
  }
  return b;
}

Buffer fade_in(Buffer b, float seconds) {
  const size_t n = std::min(b.size(), samples_for(seconds));
  for (size_t i = 0; i < n; ++i) b[i] *= static_cast<float>(i) / static_cast<float>(n);
  return b;
}

// Mirrors fade_in(): with n = 4 the gains are 0.75, 0.5, 0.25 and 0, so the last sample is exactly
// zero.
Buffer fade_out(Buffer b, float seconds) {
  const size_t n = std::min(b.size(), samples_for(seconds));
  const size_t from = b.size() - n;
  for (size_t i = 0; i < n; ++i)
    b[from + i] *= static_cast<float>(n - 1 - i) / static_cast<float>(n);
  return b;
}

Buffer tremolo(Buffer b, float hz, float depth) {
  depth = std::clamp(depth, 0.0f, 1.0f);
  const double w = 2.0 * M_PI * hz / rate;
  for (size_t i = 0; i < b.size(); ++i) {
    // The cosine starts at 1, so the sound begins at full level; depth 0.4 then swings the gain
    // between 1 and 0.6.
    const float lfo = 0.5f + 0.5f * static_cast<float>(std::cos(w * static_cast<double>(i)));
    b[i] *= 1.0f - depth * (1.0f - lfo);
  }
  return b;
}

Buffer gain(Buffer b, float g) {
  for (float& s : b) s *= g;
  return b;
}

Buffer drive(Buffer b, float amount) {
  if (!(amount > 0)) return b;
  const float before = peak(b);
  // Silence returns early because the peak is the divisor below.
  if (before <= 0) return b;
  const float k = 1.0f + 3.0f * amount;
  // Dividing by the peak makes the curve independent of input level. With amount 1, k is 4: a
  // half-peak sample becomes tanh(2), about 0.96, close to the peak's 0.999.
  for (float& s : b) s = std::tanh(k * s / before);
  return normalize(std::move(b), before);
}

Buffer crush(Buffer b, int bits) {
  bits = std::clamp(bits, 2, 16);
  // Steps per unit of amplitude: 2 bits give 2 levels, so 0.3 rounds to 0.5.
  const float levels = static_cast<float>(1 << (bits - 1));
  for (float& s : b) s = std::round(s * levels) / levels;
  return b;
}

Buffer echo(Buffer b, float delay_seconds, float feedback, float wet) {
  const size_t d = samples_for(delay_seconds);
  if (d == 0 || b.empty()) return b;
  feedback = std::clamp(feedback, 0.0f, 0.95f);
  // Repeats until they fall below -60 dB (at most 20).
  int repeats = 1;
  // Feedback 0.5 gives ceil(9.97) = 10 repeats; 0.95 would need 135 and is held to 20. Zero skips
  // the logarithm and keeps one repeat.
  if (feedback > 0)
    repeats = std::clamp(static_cast<int>(std::ceil(std::log(0.001f) / std::log(feedback))), 1, 20);
  const size_t n = b.size();
  const size_t total = n + d * static_cast<size_t>(repeats);
  Buffer out(total, 0.0f);
  Buffer e(total, 0.0f);  // the delay line's output
  // Starts at d so that t - d cannot wrap below zero. The first echo carries no feedback factor,
  // only wet.
  for (size_t t = d; t < total; ++t) {
    const float x = t - d < n ? b[t - d] : 0.0f;
    e[t] = x + feedback * e[t - d];
  }
  for (size_t t = 0; t < total; ++t) out[t] = (t < n ? b[t] : 0.0f) + wet * e[t];
  return out;
}

Buffer reverse(Buffer b) {
  std::reverse(b.begin(), b.end());
  return b;
}

// Resamples by linear interpolation, so pitch moves with length: factor 2 halves the length and
// raises the sound an octave.
Buffer speed(const Buffer& b, float factor) {
  if (!(factor > 0) || b.empty()) return b;
  const size_t n = static_cast<size_t>(static_cast<double>(b.size()) / factor);
  Buffer out(n);
  for (size_t i = 0; i < n; ++i) {
    const double pos = static_cast<double>(i) * factor;
    const size_t i0 = static_cast<size_t>(pos);
    const float f = static_cast<float>(pos - static_cast<double>(i0));
    const float a = b[std::min(i0, b.size() - 1)];
    // Beyond the end the neighbour is 0, so a slowed sound slides to silence from its last sample.
    const float c = i0 + 1 < b.size() ? b[i0 + 1] : 0.0f;
    out[i] = a + (c - a) * f;
  }
  return out;
}

}  // namespace eng::synth
