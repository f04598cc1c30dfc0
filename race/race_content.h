#pragma once
// RaceContent: the content the race scene is built from — the 45 levels and the race defaults
// (level rewards, fallback rider names). The defaults are read on the first get(), each level
// file the first time that level is asked for; both are kept for the rest of the process, so
// a retry or the next level reads nothing again.
//
// Each file is loaded on its own: a bad level file gives its one error line and that level is
// replaced by a short flat stand-in track, so the scene still opens and every other level
// plays as written.
#include <array>
#include <memory>
#include <string>

#include "state/level_file.h"
#include "state/race_defaults.h"

class RaceContent {
 public:
  static constexpr int kRaceSizes = 3;

  /// The content, loaded on the first call.
  static const RaceContent& get();
  /// Forgets the loaded content; the next get() reads the files again (tests that point the
  /// content folder elsewhere).
  static void reset();
  /// How many times the content was read from scratch in this process (tests check the cache).
  static int load_count();

  /// Level `level` (1 to 15) of a race size, read on the first request; levels out of range
  /// give level 1.
  std::shared_ptr<const LevelFile> level(RaceSize size, int level) const;
  /// False when the level's file could not be used (the stand-in track is given instead).
  bool level_ok(RaceSize size, int level) const;
  const RaceDefaults& defaults() const { return defaults_; }

  /// The flat stand-in track used for a level whose file is bad.
  static LevelFile stand_in_level(RaceSize size, int level);

 private:
  RaceContent() = default;
  void load_defaults();
  // Reads one level's file (or makes its stand-in) into levels_.
  void load_level(int size_index, int level) const;

  mutable std::array<std::array<std::shared_ptr<const LevelFile>, LevelFile::kLevelsPerRaceSize>,
                     kRaceSizes>
      levels_;
  mutable std::array<std::array<bool, LevelFile::kLevelsPerRaceSize>, kRaceSizes> ok_{};
  RaceDefaults defaults_;
};
