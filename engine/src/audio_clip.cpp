#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/audio.h"
#include "engine/log.h"

namespace eng {

namespace {

int16_t to_pcm(float v) {
  const float x = std::round(v * 32768.0f);
  return static_cast<int16_t>(std::clamp(x, -32768.0f, 32767.0f));
}

// A cached clip: this header, then frames × channels little-endian 16-bit samples.
struct CacheHeader {
  char magic[8] = {'D', 'L', 'C', 'L', 'I', 'P', '1', '\0'};
  uint32_t channels = 0;
  uint32_t sample_rate = 0;
  uint64_t frames = 0;
};

// FNV-1a of the key: the file name of a cached clip.
std::string cache_file_name(const std::string& key) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : key) {
    h ^= c;
    h *= 1099511628211ull;
  }
  char buf[32];
  std::snprintf(buf, sizeof buf, "%016llx.pcm", static_cast<unsigned long long>(h));
  return buf;
}

}  // namespace

AudioClip::AudioClip(std::string name, int channels, const std::vector<float>& samples,
                     int sample_rate)
    : name_(std::move(name)), channels_(channels), sample_rate_(sample_rate) {
  check_format();
  size_t n = samples.size();
  if (channels_ == 2 && n % 2 != 0) {
    error_log("AudioClip '" + name_ + "': odd stereo sample count, last sample dropped");
    --n;
  }
  pcm_.resize(n);
  for (size_t i = 0; i < n; ++i) pcm_[i] = to_pcm(samples[i]);
  frames_ = n / static_cast<size_t>(channels_);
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

void AudioClip::set_cache(std::string folder, std::string key) {
  cache_folder_ = std::move(folder);
  cache_key_ = std::move(key);
}

std::vector<float> AudioClip::samples() const {
  render();
  std::vector<float> out(pcm_.size());
  for (size_t i = 0; i < pcm_.size(); ++i) out[i] = static_cast<float>(pcm_[i]) * kFromPcm;
  return out;
}

void AudioClip::store(const std::vector<float>& samples) const {
  pcm_.resize(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) pcm_[i] = to_pcm(samples[i]);
}

bool AudioClip::read_cache() const {
  if (cache_folder_.empty()) return false;
  const std::filesystem::path path =
      std::filesystem::path(cache_folder_) / cache_file_name(cache_key_);
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  CacheHeader h, want;
  in.read(reinterpret_cast<char*>(&h), sizeof h);
  const bool header_fits =
      in && std::equal(h.magic, h.magic + 8, want.magic) && (h.channels == 1 || h.channels == 2) &&
      h.sample_rate > 0 && h.frames > 0 && h.frames < (1ull << 32) &&
      (!format_known_ || (h.channels == static_cast<uint32_t>(channels_) && h.frames == frames_ &&
                          h.sample_rate == static_cast<uint32_t>(sample_rate_)));
  if (!header_fits) {
    warning_log("AudioClip '" + name_ + "': cached file " + path.string() +
                " does not fit; making the clip again");
    return false;
  }
  std::vector<int16_t> pcm(static_cast<size_t>(h.frames) * h.channels);
  in.read(reinterpret_cast<char*>(pcm.data()), static_cast<std::streamsize>(pcm.size() * 2));
  if (!in) {
    warning_log("AudioClip '" + name_ + "': cached file " + path.string() +
                " is cut short; making the clip again");
    return false;
  }
  channels_ = static_cast<int>(h.channels);
  sample_rate_ = static_cast<int>(h.sample_rate);
  frames_ = static_cast<size_t>(h.frames);
  pcm_ = std::move(pcm);
  return true;
}

void AudioClip::write_cache() const {
  if (cache_folder_.empty() || pcm_.empty()) return;
  std::error_code ec;
  std::filesystem::create_directories(cache_folder_, ec);
  const std::filesystem::path path =
      std::filesystem::path(cache_folder_) / cache_file_name(cache_key_);
  // Written aside and renamed, so a second game starting now never reads half a file.
  std::filesystem::path tmp = path;
  tmp += ".tmp" + std::to_string(reinterpret_cast<uintptr_t>(this));
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    CacheHeader h;
    h.channels = static_cast<uint32_t>(channels_);
    h.sample_rate = static_cast<uint32_t>(sample_rate_);
    h.frames = frames_;
    out.write(reinterpret_cast<const char*>(&h), sizeof h);
    out.write(reinterpret_cast<const char*>(pcm_.data()),
              static_cast<std::streamsize>(pcm_.size() * 2));
    if (!out) {
      warning_log("AudioClip '" + name_ + "': cannot keep it in " + cache_folder_);
      out.close();
      std::filesystem::remove(tmp, ec);
      return;
    }
  }
  std::filesystem::rename(tmp, path, ec);
  if (ec) std::filesystem::remove(tmp, ec);
}

void AudioClip::finish_render() const {
  if (read_cache()) {
    render_ = nullptr;
    make_ = nullptr;
    pending_ = false;
    return;
  }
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
        pcm_ = std::move(made->pcm_);
      } else {
        pcm_ = made->pcm_;
      }
    } else {
      error_log("AudioClip '" + name_ + "': its maker made nothing, one second of silence");
      channels_ = 1;
      sample_rate_ = default_rate;
      frames_ = static_cast<size_t>(default_rate);
      pcm_.assign(frames_, 0);
    }
    write_cache();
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
  store(made);
  write_cache();
  pending_ = false;
}

float AudioClip::peak() const {
  int p = 0;
  for (int16_t s : pcm()) p = std::max(p, std::abs(static_cast<int>(s)));
  return static_cast<float>(p) * kFromPcm;
}

}  // namespace eng
