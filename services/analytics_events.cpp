/*
 * Builds the event names that carry a number, by joining a fixed prefix, the plain decimal number
 * and a suffix.
 */
#include "services/analytics_events.h"

namespace analytics_events {
namespace {
// The race-size index counts from 0 but the name counts from 1: index 0, level 7 and "_start" give
// "mode_1_level_7_start".
std::string mode_level(int index, int level, const char* suffix) {
  return "mode_" + std::to_string(index + 1) + "_level_" + std::to_string(level) + suffix;
}
}  // namespace

std::string selected_mode(int i) { return "selected_mode" + std::to_string(i); }
std::string bike_selected_mode(int i) { return "bike_selected_mode" + std::to_string(i); }
std::string level_start(int i, int level) { return mode_level(i, level, "_start"); }
std::string level_complete(int i, int level) { return mode_level(i, level, "_complete"); }
std::string level_failed(int i, int level) { return mode_level(i, level, "_failed"); }
// Uses the index as it is, unlike mode_level: index 0 and level 7 give "pause_home_mode0_level7".
std::string pause_home(int i, int level) {
  return "pause_home_mode" + std::to_string(i) + "_level" + std::to_string(level);
}

std::string medal_won(int medal, int level) {
  static constexpr const char* kNames[] = {"none", "bronze", "silver", "gold"};
  // The range check keeps the array index within 0 to 3; a medal of 5 on level 2 gives
  // "medal_won_none_level_2".
  const char* name = medal >= 0 && medal <= 3 ? kNames[medal] : "none";
  return std::string("medal_won_") + name + "_level_" + std::to_string(level);
}

}  // namespace analytics_events
