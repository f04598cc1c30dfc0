/*
 * Converts a recorded run to a compact byte string and back, and keeps such files on disk.
 * Encoding writes the fields in a fixed order through Writer, packs repeats as runs and the ghost
 * as differences, and ends with a CRC-32 of all before it. Decoding must read in exactly that
 * order; Reader collects errors in flags that are judged at the end, while counts are bounded
 * along the way. Saving goes through a temporary file, and keep_if_best compares a run with the
 * stored one before replacing it.
 */
#include "state/replay_file.h"

#include <engine/log.h>
#include <engine/prefs.h>

#include <algorithm>
#include <array>
#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace {

constexpr char kMagic[4] = {'D', 'L', 'R', 'P'};
// A sane upper bound on counts read from a file, so a damaged count cannot ask for gigabytes.
constexpr uint64_t kMaxCount = 1u << 24;

// A signed number as an unsigned one with the sign in the low bit, and back.
uint64_t zig(int64_t v) {
  // Small values of either sign stay small: 0, -1, 1, -2 become 0, 1, 2, 3. Adding 1 before
  // negating keeps the lowest int64_t from overflowing.
  return v < 0 ? (static_cast<uint64_t>(-(v + 1)) << 1) | 1 : static_cast<uint64_t>(v) << 1;
}
int64_t unzig(uint64_t v) {
  return (v & 1) ? -static_cast<int64_t>(v >> 1) - 1 : static_cast<int64_t>(v >> 1);
}

// Table-driven CRC-32 over the first `n` bytes, so decode can leave out the stored checksum at the
// end. The table is built once, on the first call.
uint32_t crc32(const std::string& bytes, size_t n) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  uint32_t c = 0xFFFFFFFFu;
  for (size_t i = 0; i < n; ++i) c = table[(c ^ static_cast<uint8_t>(bytes[i])) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

class Writer {
 public:
  void u8(uint32_t v) { out_.push_back(static_cast<char>(v & 0xFF)); }
  void u16(uint32_t v) { uint(v, 2); }
  void u32(uint32_t v) { uint(v, 4); }
  void u64(uint64_t v) { uint(v, 8); }
  // Seven bits a byte, lowest first, with the high bit set while more follow: 300 is written as
  // 0xAC 0x02.
  void varint(uint64_t v) {
    while (v >= 0x80) {
      u8(static_cast<uint32_t>(v & 0x7F) | 0x80);
      v >>= 7;
    }
    u8(static_cast<uint32_t>(v));
  }
  void zigzag(int64_t v) { varint(zig(v)); }
  void text(const std::string& s) {
    // The length has a single byte, so a longer text is cut to 255 bytes.
    const size_t n = std::min<size_t>(s.size(), 255);
    u8(static_cast<uint32_t>(n));
    out_.append(s, 0, n);
  }
  std::string& bytes() { return out_; }

 private:
  void uint(uint64_t v, int n) {
    // Lowest byte first whatever the machine's own order: 0x1234 in two bytes is 34 12.
    for (int i = 0; i < n; ++i) u8(static_cast<uint32_t>(v >> (8 * i)));
  }
  std::string out_;
};

// Reads from a byte string; any read past the end raises `short_` and yields zero.
class Reader {
 public:
  // Keeps a reference, so `bytes` must outlive the reader. `end` may lie before the real end, as
  // it does in decode to shut out the checksum.
  Reader(const std::string& bytes, size_t end) : in_(bytes), end_(end) {}
  uint64_t uint(int n) {
    uint64_t v = 0;
    for (int i = 0; i < n; ++i) v |= static_cast<uint64_t>(byte()) << (8 * i);
    return v;
  }
  uint64_t varint() {
    uint64_t v = 0;
    // Ten bytes at most; if the tenth still asks for more, the number is bad. Past the end byte()
    // yields 0, which has no high bit and so ends the loop.
    for (int shift = 0; shift < 64; shift += 7) {
      const uint8_t b = byte();
      v |= static_cast<uint64_t>(b & 0x7F) << shift;
      if (!(b & 0x80)) return v;
    }
    bad_ = true;
    return 0;
  }
  int64_t zigzag() { return unzig(varint()); }
  std::string text() {
    const size_t n = byte();
    if (pos_ + n > end_) {
      short_ = true;
      pos_ = end_;
      return {};
    }
    std::string s = in_.substr(pos_, n);
    pos_ += n;
    return s;
  }
  uint64_t count() {
    const uint64_t n = varint();
    if (n > kMaxCount) bad_ = true;
    // Once anything has been bad, each later count is 0, so loops driven by it do not run.
    return bad_ ? 0 : n;
  }
  bool short_read() const { return short_; }
  bool bad() const { return bad_; }
  bool at_end() const { return pos_ == end_; }

 private:
  uint8_t byte() {
    if (pos_ >= end_) {
      short_ = true;
      return 0;
    }
    return static_cast<uint8_t>(in_[pos_++]);
  }
  const std::string& in_;
  size_t end_;
  size_t pos_ = 0;
  bool short_ = false;
  bool bad_ = false;
};

void write_frame(Writer& w, const ReplayFrame& f) {
  w.u8(f.flags);
  // The count is capped at 255 to fit its byte, and the loop stops at the same limit so that the
  // two agree.
  w.u8(static_cast<uint32_t>(std::min<size_t>(f.touches.size(), 255)));
  for (size_t i = 0; i < f.touches.size() && i < 255; ++i) {
    w.u8(f.touches[i].id);
    w.u16(f.touches[i].x);
    w.u16(f.touches[i].y);
  }
}

// The ghost track: each pose as its difference from the one before.
void write_ghost(Writer& w, int steps, const std::vector<GhostPose>& poses) {
  w.u8(static_cast<uint32_t>(std::clamp(steps, 0, 255)));
  w.varint(poses.size());
  GhostPose was;
  for (const GhostPose& p : poses) {
    // Widened to 64 bits first, since the difference of two int32_t values may not fit in 32. The
    // first pose is taken against a default GhostPose, the same start read_ghost uses.
    w.zigzag(static_cast<int64_t>(p.x_mm) - was.x_mm);
    w.zigzag(static_cast<int64_t>(p.y_mm) - was.y_mm);
    w.zigzag(static_cast<int64_t>(p.turn) - was.turn);
    // The broken flag rides in the lowest bit: a front difference of -2 on a broken pose is zig 3,
    // shifted to 6, plus 1, so 7. read_ghost takes the bit off before undoing the zigzag.
    w.varint(zig(static_cast<int64_t>(p.front_mm) - was.front_mm) << 1 | (p.broken ? 1 : 0));
    w.zigzag(static_cast<int64_t>(p.back_mm) - was.back_mm);
    was = p;
  }
}

bool read_ghost(Reader& r, ReplayFile& f) {
  f.ghost_steps = static_cast<int>(r.uint(1));
  const uint64_t n = r.count();
  GhostPose p;
  auto add = [](int32_t base, int64_t d, bool& ok) {
    const int64_t v = static_cast<int64_t>(base) + d;
    // A coordinate outside int32_t clears `ok`, which stops the pose loop and makes read_ghost
    // return false.
    if (v < INT32_MIN || v > INT32_MAX) ok = false;
    return static_cast<int32_t>(v);
  };
  bool ok = true;
  for (uint64_t k = 0; k < n && !r.short_read() && !r.bad() && ok; ++k) {
    p.x_mm = add(p.x_mm, r.zigzag(), ok);
    p.y_mm = add(p.y_mm, r.zigzag(), ok);
    p.turn = add(p.turn, r.zigzag(), ok);
    const uint64_t front = r.varint();
    p.broken = (front & 1) != 0;
    p.front_mm = add(p.front_mm, unzig(front >> 1), ok);
    p.back_mm = add(p.back_mm, r.zigzag(), ok);
    f.ghost.push_back(p);
  }
  // Poses need a positive step count; a run without a ghost passes with both empty and zero.
  return ok && (f.ghost_steps > 0 || f.ghost.empty());
}

}  // namespace

std::optional<int32_t> ReplayFile::player_time() const {
  // The player is taken to be the first entry of `times`; a negative time there counts as none.
  if (!finished || times.empty() || times.front().hundredths < 0) return std::nullopt;
  return times.front().hundredths;
}

std::string ReplayFile::encode() const {
  Writer w;
  for (char c : kMagic) w.u8(static_cast<uint8_t>(c));
  // Magic and version have fixed sizes and places, so decode can check them before it relies on
  // the rest of the layout.
  w.u16(kVersion);
  w.text(game_version);
  w.u64(seed);
  w.u8(static_cast<uint32_t>(level));
  w.u8(static_cast<uint32_t>(racers));
  w.u8(static_cast<uint32_t>(bike));
  w.u16(static_cast<uint32_t>(fps));
  w.u16(static_cast<uint32_t>(width));
  w.u16(static_cast<uint32_t>(height));
  w.varint(frames.size());
  // Run-length: a run of equal frames is written once with its length.
  std::vector<std::pair<uint64_t, const ReplayFrame*>> runs;
  // Frames a, a, a, b become the runs (3, a) and (1, b). The pointers refer into `frames`, which
  // does not change during the call.
  for (const ReplayFrame& f : frames) {
    if (!runs.empty() && *runs.back().second == f)
      ++runs.back().first;
    else
      runs.emplace_back(1, &f);
  }
  w.varint(runs.size());
  for (const auto& [n, f] : runs) {
    w.varint(n);
    write_frame(w, *f);
  }
  w.u8(help_shown ? 1 : 0);
  std::vector<std::pair<uint16_t, uint64_t>> times_run;
  for (uint16_t ms : frame_ms) {
    // Same packing, but the value goes before its length here: 16, 16, 17 is written as 16, 2, 17,
    // 1.
    if (!times_run.empty() && times_run.back().first == ms)
      ++times_run.back().second;
    else
      times_run.emplace_back(ms, 1);
  }
  w.varint(times_run.size());
  for (const auto& [ms, n] : times_run) {
    w.varint(ms);
    w.varint(n);
  }
  w.varint(checksums.size());
  for (uint32_t c : checksums) w.u32(c);
  w.u8(finished ? 1 : 0);
  w.u8(static_cast<uint32_t>(std::min<size_t>(times.size(), 255)));
  for (size_t i = 0; i < times.size() && i < 255; ++i) {
    w.text(times[i].name);
    w.u32(static_cast<uint32_t>(times[i].hundredths));
  }
  write_ghost(w, ghost_steps, ghost);
  std::string& out = w.bytes();
  // `out` is the writer's own buffer, so the sum must be taken before u32 appends to it.
  const uint32_t crc = crc32(out, out.size());
  w.u32(crc);
  return out;
}

std::optional<ReplayFile> ReplayFile::decode(const std::string& bytes, std::string& problem) {
  if (bytes.size() < 6 || bytes.compare(0, 4, kMagic, 4) != 0) {
    problem = "not a Dirtline replay file";
    return std::nullopt;
  }
  const unsigned version =
      static_cast<uint8_t>(bytes[4]) | (static_cast<unsigned>(static_cast<uint8_t>(bytes[5])) << 8);
  if (version < kOldestVersion || version > kVersion) {
    problem = "replay file version " + std::to_string(version) + " (this game reads versions " +
              std::to_string(kOldestVersion) + " to " + std::to_string(kVersion) + ")";
    return std::nullopt;
  }
  // Six bytes of magic and version plus four of checksum is the least that the steps below can
  // index.
  if (bytes.size() < 10) {
    problem = "replay file cut short";
    return std::nullopt;
  }
  const size_t body = bytes.size() - 4;
  Reader r(bytes, body);
  // Steps over the magic and version, already checked above.
  r.uint(6);
  ReplayFile f;
  f.game_version = r.text();
  f.seed = r.uint(8);
  f.level = static_cast<int>(r.uint(1));
  f.racers = static_cast<int>(r.uint(1));
  f.bike = static_cast<int>(r.uint(1));
  f.fps = static_cast<int>(r.uint(2));
  f.width = static_cast<int>(r.uint(2));
  f.height = static_cast<int>(r.uint(2));
  const uint64_t frames = r.count();
  const uint64_t runs = r.count();
  for (uint64_t k = 0; k < runs && !r.short_read() && !r.bad(); ++k) {
    const uint64_t n = r.count();
    ReplayFrame fr;
    fr.flags = static_cast<uint8_t>(r.uint(1));
    const uint64_t touches = r.uint(1);
    for (uint64_t t = 0; t < touches; ++t) {
      ReplayTouch rt;
      rt.id = static_cast<uint8_t>(r.uint(1));
      rt.x = static_cast<uint16_t>(r.uint(2));
      rt.y = static_cast<uint16_t>(r.uint(2));
      fr.touches.push_back(rt);
    }
    // Tested before inserting, because the checksum is not compared until the end and a damaged
    // run length could be huge. With 10 frames declared and 8 held, a run of 3 is refused.
    if (f.frames.size() + n > frames) {
      problem = "replay file damaged (more frames than it says)";
      return std::nullopt;
    }
    f.frames.insert(f.frames.end(), n, fr);
  }
  f.help_shown = (r.uint(1) & 1) != 0;
  const uint64_t time_runs = r.count();
  for (uint64_t k = 0; k < time_runs && !r.short_read() && !r.bad(); ++k) {
    const uint64_t ms = r.varint();
    const uint64_t n = r.count();
    // A time must fit the 16 bits it is stored in, and there may be no more times than frames.
    if (ms > 0xFFFF || f.frame_ms.size() + n > frames) {
      problem = "replay file damaged (its frame times do not fit)";
      return std::nullopt;
    }
    f.frame_ms.insert(f.frame_ms.end(), n, static_cast<uint16_t>(ms));
  }
  const uint64_t sums = r.count();
  for (uint64_t k = 0; k < sums && !r.short_read(); ++k)
    f.checksums.push_back(static_cast<uint32_t>(r.uint(4)));
  f.finished = r.uint(1) != 0;
  const uint64_t racers = r.uint(1);
  for (uint64_t k = 0; k < racers && !r.short_read(); ++k) {
    ReplayRacerTime t;
    t.name = r.text();
    t.hundredths = static_cast<int32_t>(static_cast<uint32_t>(r.uint(4)));
    f.times.push_back(t);
  }
  f.ghost_steps = 0;
  // Versions below 3 carry no ghost track, so nothing is read for them and the ghost stays empty.
  const bool ghost_fits = version < 3 || read_ghost(r, f);
  const uint32_t stored = static_cast<uint32_t>(static_cast<uint8_t>(bytes[body])) |
                          static_cast<uint32_t>(static_cast<uint8_t>(bytes[body + 1])) << 8 |
                          static_cast<uint32_t>(static_cast<uint8_t>(bytes[body + 2])) << 16 |
                          static_cast<uint32_t>(static_cast<uint8_t>(bytes[body + 3])) << 24;
  // Judged before the ghost and the checksum, since a shortened file would usually fail those too
  // and get a less fitting message. Frame times may be missing altogether, but otherwise there is
  // one for each frame.
  if (r.short_read() || f.frames.size() != frames ||
      (!f.frame_ms.empty() && f.frame_ms.size() != frames)) {
    problem = "replay file cut short";
    return std::nullopt;
  }
  if (!ghost_fits) {
    problem = "replay file damaged (its ghost track does not fit)";
    return std::nullopt;
  }
  // Bytes left over before the checksum are refused as well.
  if (r.bad() || !r.at_end() || stored != crc32(bytes, body)) {
    problem = "replay file damaged (its checksum does not match)";
    return std::nullopt;
  }
  return f;
}

bool ReplayFile::save(const std::string& path, std::string& problem) const {
  std::error_code ec;
  const std::filesystem::path p(path);
  // A failure here is not reported by itself; the open below then fails and gives the message.
  if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
  // The new file is written beside the old one and renamed over it, so a write error found here
  // leaves the old one as it was.
  const std::string tmp = path + ".tmp";
  {
    // The inner block closes the stream before the rename.
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    const std::string bytes = encode();
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      problem = "cannot write " + tmp;
      return false;
    }
  }
  std::filesystem::rename(tmp, path, ec);
  if (ec) {
    problem = "cannot write " + path + ": " + ec.message();
    // Comes after the message is built, because it overwrites `ec`.
    std::filesystem::remove(tmp, ec);
    return false;
  }
  return true;
}

std::optional<ReplayFile> ReplayFile::load(const std::string& path, std::string& problem) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    problem = "cannot read " + path;
    return std::nullopt;
  }
  std::ostringstream s;
  s << in.rdbuf();
  auto f = decode(s.str(), problem);
  if (!f) problem = path + ": " + problem;
  return f;
}

namespace replay_files {

std::string folder() {
  const std::string& store = eng::prefs().path();
  // The replays lie beside the preference store's file, or in the data folder when the store has
  // no path.
  const std::filesystem::path base = store.empty() ? std::filesystem::path(eng::data_dir())
                                                   : std::filesystem::path(store).parent_path();
  return (base / "replays").string();
}

std::string last_path() { return folder() + "/last.dlreplay"; }

std::string best_path(int level, int racers) {
  return folder() + "/best-L" + std::to_string(level) + "-R" + std::to_string(racers) + ".dlreplay";
}

bool keep_if_best(const ReplayFile& run, const std::string& best, std::string& problem) {
  const auto mine = run.player_time();
  if (!mine) return false;
  std::string unread;
  // A best file that cannot be read counts as no best and is replaced; its error goes to `unread`,
  // so `problem` is left alone.
  if (auto kept = ReplayFile::load(best, unread)) {
    const auto theirs = kept->player_time();
    // A tie keeps the older run: 6210 against a stored 6210 returns false.
    if (theirs && *theirs <= *mine) return false;
  }
  return run.save(best, problem);
}

}  // namespace replay_files
