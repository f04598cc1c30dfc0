/*
 * Reads the gold, silver and bronze times of the levels from one JSON file and ranks a finishing
 * time against them. load() fetches the text and parse() checks it through read_times(), whose
 * strict order of times lets medal_for() test from the fastest down.
 */
#include "state/medal_times.h"

#include <cmath>

#include "state/content_loader.h"
#include "state/content_reader.h"

namespace {

// No level takes a rider longer than this (seconds).
constexpr double kMaxSeconds = 1000;

MedalTimes read_times(const ContentReader& doc) {
  doc.allow_only({"levels"});
  MedalTimes t;
  ContentReader levels = doc.field("levels");
  // The same number as least and most: a missing or an extra level fails the file.
  levels.list(MedalTimes::kLevels, MedalTimes::kLevels);
  for (int i = 0; i < MedalTimes::kLevels; ++i) {
    ContentReader l = levels.item(i);
    l.allow_only({"gold", "silver", "bronze"});
    MedalTimes::Level& m = t.levels[i];
    m.gold = l.field("gold").number_f(1, kMaxSeconds);
    m.silver = l.field("silver").number_f(1, kMaxSeconds);
    m.bronze = l.field("bronze").number_f(1, kMaxSeconds);
    // Equal times are refused too, since a silver equal to gold could not be won.
    if (!(m.gold < m.silver)) l.field("silver").fail("must be slower than gold");
    if (!(m.silver < m.bronze)) l.field("bronze").fail("must be slower than silver");
  }
  return t;
}

}  // namespace

Medal MedalTimes::Level::medal_for(float seconds) const {
  // Without this a zero or negative time would pass as gold.
  if (!std::isfinite(seconds) || seconds <= 0) return Medal::none;
  // Reaching a limit exactly earns the medal: with gold 30 and silver 35, 30 is gold and 30.1
  // silver.
  if (seconds <= gold) return Medal::gold;
  if (seconds <= silver) return Medal::silver;
  if (seconds <= bronze) return Medal::bronze;
  return Medal::none;
}

float MedalTimes::Level::time_of(Medal m) const {
  switch (m) {
    case Medal::gold:
      return gold;
    case Medal::silver:
      return silver;
    case Medal::bronze:
      return bronze;
    case Medal::none:
      break;
  }
  // No medal has no time; 0 cannot be a real limit, as those start at 1.
  return 0;
}

ContentResult<MedalTimes> MedalTimes::load() { return load(ContentLoader::content_dir()); }

ContentResult<MedalTimes> MedalTimes::load(const std::string& dir) {
  std::string file = ContentLoader::path_in(dir, kFile);
  auto text = ContentLoader::read_text(file);
  if (!text) return ContentResult<MedalTimes>::failure(text.error());
  return parse(file, text.value());
}

ContentResult<MedalTimes> MedalTimes::parse(const std::string& file, const std::string& text) {
  auto doc = ContentLoader::parse_json(file, text);
  if (!doc) return ContentResult<MedalTimes>::failure(doc.error());
  return ContentReader::read<MedalTimes>(file, doc.value(), read_times);
}

const char* medal_name(Medal m) {
  switch (m) {
    case Medal::gold:
      return "GOLD";
    case Medal::silver:
      return "SILVER";
    case Medal::bronze:
      return "BRONZE";
    case Medal::none:
      break;
  }
  return "NO MEDAL";
}
