/*
 * Turns the ways of supplying a clip (ready floats, or a maker that gives floats, 16-bit samples,
 * pieces or a whole other clip) into interleaved 16-bit PCM, kept in memory or played from a
 * cached file. Lazy clips hold only their maker until finish_render() runs; it tries the cache
 * first, then the maker, then writes the cache. After that, read() serves frames from pcm_, or
 * from stream_fd_ when streaming_ is set. Cached files are written under a temporary name and
 * renamed, and carry a header that is checked against the clip before use.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <unistd.h>

#include "engine/audio.h"
#include "engine/log.h"

namespace eng {

namespace {

// A cached clip: this header, then frames × channels little-endian 16-bit samples.
struct CacheHeader {
  // The fields add up to 24 bytes with no padding, and samples start right after them, so the
  // layout is the file format. A changed layout needs a different magic, or files already kept
  // would be misread.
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
  // Sixteen hex digits plus ".pcm" make 20 characters, which fits the buffer with its terminator.
  std::snprintf(buf, sizeof buf, "%016llx.pcm", static_cast<unsigned long long>(h));
  return buf;
}

}  // namespace

AudioClip::AudioClip(std::string name, int channels, const std::vector<float>& samples,
                     int sample_rate)
    : name_(std::move(name)), channels_(channels), sample_rate_(sample_rate) {
  // Must come first: the stereo test and the division below rely on channels_ being 1 or 2. Five
  // stereo samples then become n = 4 and two frames.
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

// Shared start of the lazy constructors whose format is given up front. Nothing is made here; each
// delegating constructor then stores its one maker, and finish_render() goes by which maker is
// set.
AudioClip::AudioClip(LazyTag, std::string name, int channels, size_t frames, int sample_rate)
    : name_(std::move(name)),
      channels_(channels),
      sample_rate_(sample_rate),
      frames_(frames),
      lazy_(true),
      pending_(true) {
  check_format();
}

AudioClip::AudioClip(std::string name, int channels, size_t frames, Render render, int sample_rate)
    : AudioClip(LazyTag{}, std::move(name), channels, frames, sample_rate) {
  render_ = std::move(render);
}

AudioClip::AudioClip(std::string name, int channels, size_t frames, RenderPcm render,
                     int sample_rate)
    : AudioClip(LazyTag{}, std::move(name), channels, frames, sample_rate) {
  render_pcm_ = std::move(render);
}

AudioClip::AudioClip(std::string name, int channels, size_t frames, RenderPieces render,
                     int sample_rate)
    : AudioClip(LazyTag{}, std::move(name), channels, frames, sample_rate) {
  render_pieces_ = std::move(render);
}

int16_t AudioClip::to_pcm(float v) {
  // 0.5 becomes 16384 and -1.0 becomes -32768, but 1.0 scales to 32768, one past the largest
  // int16_t, so the clamp brings it to 32767.
  const float x = std::round(v * 32768.0f);
  return static_cast<int16_t>(std::clamp(x, -32768.0f, 32767.0f));
}

// Here even the format is unknown until the clip is made: channels, rate and length come from the
// cached file's header or from the clip that make returns.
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

// Only the format is compared when a cached file is found, so the key must differ whenever the
// samples would. An empty folder turns caching off.
void AudioClip::set_cache(std::string folder, std::string key) {
  cache_folder_ = std::move(folder);
  cache_key_ = std::move(key);
}

std::vector<float> AudioClip::samples() const {
  const std::vector<int16_t>& pcm = this->pcm();
  std::vector<float> out(pcm.size());
  for (size_t i = 0; i < pcm.size(); ++i) out[i] = static_cast<float>(pcm[i]) * kFromPcm;
  return out;
}

void AudioClip::store(const std::vector<float>& samples) const {
  pcm_.resize(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) pcm_[i] = to_pcm(samples[i]);
}

AudioClip::~AudioClip() {
  if (stream_fd_ >= 0) ::close(stream_fd_);
}

std::string AudioClip::cache_path() const {
  return (std::filesystem::path(cache_folder_) / cache_file_name(cache_key_)).string();
}

// Switches the clip to playing from its cached file and frees the samples in memory. Needs
// channels_ and frames_ to be final, since the expected size is worked out from them. On failure
// nothing changes, so samples in pcm_ remain usable.
bool AudioClip::stream_from_cache() const {
  const int fd = ::open(cache_path().c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  // The file must hold every frame the header promises (one cut short is made again).
  const off_t want = static_cast<off_t>(sizeof(CacheHeader) + frames_ * channels_ * 2);
  if (::lseek(fd, 0, SEEK_END) < want) {
    ::close(fd);
    return false;
  }
  stream_fd_ = fd;
  streaming_ = true;
  pcm_.clear();
  pcm_.shrink_to_fit();
  return true;
}

void AudioClip::load_whole() const {
  // One caller fills pcm_ while others arriving at the same time wait for it. The samples are
  // gathered in a local vector and moved in only when complete.
  std::call_once(loaded_whole_, [this] {
    std::vector<int16_t> all(frames_ * static_cast<size_t>(channels_));
    all.resize(read(0, frames_, all.data()) * static_cast<size_t>(channels_));
    all.resize(frames_ * static_cast<size_t>(channels_), 0);
    pcm_ = std::move(all);
  });
}

// Copies up to count frames from first into out, which needs room for count × channels samples.
// Returns the frames delivered: with 1000 frames, asking for 4096 from frame 900 gives 100, and
// asking from 1000 gives 0.
size_t AudioClip::read(size_t first, size_t count, int16_t* out) const {
  render();
  if (first >= frames_) return 0;
  count = std::min(count, frames_ - first);
  const size_t ch = static_cast<size_t>(channels_);
  if (!streaming_) {
    std::copy_n(pcm_.data() + first * ch, count * ch, out);
    return count;
  }
  // pread keeps no shared file position, so the device thread and others may read at once.
  auto* bytes = reinterpret_cast<char*>(out);
  size_t want = count * ch * 2, got = 0;
  // Frame 100 of a stereo clip lies at byte 24 + 100 × 2 × 2 = 424.
  const off_t at = static_cast<off_t>(sizeof(CacheHeader) + first * ch * 2);
  // pread may return fewer bytes than asked for, so it is repeated from where it stopped until
  // done, at the file's end or on an error.
  while (got < want) {
    const ssize_t r = ::pread(stream_fd_, bytes + got, want - got, at + static_cast<off_t>(got));
    if (r <= 0) break;
    got += static_cast<size_t>(r);
  }
  if (got < want) std::fill(bytes + got, bytes + want, 0);  // a file cut short since: silence
  return count;
}

bool AudioClip::read_cache() const {
  if (cache_folder_.empty()) return false;
  const std::filesystem::path path = cache_path();
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  CacheHeader h, want;
  in.read(reinterpret_cast<char*>(&h), sizeof h);
  // A clip whose format is known accepts only an exact match; one still without a format accepts
  // any plausible header. The frame limit also bounds the allocation made from the header's count.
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
  // The header's format is taken over before stream_from_cache(), which computes the needed file
  // size from it.
  if (streamed_) {
    channels_ = static_cast<int>(h.channels);
    sample_rate_ = static_cast<int>(h.sample_rate);
    frames_ = static_cast<size_t>(h.frames);
    in.close();
    if (stream_from_cache()) return true;
    warning_log("AudioClip '" + name_ + "': cached file " + path.string() +
                " is cut short; making the clip again");
    return false;
  }
  // Read into a local vector, so a short file leaves the clip's format and samples untouched for
  // the maker.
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

bool AudioClip::write_cache() const {
  if (cache_folder_.empty() || pcm_.empty()) return false;
  std::error_code ec;
  std::filesystem::create_directories(cache_folder_, ec);
  const std::filesystem::path path = cache_path();
  // Written aside and renamed, so a second game starting now never reads half a file.
  std::filesystem::path tmp = path;
  // The object's address keeps two clips in this process that share a key from writing the same
  // temporary file.
  tmp += ".tmp" + std::to_string(reinterpret_cast<uintptr_t>(this));
  {
    // The inner scope closes the stream, flushing its buffer, before the rename makes the file
    // visible under its final name.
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
      return false;
    }
  }
  std::filesystem::rename(tmp, path, ec);
  if (ec) std::filesystem::remove(tmp, ec);
  return !ec;
}

// Writes the clip to its cache as the maker delivers it, so the whole clip is never held in
// memory. The result has the same layout as write_cache() gives.
bool AudioClip::write_cache_in_pieces() const {
  if (cache_folder_.empty()) return false;
  std::error_code ec;
  std::filesystem::create_directories(cache_folder_, ec);
  const std::filesystem::path path = cache_path();
  std::filesystem::path tmp = path;
  tmp += ".tmp" + std::to_string(reinterpret_cast<uintptr_t>(this));
  const size_t want = frames_ * static_cast<size_t>(channels_);
  bool written = false;
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    CacheHeader h;
    h.channels = static_cast<uint32_t>(channels_);
    h.sample_rate = static_cast<uint32_t>(sample_rate_);
    h.frames = frames_;
    out.write(reinterpret_cast<const char*>(&h), sizeof h);
    size_t made = 0;
    render_pieces_([&](const int16_t* samples, size_t count) {
      // With want = 10 and made = 8, a piece of 5 is cut to 2; once made reaches want, further
      // pieces count as 0.
      count = std::min(count, want - std::min(made, want));  // never past the clip's end
      out.write(reinterpret_cast<const char*>(samples), static_cast<std::streamsize>(count * 2));
      made += count;
    });
    if (made < want) {
      error_log("AudioClip '" + name_ + "': made " + std::to_string(made) +
                " samples for a clip of " + std::to_string(want) + ", fitted to its length");
      const std::vector<int16_t> silence(want - made, 0);
      out.write(reinterpret_cast<const char*>(silence.data()),
                static_cast<std::streamsize>(silence.size() * 2));
    }
    // A failed write leaves the stream in a failed state, so this one test covers the header, the
    // pieces and the silence.
    written = static_cast<bool>(out);
  }
  if (written) std::filesystem::rename(tmp, path, ec);
  if (!written || ec) {
    warning_log("AudioClip '" + name_ + "': cannot keep it in " + cache_folder_);
    std::filesystem::remove(tmp, ec);
    return false;
  }
  return true;
}

// Makes pcm_ exactly want samples long: extra ones are cut, missing ones become zeros. read()
// copies by frames_ without looking at the vector's size, so the two must agree.
void AudioClip::fit_made_pcm(size_t want) const {
  if (pcm_.size() == want) return;
  error_log("AudioClip '" + name_ + "': made " + std::to_string(pcm_.size()) +
            " samples for a clip of " + std::to_string(want) + ", fitted to its length");
  pcm_.resize(want, 0);
}

// Makes the clip's samples by the first way that works and clears pending_ last on each path, once
// format and samples are in place. Used makers are dropped, which releases whatever they captured.
void AudioClip::finish_render() const {
  if (read_cache()) {
    render_ = nullptr;
    render_pcm_ = nullptr;
    render_pieces_ = nullptr;
    make_ = nullptr;
    pending_ = false;
    return;
  }
  if (!format_known_) {
    std::shared_ptr<AudioClip> made = make_ ? make_() : nullptr;
    make_ = nullptr;
    if (made) {
      // The returned clip may itself be lazy, so it is made before its format and samples are
      // taken.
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
    // The file must be written before streaming starts, because stream_from_cache() empties pcm_.
    // If either step fails, the samples stay in memory and read() serves them from there.
    if (write_cache() && streamed_) stream_from_cache();
    pending_ = false;
    return;
  }
  const size_t want = frames_ * static_cast<size_t>(channels_);
  if (render_pieces_) {
    // A streamed clip is made straight into its kept file and played from there; if that
    // fails, it is made again into memory.
    if (streamed_ && write_cache_in_pieces() && stream_from_cache()) {
      render_pieces_ = nullptr;
      pending_ = false;
      return;
    }
    pcm_.clear();
    pcm_.reserve(want);
    // This can be the maker's second run, after a failed attempt at the file, so it must be able
    // to deliver the clip from the start again. Here pcm_.size() serves as the count made so far.
    render_pieces_([this, want](const int16_t* samples, size_t count) {
      count = std::min(count, want - std::min(pcm_.size(), want));
      pcm_.insert(pcm_.end(), samples, samples + count);
    });
    render_pieces_ = nullptr;
    fit_made_pcm(want);
    if (write_cache() && streamed_) stream_from_cache();
    pending_ = false;
    return;
  }
  if (render_pcm_) {
    pcm_ = render_pcm_();
    render_pcm_ = nullptr;
    fit_made_pcm(want);
    if (write_cache() && streamed_) stream_from_cache();
    pending_ = false;
    return;
  }
  std::vector<float> made = render_ ? render_() : std::vector<float>{};
  render_ = nullptr;  // whatever the maker held is not needed again
  if (made.size() != want) {
    error_log("AudioClip '" + name_ + "': made " + std::to_string(made.size()) +
              " samples for a clip of " + std::to_string(want) + ", fitted to its length");
    made.resize(want, 0.0f);
  }
  store(made);
  made = {};
  if (write_cache() && streamed_) stream_from_cache();
  pending_ = false;
}

float AudioClip::peak() const {
  int p = 0;
  // Widened to int first, because the magnitude of -32768 does not fit in 16 bits.
  for (int16_t s : pcm()) p = std::max(p, std::abs(static_cast<int>(s)));
  return static_cast<float>(p) * kFromPcm;
}

}  // namespace eng
