// Combining buffers, levels, and turning buffers into clips.
#include <algorithm>
#include <cmath>

#include "engine/synth.h"

namespace eng::synth {

namespace {
// Scaling to a level lands a rounding step under it, never over.
constexpr float kSafe = 1.0f - 1e-6f;
}  // namespace

// Grows the result when b runs past the end of a: 50 samples placed at sample 80 of a 100-sample
// buffer give 130. A negative start counts as zero, as samples_for() returns 0 for it.
Buffer mix(Buffer a, const Buffer& b, float b_gain, float at_seconds) {
  const size_t at = samples_for(at_seconds);
  if (a.size() < at + b.size()) a.resize(at + b.size(), 0.0f);
  for (size_t i = 0; i < b.size(); ++i) a[at + i] += b_gain * b[i];
  return a;
}

Buffer layer(std::initializer_list<Buffer> parts) {
  Buffer out;
  for (const Buffer& p : parts) out = mix(std::move(out), p);
  return out;
}

Buffer concat(std::initializer_list<Buffer> parts) {
  size_t total = 0;
  for (const Buffer& p : parts) total += p.size();
  Buffer out;
  out.reserve(total);
  for (const Buffer& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

Buffer repeat(const Buffer& b, int times) {
  Buffer out;
  // A negative count has to become 0 before the cast, or it would turn into a huge size to
  // reserve.
  out.reserve(b.size() * static_cast<size_t>(std::max(times, 0)));
  for (int i = 0; i < times; ++i) out.insert(out.end(), b.begin(), b.end());
  return out;
}

Buffer fit(Buffer b, float seconds) {
  b.resize(samples_for(seconds), 0.0f);
  return b;
}

Buffer loop_crossfade(Buffer b, float seconds) {
  // At most half the buffer, so the head being faded in and the tail being faded out never
  // overlap.
  const size_t xf = std::min(samples_for(seconds), b.size() / 2);
  if (xf == 0) return b;
  const size_t keep = b.size() - xf;
  // The tail is blended into the head and then cut off. At i = 0 the weight w is 0, so b[0]
  // becomes the old b[keep], the sample that followed the last one kept, and the jump from end to
  // start is continuous. With 1000 samples and a fade of 100, 900 remain.
  for (size_t i = 0; i < xf; ++i) {
    const float w = static_cast<float>(i) / static_cast<float>(xf);
    b[i] = b[i] * w + b[keep + i] * (1.0f - w);
  }
  b.resize(keep);
  return b;
}

Stereo pan(const Buffer& b, float p) {
  p = std::clamp(p, -1.0f, 1.0f);
  // The centre is full in both channels and panning only turns down the far side: p = 0.5 gives l
  // = 0.5 and r = 1.
  const float l = std::min(1.0f, 1.0f - p), r = std::min(1.0f, 1.0f + p);
  Stereo s{b, b};
  for (float& x : s.left) x *= l;
  for (float& x : s.right) x *= r;
  return s;
}

float peak(const Buffer& b) {
  float p = 0.0f;
  for (float s : b) p = std::max(p, std::fabs(s));
  return p;
}

Buffer normalize(Buffer b, float target) {
  const float p = peak(b);
  // Silence has no peak to scale from, so it is returned as it is.
  if (p <= 0.0f) return b;
  return gain(std::move(b), kSafe * target / p);
}

Buffer limit(Buffer b, float ceiling) {
  const float p = peak(b);
  // Only ever turns down: a buffer already under the ceiling keeps its level, unlike in
  // normalize().
  if (p <= ceiling || p <= 0.0f) return b;
  return gain(std::move(b), kSafe * ceiling / p);
}

std::shared_ptr<AudioClip> make_clip(std::string name, Buffer mono, float ceiling) {
  mono = limit(std::move(mono), std::clamp(ceiling, 0.0f, max_peak));
  return std::make_shared<AudioClip>(std::move(name), 1, std::move(mono), rate);
}

std::shared_ptr<AudioClip> make_clip(std::string name, Stereo stereo, float ceiling) {
  const size_t n = std::max(stereo.left.size(), stereo.right.size());
  stereo.left.resize(n, 0.0f);
  stereo.right.resize(n, 0.0f);
  // One gain from the louder channel serves both, so limiting does not shift the stereo balance.
  const float p = std::max(peak(stereo.left), peak(stereo.right));
  ceiling = std::clamp(ceiling, 0.0f, max_peak);
  const float g = p > ceiling ? kSafe * ceiling / p : 1.0f;
  std::vector<float> interleaved(2 * n);
  for (size_t i = 0; i < n; ++i) {
    interleaved[2 * i] = stereo.left[i] * g;
    interleaved[2 * i + 1] = stereo.right[i] * g;
  }
  return std::make_shared<AudioClip>(std::move(name), 2, std::move(interleaved), rate);
}

}  // namespace eng::synth
