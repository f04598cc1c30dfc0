/*
 * Turns each event into one line of JSON appended to a log file. The public calls all end in
 * write, which first keeps the event in memory and hands it to the run's automation record, and
 * only then tries the file. One LogFile holds the open file, its path and the recent events for
 * the whole program. The file is opened by the first event that needs it, so set_log_path only has
 * to close the old one.
 */
#include "services/analytics_service.h"

#include <engine/automation.h>
#include <engine/log.h>

#include <chrono>
#include <ctime>
#include <nlohmann/json.hpp>

#include "services/analytics_events.h"

namespace {

struct LogFile {
  std::string path;  // empty: the state folder's analytics.jsonl
  std::FILE* file = nullptr;
  bool warned = false;
  std::vector<AnalyticsService::Event> sent;
};

// A function-local static is built on first use, so an event logged early in start-up already
// finds it ready.
LogFile& log_file() {
  static LogFile f;
  return f;
}

std::string utc_now() {
  using namespace std::chrono;
  auto now = system_clock::now();
  std::time_t t = system_clock::to_time_t(now);
  // The remainder keeps just the part below one second: 5042 ms since the epoch gives 42, printed
  // as ".042".
  int ms = static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", tm.tm_year + 1900,
                tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, ms);
  return buf;
}

}  // namespace

void AnalyticsService::LogEvent(std::string_view name) { write({std::string(name), "", 0}); }

void AnalyticsService::LogEvent(std::string_view name, std::string_view param, int value) {
  write({std::string(name), std::string(param), value});
}

void AnalyticsService::LogLevelUp(int level) {
  LogEvent(analytics_events::level_up, analytics_events::level_up_param, level);
}

void AnalyticsService::set_log_path(const std::string& path) {
  LogFile& f = log_file();
  if (f.file) std::fclose(f.file);
  f.file = nullptr;
  f.path = path;
  // A new path gets its own warning if it fails too.
  f.warned = false;
}

const std::vector<AnalyticsService::Event>& AnalyticsService::sent() { return log_file().sent; }
void AnalyticsService::clear_sent() { log_file().sent.clear(); }

void AnalyticsService::write(const Event& e) {
  LogFile& f = log_file();
  // Dropping the oldest entry at 512 before adding the new one keeps the list from ever growing
  // past 512.
  if (f.sent.size() >= 512) f.sent.erase(f.sent.begin());
  // Recorded before the file is touched, so sent() and the automation record hold the event even
  // when the file cannot be written.
  f.sent.push_back(e);
  eng::Automation::record_event(e.name, e.param, e.value);  // the run's report and scripts
  if (!f.file) {
    std::string path = f.path.empty() ? eng::state_dir() + "/analytics.jsonl" : f.path;
    // Append mode keeps the lines of earlier runs. After a failed open the file stays null, so the
    // next event tries again, but the warning is not repeated.
    f.file = std::fopen(path.c_str(), "a");
    if (!f.file) {
      if (!f.warned) eng::debug_log("analytics: cannot write " + path + "; events are dropped");
      f.warned = true;
      return;
    }
  }
  // An explicit empty object makes an event without a parameter write "params": {} instead of
  // null.
  nlohmann::json line = {
      {"time", utc_now()}, {"name", e.name}, {"params", nlohmann::json::object()}};
  if (!e.param.empty()) line["params"][e.param] = e.value;
  // An indent of -1 keeps the event on one line, and the replace handler swaps invalid UTF-8 for a
  // replacement character where dump would otherwise throw.
  std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  // Flushing after each event hands the line to the system at once, so a later crash of the game
  // does not lose it.
  if (std::fwrite(text.data(), 1, text.size(), f.file) != text.size() || std::fflush(f.file) != 0) {
    if (!f.warned) eng::debug_log("analytics: a write failed; events may be dropped");
    f.warned = true;
  }
}
