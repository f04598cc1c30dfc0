#include "race/race_content.h"

#include <engine/log.h>
#include <algorithm>

namespace {

// Stand-in track for a level whose file cannot be used: flat, 400 units, finish at 360.
constexpr float kStandInLength = 400;
constexpr float kStandInFinish = 360;
constexpr float kStandInStep = 4;

std::unique_ptr<RaceContent>& slot() {
  static std::unique_ptr<RaceContent> content;
  return content;
}
int g_loads = 0;

RaceDefaults fallback_defaults() {
  RaceDefaults d;
  d.levelReward.fill(0);
  d.aiPlayerNames = {"Rider 1", "Rider 2", "Rider 3", "Rider 4", "Rider 5"};
  d.testPlayerName = "Player";
  return d;
}

}  // namespace

const RaceContent& RaceContent::get() {
  auto& s = slot();
  if (!s) {
    // The constructor is private, so std::make_unique can't be used here.
    s.reset(new RaceContent());
    s->load_defaults();
  }
  return *s;
}

// References from get() and defaults() dangle after this; a level still held by shared_ptr stays
// alive.
void RaceContent::reset() { slot().reset(); }

int RaceContent::load_count() { return g_loads; }

void RaceContent::load_defaults() {
  ++g_loads;
  auto defaults = RaceDefaults::load();
  if (defaults) {
    defaults_ = std::move(defaults).value();
  } else {
    eng::error_log(defaults.error());
    defaults_ = fallback_defaults();
  }
}

void RaceContent::load_level(int s, int l) const {
  const RaceSize size = static_cast<RaceSize>(s);
  auto result = LevelFile::load(size, l);
  if (result) {
    levels_[s][l - 1] = std::make_shared<const LevelFile>(std::move(result).value());
    ok_[s][l - 1] = true;
  } else {
    // ok_ keeps its initial false on this path.
    eng::error_log(result.error());
    levels_[s][l - 1] = std::make_shared<const LevelFile>(stand_in_level(size, l));
  }
}

std::shared_ptr<const LevelFile> RaceContent::level(RaceSize size, int level) const {
  int s = std::clamp(static_cast<int>(size), 0, kRaceSizes - 1);
  int l = (level >= 1 && level <= LevelFile::kLevelsPerRaceSize) ? level : 1;
  if (!levels_[s][l - 1]) load_level(s, l);
  return levels_[s][l - 1];
}

bool RaceContent::level_ok(RaceSize size, int level) const {
  int s = std::clamp(static_cast<int>(size), 0, kRaceSizes - 1);
  if (level < 1 || level > LevelFile::kLevelsPerRaceSize) return false;
  if (!levels_[s][level - 1]) load_level(s, level);
  return ok_[s][level - 1];
}

LevelFile RaceContent::stand_in_level(RaceSize size, int level) {
  LevelFile lf;
  lf.raceSize = size;
  lf.level = level;
  // Levels 1 to 5 get theme 0, 6 to 10 theme 1, 11 to 15 theme 2: level 7 gives 6 / 5 % 3 = 1.
  lf.theme = static_cast<LevelTheme>((level - 1) / 5 % 3);
  lf.start = {0, 1.2f};
  lf.startStand = {0, 0};
  // Points run from -30 to 398, well past the finish; the next, 402, is over the limit.
  for (float x = -30; x <= kStandInLength + 0.01f; x += kStandInStep) lf.terrain.push_back({x, 0});
  lf.finishPoint = {kStandInFinish, 1};
  lf.finishTrigger = {kStandInFinish - 0.75f, kStandInFinish + 0.75f, -2, 24};
  lf.finishCamPos = {kStandInFinish + 6, 2.5f, -9};
  return lf;
}
