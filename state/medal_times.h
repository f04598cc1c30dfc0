#pragma once
// MedalTimes: the time-trial medal times of the two-racer levels, from
// content/medal_times.json. A medal is won by finishing a level in its time or faster.
#include <array>
#include <string>

#include "state/content_result.h"

/// The medals of a time trial, worst first; a finish slower than bronze wins none.
enum class Medal { none = 0, bronze = 1, silver = 2, gold = 3 };

struct MedalTimes {
  static constexpr int kLevels = 15;
  static constexpr const char* kFile = "medal_times.json";

  /// One level's times in seconds: gold < silver < bronze.
  struct Level {
    float gold = 0, silver = 0, bronze = 0;
    /// The medal a finish in `seconds` wins; none for a time that is not a positive number.
    Medal medal_for(float seconds) const;
    /// The time of `m` (0 for none).
    float time_of(Medal m) const;
  };
  /// Indexed by level number − 1.
  std::array<Level, kLevels> levels{};

  /// Loads and checks the file from the content folder.
  static ContentResult<MedalTimes> load();
  /// The same from the content folder `dir`.
  static ContentResult<MedalTimes> load(const std::string& dir);
  /// Checks the values given as text; `file` names it in the error line.
  static ContentResult<MedalTimes> parse(const std::string& file, const std::string& text);
};

/// "GOLD", "SILVER", "BRONZE" or "NO MEDAL".
const char* medal_name(Medal m);
