#pragma once
// The analytics service: named events with at most one integer parameter, written as JSON
// lines to $XDG_STATE_HOME/dirtline/analytics.jsonl:
//   {"time": "2026-12-23T01:20:00.123Z", "name": "game_start", "params": {}}
// Sending is fire-and-forget: a write that fails is dropped (one debug line the first time),
// and the game never waits for it or reacts to it.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

class AnalyticsService {
 public:
  struct Event {
    std::string name;
    std::string param;  ///< empty: no parameter
    int value = 0;
  };

  /// Sends an event without a parameter.
  static void LogEvent(std::string_view name);
  /// Sends an event with one integer parameter.
  static void LogEvent(std::string_view name, std::string_view param, int value);
  /// The standard level-up event ("level_up" with "level").
  static void LogLevelUp(int level);

  /// Writes to `path` from now on ("" goes back to the state folder's file).
  static void set_log_path(const std::string& path);
  /// The events sent in this run, oldest first (the last 512), for tests and reports.
  static const std::vector<Event>& sent();
  static void clear_sent();

 private:
  static void write(const Event& e);
};
