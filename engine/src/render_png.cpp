/*
 * Encodes RGB pictures as PNG files and runs that encoder on a background thread. Pixel storage
 * travels in a circle: blank() hands it out, write() queues it filled, and work() encodes it and
 * may put it back for the next blank(). The queue, the spare storage and both flags change only
 * under mutex_, while the encoding runs unlocked. wake_ tells the worker of a job or of stopping,
 * done_ tells wait() that a job has ended.
 */
#include "render_png.h"

#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/log.h"

namespace eng {

namespace {

// PNG stores its integers high byte first: 258 becomes 0, 0, 1, 2.
void put32(uint8_t* out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out[i] = static_cast<uint8_t>(v >> (24 - 8 * i));
}

/// Writes one chunk: length, type, data, CRC.
bool chunk(FILE* f, const char type[4], const uint8_t* data, size_t n) {
  uint8_t head[8];
  put32(head, static_cast<uint32_t>(n));
  std::memcpy(head + 4, type, 4);
  uLong crc = crc32(0L, head + 4, 4);
  // The CRC covers type and data but not the length. zlib's crc32 returns its starting value for a
  // null buffer, so without the test IEND would lose the CRC of its type.
  if (n) crc = crc32(crc, data, static_cast<uInt>(n));
  uint8_t tail[4];
  put32(tail, static_cast<uint32_t>(crc));
  return std::fwrite(head, 1, 8, f) == 8 && (n == 0 || std::fwrite(data, 1, n, f) == n) &&
         std::fwrite(tail, 1, 4, f) == 4;
}

}  // namespace

bool write_png(const std::string& path, const RgbImage& image, std::string* error) {
  const int w = image.width, h = image.height;
  if (w <= 0 || h <= 0 || image.rgb.size() != static_cast<size_t>(w) * h * 3) {
    if (error) *error = "empty picture";
    return false;
  }
  // Each row: filter type 1 (each byte less the same byte of the pixel to its left), which
  // turns the flat colours of the game's art into runs of zeros that deflate quickly (zlib's
  // fastest level). The buffers stay with the thread: a picture costs no fresh pages.
  thread_local std::vector<uint8_t> raw, packed;
  const size_t row = static_cast<size_t>(w) * 3;
  raw.resize((row + 1) * h);
  for (int y = 0; y < h; ++y) {
    const uint8_t* src = image.rgb.data() + row * y;
    uint8_t* dst = raw.data() + (row + 1) * y;
    dst[0] = 1;
    std::memcpy(dst + 1, src, 3);
    // The difference wraps modulo 256, as the filter requires: 10 after 250 is stored as 16, and a
    // decoder gets 250 + 16 = 266, again 10.
    for (size_t i = 3; i < row; ++i) dst[1 + i] = static_cast<uint8_t>(src[i] - src[i - 3]);
  }
  z_stream z{};
  if (deflateInit(&z, Z_BEST_SPEED) != Z_OK) {
    if (error) *error = "cannot compress the picture";
    return false;
  }
  // With room for the worst case, the single deflate() call below can finish the whole stream.
  // Only the first total_out bytes of the buffer are then valid.
  packed.resize(deflateBound(&z, static_cast<uLong>(raw.size())));
  z.next_in = raw.data();
  z.avail_in = static_cast<uInt>(raw.size());
  z.next_out = packed.data();
  z.avail_out = static_cast<uInt>(packed.size());
  const bool packed_ok = deflate(&z, Z_FINISH) == Z_STREAM_END;
  const size_t packed_size = z.total_out;
  deflateEnd(&z);
  if (!packed_ok) {
    if (error) *error = "cannot compress the picture";
    return false;
  }
  static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  uint8_t ihdr[13];
  put32(ihdr, static_cast<uint32_t>(w));
  put32(ihdr + 4, static_cast<uint32_t>(h));
  const uint8_t format[5] = {8, 2, 0, 0, 0};  // 8-bit RGB, deflate, adaptive filters, no interlace
  std::memcpy(ihdr + 8, format, 5);
  // Written aside and renamed: nobody ever sees half a picture under its name.
  const std::string part = path + ".part";
  FILE* f = std::fopen(part.c_str(), "wb");
  bool ok = f && std::fwrite(signature, 1, 8, f) == 8 && chunk(f, "IHDR", ihdr, sizeof ihdr) &&
            chunk(f, "IDAT", packed.data(), packed_size) && chunk(f, "IEND", nullptr, 0);
  // Buffered bytes may reach the disk only at the close, so a failure here also keeps the file
  // from being renamed.
  if (f && std::fclose(f) != 0) ok = false;
  if (ok && std::rename(part.c_str(), path.c_str()) != 0) ok = false;
  if (!ok) {
    if (error) *error = std::string("cannot write the file: ") + std::strerror(errno);
    std::remove(part.c_str());
  }
  return ok;
}

PngWriter::~PngWriter() {
  {
    std::lock_guard lock(mutex_);
    // Set under the lock, so the worker cannot miss it between testing its condition and going to
    // sleep. The join comes after the lock is released, because the worker needs the mutex to
    // finish.
    stopping_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

RgbImage PngWriter::blank(int width, int height) {
  RgbImage image;
  image.width = width;
  image.height = height;
  {
    std::lock_guard lock(mutex_);
    if (!spare_.empty()) {
      image.rgb = std::move(spare_.back());
      spare_.pop_back();
    }
  }
  // Reused storage keeps its old bytes through resize(), so the caller must fill every pixel.
  image.rgb.resize(static_cast<size_t>(std::max(width, 0)) * std::max(height, 0) * 3);
  return image;
}

void PngWriter::write(std::string path, RgbImage image) {
  {
    std::lock_guard lock(mutex_);
    queue_.emplace_back(std::move(path), std::move(image));
    if (!thread_.joinable()) thread_ = std::thread([this] { work(); });
  }
  wake_.notify_one();
}

void PngWriter::wait() {
  std::unique_lock lock(mutex_);
  // An empty queue is not enough: the last job leaves it before its file is written.
  done_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void PngWriter::work() {
  for (;;) {
    std::pair<std::string, RgbImage> job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (queue_.empty()) return;  // stopping, and everything is written
      job = std::move(queue_.front());
      queue_.pop_front();
      // Raised in the same locked section as the pop, so wait() never finds the queue empty and
      // the worker idle in between.
      busy_ = true;
    }
    std::string error;
    if (!write_png(job.first, job.second, &error))
      error_log("Screenshot '" + job.first + "' failed: " + error);
    {
      std::lock_guard lock(mutex_);
      busy_ = false;
      if (spare_.empty()) spare_.push_back(std::move(job.second.rgb));
    }
    done_.notify_all();
  }
}

}  // namespace eng
