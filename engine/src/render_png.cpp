#include "render_png.h"

#include <zlib.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/log.h"

namespace eng {

namespace {

void put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(v >> s));
}

void chunk(std::vector<uint8_t>& out, const char type[4], const uint8_t* data, size_t n) {
  put32(out, static_cast<uint32_t>(n));
  const size_t at = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data, data + n);
  const uLong crc = crc32(0L, out.data() + at, static_cast<uInt>(n + 4));
  put32(out, static_cast<uint32_t>(crc));
}

}  // namespace

bool write_png(const std::string& path, const RgbImage& image, std::string* error) {
  const int w = image.width, h = image.height;
  if (w <= 0 || h <= 0 || image.rgb.size() != static_cast<size_t>(w) * h * 3) {
    if (error) *error = "empty picture";
    return false;
  }
  // Each row: filter type 1 (each byte less the same byte of the pixel to its left), which
  // turns the flat colours of the game's art into runs of zeros that deflate quickly.
  const size_t row = static_cast<size_t>(w) * 3;
  std::vector<uint8_t> raw((row + 1) * h);
  for (int y = 0; y < h; ++y) {
    const uint8_t* src = image.rgb.data() + row * y;
    uint8_t* dst = raw.data() + (row + 1) * y;
    dst[0] = 1;
    std::memcpy(dst + 1, src, 3);
    for (size_t i = 3; i < row; ++i) dst[1 + i] = static_cast<uint8_t>(src[i] - src[i - 3]);
  }
  uLongf packed_size = compressBound(static_cast<uLong>(raw.size()));
  std::vector<uint8_t> packed(packed_size);
  if (compress2(packed.data(), &packed_size, raw.data(), static_cast<uLong>(raw.size()),
                Z_BEST_SPEED) != Z_OK) {
    if (error) *error = "cannot compress the picture";
    return false;
  }
  std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::vector<uint8_t> ihdr;
  put32(ihdr, static_cast<uint32_t>(w));
  put32(ihdr, static_cast<uint32_t>(h));
  ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});  // 8-bit RGB, deflate, adaptive filters, no interlace
  chunk(out, "IHDR", ihdr.data(), ihdr.size());
  chunk(out, "IDAT", packed.data(), packed_size);
  chunk(out, "IEND", nullptr, 0);
  // Written aside and renamed: nobody ever sees half a picture under its name.
  const std::string part = path + ".part";
  FILE* f = std::fopen(part.c_str(), "wb");
  bool ok = f && std::fwrite(out.data(), 1, out.size(), f) == out.size();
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
    stopping_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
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
      busy_ = true;
    }
    std::string error;
    if (!write_png(job.first, job.second, &error))
      error_log("Screenshot '" + job.first + "' failed: " + error);
    {
      std::lock_guard lock(mutex_);
      busy_ = false;
    }
    done_.notify_all();
  }
}

}  // namespace eng
