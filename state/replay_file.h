#pragma once
// ReplayFile: a recorded race, as kept in the data folder's "replays" folder. It holds what a
// race needs to be ridden again exactly: the race's setup (seed, level, race size, bike, frame
// rate and screen size) and, for every frame of the race scene, the touches the game saw
// (the keyboard and a controller reach the bike as touches too) and the crash skips, plus a
// checksum of the player's position every second and the racers' finishing times.
//
// The file, version 3 (little-endian; "varint": 7 bits a byte, low first, high bit = more;
// "zigzag": a signed number n as 2n, or -2n-1 when negative, then a varint):
//
//   "DLRP"                    4 bytes
//   version                   u16, 3 (version 2 files, without the ghost track, are read too)
//   game version              u8 length + bytes
//   seed                      u64
//   level, racers, bike       u8 each
//   fps, width, height        u16 each
//   frames                    varint: frames of the race scene recorded
//   runs                      varint, then each run: varint count (frames in a row that are
//                             the same), u8 flags (1: the crash wait skipped), u8 touches,
//                             and per touch u8 id, u16 x, u16 y (screen pixels)
//   setup                     u8 flags (1: the help panel was shown before the start)
//   frame times               varint runs (0: every frame took 1/fps, a headless race), then
//                             each run: varint milliseconds, varint count of frames
//   checksums                 varint, then u32 each (one per second of game time)
//   finished                  u8 (the player crossed the line)
//   times                     u8 count, then per racer: u8 name length + name, i32
//                             hundredths of a second (-1: did not finish)
//   ghost track               (version 3) u8 physics steps from one pose to the next (0: no
//                             track), varint count, then per pose the zigzag differences from
//                             the pose before (the first from all zero): chassis x, y (mm),
//                             chassis turn (hundredths of a degree), front wheel height in the
//                             chassis frame (mm) times 2, plus 1 while the bike lay in pieces,
//                             and back wheel height (mm)
//   crc                       u32: CRC-32 of every byte before it
//
// A file of another version, a damaged one (bad crc) or one cut short is refused with one line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct ReplayTouch {
  uint8_t id = 0;
  uint16_t x = 0, y = 0;
  bool operator==(const ReplayTouch&) const = default;
};

/// What one frame of the race scene saw.
struct ReplayFrame {
  static constexpr uint8_t kSkipCrashWait = 1;
  uint8_t flags = 0;
  std::vector<ReplayTouch> touches;  ///< in the order they went down
  bool operator==(const ReplayFrame&) const = default;
};

/// Where the player's bike was at one pose of the ghost track: the chassis's world position
/// and turn, and how far below the chassis each wheel hung on its suspension.
struct GhostPose {
  int32_t x_mm = 0, y_mm = 0;
  int32_t turn = 0;  ///< hundredths of a degree, as the chassis body turned (not wrapped)
  int32_t front_mm = 0, back_mm = 0;  ///< wheel centre's height in the chassis frame
  bool broken = false;                ///< the bike lay in pieces (nothing to show)
  bool operator==(const GhostPose&) const = default;
};

struct ReplayRacerTime {
  std::string name;
  int32_t hundredths = -1;  ///< -1: did not finish
  bool operator==(const ReplayRacerTime&) const = default;
};

struct ReplayFile {
  static constexpr uint16_t kVersion = 3;
  /// The oldest version still read (it has no ghost track).
  static constexpr uint16_t kOldestVersion = 2;
  /// Physics steps from one ghost pose to the next (12.5 poses a second).
  static constexpr int kGhostSteps = 4;

  std::string game_version;
  uint64_t seed = 0;
  int level = 1;
  int racers = 2;
  int bike = 1;
  int fps = 60;
  int width = 1280, height = 720;
  std::vector<ReplayFrame> frames;
  /// The help panel stood before the start (it does until the player has read it once).
  bool help_shown = false;
  /// Each frame's real time in milliseconds (a windowed race); empty: 1/fps each.
  std::vector<uint16_t> frame_ms;
  std::vector<uint32_t> checksums;
  bool finished = false;
  /// The player first, then the computer riders.
  std::vector<ReplayRacerTime> times;
  /// The player's bike from the race's first physics step, one pose every `ghost_steps`
  /// steps until it crossed the line (empty in a version 2 file).
  int ghost_steps = kGhostSteps;
  std::vector<GhostPose> ghost;

  /// The player's finishing time in hundredths, or nothing.
  std::optional<int32_t> player_time() const;

  std::string encode() const;
  /// The file's content, or nothing with `problem` set to one line saying why.
  static std::optional<ReplayFile> decode(const std::string& bytes, std::string& problem);

  /// Writes atomically (a temporary file renamed over it); false with `problem` on failure.
  bool save(const std::string& path, std::string& problem) const;
  static std::optional<ReplayFile> load(const std::string& path, std::string& problem);

  bool operator==(const ReplayFile&) const = default;
};

namespace replay_files {
/// The data folder's replay folder ("<folder of the store>/replays").
std::string folder();
/// "last.dlreplay": the last race.
std::string last_path();
/// "best-L<level>-R<racers>.dlreplay": the best finished race of a level and race size.
std::string best_path(int level, int racers);
/// Keeps `run` as the best of its level and race size when it finished and is faster than
/// the kept one (or none is kept, or the kept one cannot be read). True when it was kept.
bool keep_if_best(const ReplayFile& run, const std::string& best, std::string& problem);
}  // namespace replay_files
