/*
 * Turns the content file into a RaceDefaults in stages: load builds the path and reads the text,
 * parse makes a JSON document of it, and read_defaults takes the values out. An error from reading
 * or from JSON parsing is passed on at once, so the later stages run only on a usable document.
 */
#include "state/race_defaults.h"

#include "state/content_loader.h"
#include "state/content_reader.h"

namespace {

// Small enough for an int, so the cast in read_defaults loses nothing.
constexpr long long kMaxReward = 1000000;
constexpr std::size_t kMaxNameLength = 20;

std::string read_name(const ContentReader& r) {
  std::string name = r.text(1);
  if (name.size() > kMaxNameLength)
    r.fail("must be at most " + std::to_string(kMaxNameLength) + " characters");
  return name;
}

RaceDefaults read_defaults(const ContentReader& doc) {
  doc.allow_only({"levelReward", "aiPlayerNames", "testPlayerName"});
  RaceDefaults d;
  ContentReader rewards = doc.field("levelReward");
  // The size is checked before the loop, which asks for items 0 to 14 without testing for them.
  rewards.list(RaceDefaults::kLevels, RaceDefaults::kLevels);
  for (int i = 0; i < RaceDefaults::kLevels; ++i)
    d.levelReward[i] = static_cast<int>(rewards.item(i).integer(0, kMaxReward));
  ContentReader names = doc.field("aiPlayerNames");
  names.list(RaceDefaults::kFallbackNames, RaceDefaults::kFallbackNames);
  for (int i = 0; i < RaceDefaults::kFallbackNames; ++i)
    d.aiPlayerNames[i] = read_name(names.item(i));
  d.testPlayerName = read_name(doc.field("testPlayerName"));
  return d;
}

}  // namespace

ContentResult<RaceDefaults> RaceDefaults::load() { return load(ContentLoader::content_dir()); }

ContentResult<RaceDefaults> RaceDefaults::load(const std::string& dir) {
  std::string file = ContentLoader::path_in(dir, kFile);
  auto text = ContentLoader::read_text(file);
  if (!text) return ContentResult<RaceDefaults>::failure(text.error());
  return parse(file, text.value());
}

ContentResult<RaceDefaults> RaceDefaults::parse(const std::string& file, const std::string& text) {
  auto doc = ContentLoader::parse_json(file, text);
  if (!doc) return ContentResult<RaceDefaults>::failure(doc.error());
  return ContentReader::read<RaceDefaults>(file, doc.value(), read_defaults);
}
