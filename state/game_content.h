#pragma once
// GameContent: every content file the game needs, loaded and checked together at start: the
// 45 levels, the bike table, the race defaults and the rider names. The first bad file stops
// the load with its one error line.
#include <array>
#include <string>

#include "state/bike_table.h"
#include "state/content_result.h"
#include "state/level_file.h"
#include "state/race_defaults.h"
#include "state/rider_names.h"

struct GameContent {
  static constexpr int kRaceSizes = 3;

  /// levels[race size][level − 1].
  std::array<std::array<LevelFile, LevelFile::kLevelsPerRaceSize>, kRaceSizes> levels;
  BikeTable bikes;
  RaceDefaults race;
  RiderNames riderNames;

  /// Level `level` (1 to 15) of race size `size`.
  const LevelFile& level(RaceSize size, int level) const {
    return levels[static_cast<int>(size)][level - 1];
  }

  /// Loads everything from the content folder (ContentLoader::content_dir()).
  static ContentResult<GameContent> load();
  /// Loads everything from the content folder `dir`.
  static ContentResult<GameContent> load(const std::string& dir);
};
