#pragma once
// Every analytics event name and parameter the game sends, in one place. Names are sent
// exactly as written here, spaces and capitals included; names carrying a level number are
// the prefix, the decimal level and the suffix, nothing padded.
#include <string>
#include <string_view>

namespace analytics_events {

inline constexpr std::string_view game_start = "game_start";
inline constexpr std::string_view playbutton_mainmenu = "playbutton_mainmenu";
inline constexpr std::string_view mode_selection = "mode_selection";
inline constexpr std::string_view level_selection = "level_selection";
inline constexpr std::string_view Level_Selection = "Level Selection";
inline constexpr std::string_view Level_Selection_param = "Level No.";
inline constexpr std::string_view bike_selection = "bike_selection";
inline constexpr std::string_view level_1_video_start = "level_1_video_start";
/// The results page's REPLAY was opened.
inline constexpr std::string_view replay_watched = "replay_watched";
/// The player finished ahead of the ghost of their best run.
inline constexpr std::string_view ghost_beaten = "ghost_beaten";
inline constexpr std::string_view level_1_video_end = "level_1_video_end";
inline constexpr std::string_view level_1_video_skip = "level_1_video_skip";
inline constexpr std::string_view pause_btn_clicked = "pause_btn_clicked";
inline constexpr std::string_view Level_Complete = "Level Complete";
/// The parameter of "Level Complete" has one trailing space.
inline constexpr std::string_view Level_Complete_param = "Level No. ";
/// Our analytics log's standard level-up event and its level parameter.
inline constexpr std::string_view level_up = "level_up";
inline constexpr std::string_view level_up_param = "level";

/// "selected_mode0" … "selected_mode2" for race-size index 0 … 2 (two, four, six racers).
std::string selected_mode(int race_size_index);
/// "bike_selected_mode0" … "bike_selected_mode2".
std::string bike_selected_mode(int race_size_index);
/// "mode_1_level_N_start" … "mode_3_level_N_start" for race-size index 0 … 2.
std::string level_start(int race_size_index, int level);
std::string level_complete(int race_size_index, int level);
std::string level_failed(int race_size_index, int level);
/// "pause_home_mode0_levelN" … (no separator before N).
std::string pause_home(int race_size_index, int level);
/// A time trial won a medal: "medal_won_gold_level_N", "medal_won_silver_level_N",
/// "medal_won_bronze_level_N" (`medal` 3 gold, 2 silver, 1 bronze).
std::string medal_won(int medal, int level);

}  // namespace analytics_events
