/*
 * Gives each remote switch's key text a single spelling, so a mistyped name at a point of use
 * fails to compile instead of asking for a key that does not exist. Every constant holds exactly
 * its own identifier as text, so a rename has to change both sides together. Being inline
 * constexpr, the constants can be included by many source files without duplicate definitions, and
 * their views point at literals that last for the whole program.
 */
#pragma once
// The remote switches the game reads, and the four local test defaults.
#include <string_view>

namespace remote_keys {

inline constexpr std::string_view vako_loading_mainmenu_race = "vako_loading_mainmenu_race";
inline constexpr std::string_view vako_int_ad_exit = "vako_int_ad_exit";
inline constexpr std::string_view vako_loading_levels_race = "vako_loading_levels_race";
inline constexpr std::string_view vako_int_ad_lvl = "vako_int_ad_lvl";
inline constexpr std::string_view vako_loading_garage_race = "vako_loading_garage_race";
inline constexpr std::string_view vako_int_ad_garage_race = "vako_int_ad_garage_race";
inline constexpr std::string_view vako_loading_homebutton = "vako_loading_homebutton";
inline constexpr std::string_view vako_bigbanner_ad_setting = "vako_bigbanner_ad_setting";
inline constexpr std::string_view vako_bigbanner_ad_exit = "vako_bigbanner_ad_exit";
inline constexpr std::string_view vako_bigbanner_ad_pause = "vako_bigbanner_ad_pause";
inline constexpr std::string_view vako_bigbanner_ad_fail = "vako_bigbanner_ad_fail";
inline constexpr std::string_view vako_bigbanner_ad_complete = "vako_bigbanner_ad_complete";

inline constexpr std::string_view config_test_string = "config_test_string";
inline constexpr std::string_view config_test_int = "config_test_int";
inline constexpr std::string_view config_test_float = "config_test_float";
inline constexpr std::string_view config_test_bool = "config_test_bool";

}  // namespace remote_keys
