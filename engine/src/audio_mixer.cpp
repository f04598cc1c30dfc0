#include "audio_mixer.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// A full 0 → 1 gain swing takes this long; smaller changes proportionally less. Long enough
// that a stop or a volume jump does not click, short enough that a stop sounds immediate.
constexpr float kGainSlewSeconds = 0.01f;
constexpr float kMaxPitch = 3.0f;
// Frames of a streamed clip a voice holds at once: ~93 ms, a device callback or three.
constexpr size_t kWindowFrames = 4096;
}  // namespace

void AudioMixer::fill_window(Voice& v, size_t i, bool backwards) {
  const size_t first = backwards ? (i + 1 >= kWindowFrames ? i + 1 - kWindowFrames : 0) : i;
  v.window.resize(kWindowFrames * static_cast<size_t>(v.clip->channels()));
  v.window_frames = v.clip->read(first, kWindowFrames, v.window.data());
  v.window_first = first;
}

AudioMixer::AudioMixer() {
  voices_.reserve(128);
  current_.reserve(128);
  pending_.reserve(128);
}

void AudioMixer::publish(std::vector<AudioVoice>& voices) {
  std::lock_guard<std::mutex> lock(mutex_);
  pending_.swap(voices);
  fresh_ = true;
}

void AudioMixer::take_published() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!fresh_) return;
    current_.swap(pending_);
    fresh_ = false;
  }
  // Ids only grow, so a published id we have not seen yet is a new voice and sorts last.
  const size_t known = voices_.size();
  size_t j = 0;
  bool unsorted = false;
  for (const AudioVoice& w : current_) {
    while (j < known && voices_[j].id < w.id) voices_[j++].orphan = true;
    if (j < known && voices_[j].id == w.id) {
      Voice& v = voices_[j++];
      v.gain_target = w.running ? w.gain : 0.0f;
      v.pitch_target = std::clamp(w.pitch, -kMaxPitch, kMaxPitch);
      v.loop = w.loop;
      v.running = w.running;
      v.orphan = false;
      continue;
    }
    if (!w.clip || w.clip->frames() == 0) continue;
    if (j < known) unsorted = true;
    Voice v;
    v.id = w.id;
    v.clip = w.clip;
    const double frames = static_cast<double>(w.clip->frames());
    v.pos = std::clamp(w.start * w.clip->sample_rate(), 0.0, frames);
    v.gain_target = w.running ? w.gain : 0.0f;
    v.pitch = v.pitch_target = std::clamp(w.pitch, -kMaxPitch, kMaxPitch);
    if (v.pitch < 0 && v.pos >= frames) v.pos = frames - 1e-6;
    // A clip starting at its edge starts at once (clips begin from silence); one starting
    // mid-way (a seek) fades in so it does not click.
    const bool at_edge = w.start <= 0 || v.pos >= frames - 1.0;
    v.gain = at_edge ? v.gain_target : 0.0f;
    v.loop = w.loop;
    v.running = w.running;
    voices_.push_back(std::move(v));
  }
  for (; j < known; ++j) voices_[j].orphan = true;
  if (unsorted) {
    std::sort(voices_.begin(), voices_.end(),
              [](const Voice& a, const Voice& b) { return a.id < b.id; });
  }
}

void AudioMixer::render(float* out, int frames, int rate) {
  std::fill(out, out + 2 * static_cast<size_t>(frames), 0.0f);
  if (frames <= 0 || rate <= 0) return;
  take_published();
  for (Voice& v : voices_) {
    if (v.orphan) v.gain_target = 0;
    mix_voice(v, out, frames, rate);
  }
  std::erase_if(voices_, [](const Voice& v) { return v.orphan && (v.gain <= 0.0f || v.finished); });
  for (int i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void AudioMixer::mix_voice(Voice& v, float* out, int frames, int rate) {
  if (v.finished) return;
  // Paused and faded out: hold the position.
  if (!v.running && v.gain <= 0.0f && v.gain_target <= 0.0f) return;
  const AudioClip& clip = *v.clip;
  const size_t n = clip.frames();
  const double nd = static_cast<double>(n);
  constexpr float k = AudioClip::kFromPcm;
  const bool stereo = clip.channels() == 2;
  const size_t ch = stereo ? 2 : 1;
  // A clip in memory is read in place; a streamed one through the voice's window.
  const bool streamed = clip.streaming();
  const int16_t* s = streamed ? nullptr : clip.pcm().data();
  const bool backwards = v.pitch_target < 0;
  auto frame = [&](size_t i) -> const int16_t* {
    if (!streamed) return s + i * ch;
    if (i < v.window_first || i >= v.window_first + v.window_frames) fill_window(v, i, backwards);
    return v.window.data() + (i - v.window_first) * ch;
  };
  const double ratio = static_cast<double>(clip.sample_rate()) / rate;
  const float slew = 1.0f / (kGainSlewSeconds * static_cast<float>(rate));
  const float p0 = v.pitch;
  const float dp = (v.pitch_target - v.pitch) / static_cast<float>(frames);
  float gain = v.gain;
  double pos = v.pos;
  for (int i = 0; i < frames; ++i) {
    const float g_delta = std::clamp(v.gain_target - gain, -slew, slew);
    gain += g_delta;
    if (gain > 0.0f) {
      const size_t i0 = static_cast<size_t>(pos);
      const float frac = static_cast<float>(pos - static_cast<double>(i0));
      size_t i1 = i0 + 1;
      if (i1 >= n) i1 = v.loop ? 0 : n;
      float l, r;
      const int16_t* f0 = frame(i0);
      const float l0 = f0[0] * k, r0 = f0[ch - 1] * k;
      float l1 = 0.0f, r1 = 0.0f;
      if (i1 < n) {
        const int16_t* f1 = frame(i1);
        l1 = f1[0] * k;
        r1 = f1[ch - 1] * k;
      }
      if (stereo) {
        l = l0 + (l1 - l0) * frac;
        r = r0 + (r1 - r0) * frac;
      } else {
        l = r = l0 + (l1 - l0) * frac;
      }
      out[2 * i] += l * gain;
      out[2 * i + 1] += r * gain;
    }
    pos += (p0 + dp * static_cast<float>(i)) * ratio;
    if (pos >= nd || pos < 0.0) {
      if (!v.loop) {
        v.finished = true;
        break;
      }
      pos = std::fmod(pos, nd);
      if (pos < 0.0) pos += nd;
      if (pos >= nd) pos = 0.0;
    }
  }
  v.gain = gain;
  v.pos = pos;
  v.pitch = v.pitch_target;
}

}  // namespace eng
