// Replay files: what is written reads back the same, compactly; a file of another version, a
// cut-short or damaged one is refused with a line; the best run is only replaced by a faster
// finish.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "state/replay_file.h"

namespace {

// A minute of a race at 60 frames a second: the throttle held, a lean now and then, a jump.
ReplayFile minute_of_racing() {
  ReplayFile f;
  f.game_version = "1.2.3";
  f.seed = 18446744073709551615ull;
  f.level = 8;
  f.racers = 6;
  f.bike = 3;
  f.fps = 60;
  f.width = 1280;
  f.height = 720;
  for (int i = 0; i < 3600; ++i) {
    ReplayFrame fr;
    fr.touches.push_back({1, 1180, 620});
    if (i % 90 < 20) fr.touches.push_back({2, 100, 600});
    if (i % 300 == 7) fr.touches.push_back({3, 1050, 640});
    if (i == 2000) fr.flags = ReplayFrame::kSkipCrashWait;
    f.frames.push_back(fr);
  }
  f.help_shown = true;
  for (int i = 0; i < 3600; ++i) f.frame_ms.push_back(static_cast<uint16_t>(i % 3 ? 17 : 16));
  for (int s = 0; s < 60; ++s) f.checksums.push_back(0x9E3779B9u * static_cast<uint32_t>(s + 1));
  f.finished = true;
  f.times = {{"Dusty", 5843}, {"Rex", 6012}, {"Kai", -1}};
  return f;
}

std::filesystem::path scratch(const char* name) {
  auto dir = std::filesystem::temp_directory_path() / "dirtline_replay_tests";
  std::filesystem::create_directories(dir);
  auto p = dir / name;
  std::filesystem::remove(p);
  return p;
}

TEST(ReplayFile, RoundTripIsExactAndAFewKilobytesAMinute) {
  const ReplayFile f = minute_of_racing();
  const std::string bytes = f.encode();
  std::string problem;
  auto back = ReplayFile::decode(bytes, problem);
  ASSERT_TRUE(back) << problem;
  EXPECT_EQ(*back, f);
  EXPECT_EQ(back->player_time(), 5843);
  EXPECT_LT(bytes.size(), 8u * 1024) << "a minute of input took " << bytes.size() << " bytes";

  const auto path = scratch("round_trip.dlreplay");
  ASSERT_TRUE(f.save(path.string(), problem)) << problem;
  auto loaded = ReplayFile::load(path.string(), problem);
  ASSERT_TRUE(loaded) << problem;
  EXPECT_EQ(*loaded, f);
}

TEST(ReplayFile, OtherVersionCutShortOrDamagedIsRefusedWithOneLine) {
  const std::string good = minute_of_racing().encode();
  std::string other_version = good;
  other_version[4] = 9;
  std::string flipped = good;
  flipped[good.size() / 2] ^= 0x10;
  struct Case {
    const char* what;
    std::string bytes;
    const char* says;
  } cases[] = {
      {"another version", other_version, "version 9"},
      {"cut short", good.substr(0, good.size() / 3), "cut short"},
      {"cut after the header", good.substr(0, 12), "cut short"},
      {"one byte changed", flipped, "damaged"},
      {"not a replay", "PK\x03\x04 something else", "not a Dirtline replay"},
      {"empty", "", "not a Dirtline replay"},
  };
  for (const Case& c : cases) {
    std::string problem;
    EXPECT_FALSE(ReplayFile::decode(c.bytes, problem)) << c.what;
    EXPECT_NE(problem.find(c.says), std::string::npos) << c.what << ": " << problem;
    EXPECT_EQ(problem.find('\n'), std::string::npos) << c.what;
  }
  // Every cut of a good file is refused, none crashes.
  for (size_t n = 0; n < good.size(); n += 7) {
    std::string problem;
    EXPECT_FALSE(ReplayFile::decode(good.substr(0, n), problem)) << n;
  }
  std::string problem;
  EXPECT_FALSE(ReplayFile::load(scratch("missing.dlreplay").string(), problem));
  EXPECT_NE(problem.find("missing.dlreplay"), std::string::npos) << problem;
}

// The standard CRC-32, to make a version 2 file as that version wrote it.
uint32_t crc32_of(const std::string& bytes) {
  uint32_t c = 0xFFFFFFFFu;
  for (unsigned char b : bytes) {
    c ^= b;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
  }
  return c ^ 0xFFFFFFFFu;
}

// The ghost track of a minute's ride (12.5 poses a second): along a bumpy track, through a
// loop (the turn keeps counting past a whole turn), a crash and the bike put back.
TEST(ReplayFile, GhostTrackRoundTripsCompactlyAndVersion2FilesAreStillRead) {
  ReplayFile f = minute_of_racing();
  for (int i = 0; i < 750; ++i) {
    GhostPose p;
    p.x_mm = 12000 + i * 1300 - (i > 500 ? 40000 : 0);
    p.y_mm = -3000 + static_cast<int32_t>(2500 * std::sin(i * 0.05));
    p.turn = i >= 300 && i < 330 ? (i - 300) * 1250 : (i >= 330 ? 37500 : (i % 40) * 30 - 600);
    p.front_mm = -380 + (i % 7) * 9;
    p.back_mm = -380 - (i % 5) * 11;
    p.broken = i >= 480 && i <= 500;
    f.ghost.push_back(p);
  }
  const std::string bytes = f.encode();
  std::string problem;
  auto back = ReplayFile::decode(bytes, problem);
  ASSERT_TRUE(back) << problem;
  EXPECT_EQ(back->ghost, f.ghost);
  EXPECT_EQ(back->ghost_steps, ReplayFile::kGhostSteps);
  const size_t ghost_bytes = bytes.size() - minute_of_racing().encode().size();
  EXPECT_LT(ghost_bytes, 8u * 1024) << "a minute of ghost took " << ghost_bytes << " bytes";
  // Every cut inside the track is refused too.
  for (size_t n = bytes.size() - ghost_bytes; n < bytes.size(); n += 5)
    EXPECT_FALSE(ReplayFile::decode(bytes.substr(0, n), problem)) << n;

  // A version 2 file: no ghost track (here its two bytes: no steps, no poses).
  const ReplayFile old = minute_of_racing();
  std::string v2 = old.encode();
  v2.resize(v2.size() - 4 - 2);
  v2[4] = 2;
  const uint32_t crc = crc32_of(v2);
  for (int i = 0; i < 4; ++i) v2.push_back(static_cast<char>((crc >> (8 * i)) & 0xFF));
  auto read = ReplayFile::decode(v2, problem);
  ASSERT_TRUE(read) << problem;
  EXPECT_TRUE(read->ghost.empty());
  EXPECT_EQ(read->frames, old.frames);
  EXPECT_EQ(read->times, old.times);
}

TEST(ReplayFile, BestRunIsReplacedOnlyByAFasterFinish) {
  const auto best = scratch("best.dlreplay").string();
  auto run = [](int32_t hundredths, bool finished, int seed) {
    ReplayFile f = minute_of_racing();
    f.seed = static_cast<uint64_t>(seed);
    f.finished = finished;
    f.times.front().hundredths = finished ? hundredths : -1;
    return f;
  };
  struct Step {
    ReplayFile run;
    bool kept;
    uint64_t best_seed;
  } steps[] = {
      {run(0, false, 1), false, 0},  // a race not finished is never a best run
      {run(6000, true, 2), true, 2},  {run(6100, true, 3), false, 2},  // slower
      {run(6000, true, 4), false, 2},                                  // as fast: the first stays
      {run(5900, true, 5), true, 5},
  };
  for (const Step& s : steps) {
    std::string problem;
    EXPECT_EQ(replay_files::keep_if_best(s.run, best, problem), s.kept) << s.run.seed;
    if (s.best_seed == 0) continue;
    auto kept = ReplayFile::load(best, problem);
    ASSERT_TRUE(kept) << problem;
    EXPECT_EQ(kept->seed, s.best_seed);
  }
  // A damaged best file gives way to any finish.
  { std::ofstream(best, std::ios::binary | std::ios::trunc) << "DLRP\x01"; }
  std::string problem;
  EXPECT_TRUE(replay_files::keep_if_best(run(7000, true, 6), best, problem));
}

}  // namespace
