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
  check_format();
  if (channels_ == 2 && samples_.size() % 2 != 0) {
    error_log("AudioClip '" + name_ + "': odd stereo sample count, last sample dropped");
    samples_.pop_back();
  }
  frames_ = samples_.size() / static_cast<size_t>(channels_);
}

AudioClip::AudioClip(std::string name, int channels, size_t frames, Render render, int sample_rate)
    : name_(std::move(name)),
      channels_(channels),
      sample_rate_(sample_rate),
      frames_(frames),
      lazy_(true),
      render_(std::move(render)),
      pending_(true) {
  check_format();
}

AudioClip::AudioClip(std::string name, Make make)
    : name_(std::move(name)),
      lazy_(true),
      format_known_(false),
      make_(std::move(make)),
      pending_(true) {}

void AudioClip::check_format() {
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
}

void AudioClip::finish_render() const {
  if (!format_known_) {
    std::shared_ptr<AudioClip> made = make_ ? make_() : nullptr;
    make_ = nullptr;
    if (made) {
      made->render();
      channels_ = made->channels_;
      sample_rate_ = made->sample_rate_;
      frames_ = made->frames_;
      // A clip nobody else holds gives its samples up; a shared one is copied.
      if (made.use_count() == 1) {
        samples_ = std::move(made->samples_);
      } else {
        samples_ = made->samples_;
      }
    } else {
      error_log("AudioClip '" + name_ + "': its maker made nothing, one second of silence");
      channels_ = 1;
      sample_rate_ = default_rate;
      frames_ = static_cast<size_t>(default_rate);
      samples_.assign(frames_, 0.0f);
    }
    pending_ = false;
    return;
  }
  std::vector<float> made = render_ ? render_() : std::vector<float>{};
  render_ = nullptr;  // whatever the maker held is not needed again
  const size_t want = frames_ * static_cast<size_t>(channels_);
  if (made.size() != want) {
    error_log("AudioClip '" + name_ + "': made " + std::to_string(made.size()) +
              " samples for a clip of " + std::to_string(want) + ", fitted to its length");
    made.resize(want, 0.0f);
  }
  samples_ = std::move(made);
  pending_ = false;
}

float AudioClip::peak() const {
  float p = 0;
  for (float s : samples()) p = std::max(p, std::fabs(s));
  return p;
}

}  // namespace eng
