/*
 * Reads the levels first, then the bikes, race defaults and rider names, into one local value that
 * is handed out once every load has succeeded, so a failure gives the caller an error and no
 * half-filled content.
 */
#include "state/game_content.h"

#include "state/content_loader.h"

ContentResult<GameContent> GameContent::load() { return load(ContentLoader::content_dir()); }

ContentResult<GameContent> GameContent::load(const std::string& dir) {
  using Result = ContentResult<GameContent>;
  GameContent content;
  for (int s = 0; s < kRaceSizes; ++s) {
    for (int l = 1; l <= LevelFile::kLevelsPerRaceSize; ++l) {
      auto level = LevelFile::load(static_cast<RaceSize>(s), l, dir);
      if (!level) return Result::failure(level.error());
      // Levels count from 1 but the array from 0: level 15 goes to index 14.
      content.levels[s][l - 1] = std::move(level).value();
    }
  }
  auto bikes = BikeTable::load(dir);
  if (!bikes) return Result::failure(bikes.error());
  content.bikes = std::move(bikes).value();
  auto race = RaceDefaults::load(dir);
  if (!race) return Result::failure(race.error());
  content.race = std::move(race).value();
  auto names = RiderNames::load(dir);
  if (!names) return Result::failure(names.error());
  content.riderNames = std::move(names).value();
  return Result::success(std::move(content));
}
