#pragma once
// The engine's debug log: plain lines to stderr and to dirtline.log in the user's state
// folder ($XDG_STATE_HOME/dirtline/, else ~/.local/state/dirtline/).
#include <string>
#include <string_view>

namespace eng {

enum class LogLevel { debug, warning, error };

/// Writes one line (no trailing newline needed). Safe before log_open().
void log_line(LogLevel level, std::string_view text);
inline void debug_log(std::string_view text) { log_line(LogLevel::debug, text); }
inline void warning_log(std::string_view text) { log_line(LogLevel::warning, text); }
inline void error_log(std::string_view text) { log_line(LogLevel::error, text); }
/// An error line that several screens may meet (a bad content file read by each of them):
/// written the first time this run, dropped after. Returns whether it was written.
bool error_log_once(std::string_view text);

/// Opens the log file in the state folder; false (and stderr only) when it cannot.
bool log_open();
/// Debug lines are dropped from stderr when quiet (tests); warnings and errors always show.
void log_set_quiet(bool quiet);

/// The user's folders for the game, created on demand: data ($XDG_DATA_HOME/dirtline),
/// state ($XDG_STATE_HOME/dirtline), config ($XDG_CONFIG_HOME/dirtline) and cache
/// ($XDG_CACHE_HOME/dirtline, things the game can make again).
std::string data_dir();
std::string state_dir();
std::string config_dir();
std::string cache_dir();

}  // namespace eng
