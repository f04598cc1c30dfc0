#pragma once
// Screenshots as PNG: a plain encoder (8-bit RGB, every row filtered by its left neighbour,
// deflated at zlib's fastest level) and a writer thread, so a screenshot costs the frame only
// the copy of its pixels.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace eng {

/// An RGB picture: `width` × `height` pixels, 3 bytes each, rows top to bottom.
struct RgbImage {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;
};

/// Writes `image` to `path` as PNG. False with a reason in `error` on failure.
bool write_png(const std::string& path, const RgbImage& image, std::string* error);

/// Writes PNG files on a thread of its own, in the order they were handed over.
class PngWriter {
 public:
  PngWriter() = default;
  ~PngWriter();  ///< writes what is still queued first
  PngWriter(const PngWriter&) = delete;
  PngWriter& operator=(const PngWriter&) = delete;

  /// An empty picture of that size to fill and hand to write(), on the storage of one already
  /// written when there is one (a fresh picture of this size costs the frame its pages).
  RgbImage blank(int width, int height);
  /// Queues `image` for `path`; a failure is logged when it happens.
  void write(std::string path, RgbImage image);
  /// Returns when every queued file is written.
  void wait();

 private:
  void work();

  std::mutex mutex_;
  std::condition_variable wake_, done_;
  std::deque<std::pair<std::string, RgbImage>> queue_;  // guarded by mutex_
  std::vector<std::vector<uint8_t>> spare_;             // guarded by mutex_
  bool busy_ = false, stopping_ = false;                // guarded by mutex_
  std::thread thread_;
};

}  // namespace eng
