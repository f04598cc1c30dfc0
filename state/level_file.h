#pragma once
// LevelFile: one level of one race size, as a designer writes it in
// content/levels/<two|four|six>/level_NN.json. The file is the source of truth (the level
// generator in tools/ only wrote the first version). Loading checks every field and that the
// track can be ridden: x rises left to right, climbs are not too steep for long, gaps are
// narrow enough to jump, and everything stands on (or above) the ground.
//
// World units, world up +y; the player's bike rides at depth z = 0.
#include <engine/math.h>

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/content_result.h"

/// Race size; the same numbers as `ModeSelection.NoOfRacers`.
enum class RaceSize { two = 0, four = 1, six = 2 };
/// Level theme; the same numbers as `LevelData.Theme`.
enum class LevelTheme { desert = 0, jungle = 1, snow = 2 };

/// "two", "four", "six" (the folder name).
std::string_view race_size_name(RaceSize size);
/// "desert", "jungle", "snow".
std::string_view theme_name(LevelTheme theme);

/// A point of the ground line. With `gap` the ground is open from this point to the next one
/// (this point is the take-off lip, the next one the landing edge).
struct TerrainPoint {
  float x = 0, y = 0;
  bool gap = false;
};

/// An axis-aligned box in the x-y plane, in world units.
struct FinishBox {
  float xMin = 0, xMax = 0, yMin = 0, yMax = 0;
  bool contains(eng::Vec2 p) const {
    return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax;
  }
};

/// A tagged track object ("Ball", "Hurdle", "Wooden" or "Coin", state/track_tags.h). For a
/// ball, hurdle or box `position` is where it touches the ground (bottom centre); for a coin
/// it is the coin's centre.
struct TrackObject {
  std::string tag;
  eng::Vec2 position;
};

/// A scenery hint the theme may draw: "tree" (cactus, palm or pine by theme), "bush", "rock"
/// or "sign", standing at `position` (z is the depth behind the track), scaled by `scale`.
struct DecorHint {
  std::string kind;
  eng::Vec3 position;
  float scale = 1.0f;
};

/// An open stretch of ground between terrain[lip] and terrain[lip + 1].
struct TerrainGap {
  std::size_t lip = 0;
  eng::Vec2 from, to;
};

struct LevelFile {
  static constexpr int kLevelsPerRaceSize = 15;

  RaceSize raceSize = RaceSize::two;
  int level = 1;  ///< 1 to 15
  LevelTheme theme = LevelTheme::desert;
  std::uint32_t seed = 0;   ///< the generator's seed for this level (informational)
  eng::Vec2 start;          ///< the player's bike (chassis) at the start
  eng::Vec2 startStand;     ///< the start stand, standing on the ground
  FinishBox finishTrigger;  ///< crossing it finishes the race
  eng::Vec2 finishPoint;    ///< racers' distances are measured to it
  eng::Vec3 finishCamPos;   ///< where the camera flies when the player finishes
  std::vector<TerrainPoint> terrain;
  std::vector<TrackObject> objects;
  std::vector<DecorHint> decor;

  /// Ground height at `x`; nothing outside the terrain or over a gap.
  std::optional<float> ground_y(float x) const;
  /// Every gap, left to right.
  std::vector<TerrainGap> gaps() const;
  /// The solid stretches of ground, left to right, each at least two points (one chain
  /// collider each).
  std::vector<std::vector<eng::Vec2>> solid_runs() const;
  /// Horizontal extent of the terrain.
  float length() const;

  /// "levels/two/level_01.json" and so on, relative to the content folder.
  static std::string relative_path(RaceSize size, int level);
  /// Loads and checks a level from the content folder (ContentLoader::content_dir()).
  static ContentResult<LevelFile> load(RaceSize size, int level);
  /// The same from the content folder `dir`. The file's "raceSize" and "level" must match.
  static ContentResult<LevelFile> load(RaceSize size, int level, const std::string& dir);
  /// Checks a level given as text; `file` names it in the error line.
  static ContentResult<LevelFile> parse(const std::string& file, const std::string& text);
  /// Checks a level given as parsed JSON.
  static ContentResult<LevelFile> from_json(const std::string& file, const nlohmann::json& doc);
};
