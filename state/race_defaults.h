#pragma once
// RaceDefaults: the race scene's content values, from content/race_defaults.json: the coins
// each level pays, and the names used when the race scene is opened on its own (without the
// menu): the five fallback rider names and the player's test name.
#include <array>
#include <string>

#include "state/content_result.h"

struct RaceDefaults {
  static constexpr int kLevels = 15;
  static constexpr int kFallbackNames = 5;
  static constexpr const char* kFile = "race_defaults.json";

  /// Coins paid for winning each level, indexed by level number − 1 (`levelReward`).
  std::array<int, kLevels> levelReward{};
  /// Rider names when the race scene is opened without the menu (`aiPlayerNames`).
  std::array<std::string, kFallbackNames> aiPlayerNames;
  /// The player's name on the rank board when the race scene is opened without the menu.
  std::string testPlayerName;

  /// Loads and checks the file from the content folder.
  static ContentResult<RaceDefaults> load();
  /// The same from the content folder `dir`.
  static ContentResult<RaceDefaults> load(const std::string& dir);
  /// Checks the values given as text; `file` names it in the error line.
  static ContentResult<RaceDefaults> parse(const std::string& file, const std::string& text);
};
