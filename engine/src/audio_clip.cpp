#include <algorithm>
#include <cmath>

#include "engine/audio.h"
#include "engine/log.h"

namespace eng {

AudioClip::AudioClip(std::string name, int channels, std::vector<float> samples, int sample_rate)
    : name_(std::move(name)),
      channels_(channels),
      sample_rate_(sample_rate),
      samples_(std::move(samples)) {
  if (channels_ != 1 && channels_ != 2) {
    error_log("AudioClip '" + name_ + "': " + std::to_string(channels_) +
              " channels, treated as mono");
    channels_ = 1;
  }
  if (sample_rate_ <= 0) {
    error_log("AudioClip '" + name_ + "': sample rate " + std::to_string(sample_rate_) +
              ", treated as 44100 Hz");
    sample_rate_ = default_rate;
  }
  if (channels_ == 2 && samples_.size() % 2 != 0) {
    error_log("AudioClip '" + name_ + "': odd stereo sample count, last sample dropped");
    samples_.pop_back();
  }
}

float AudioClip::peak() const {
  float p = 0;
  for (float s : samples_) p = std::max(p, std::fabs(s));
  return p;
}

}  // namespace eng
