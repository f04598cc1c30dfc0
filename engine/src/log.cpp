/*
 * Sends log lines to stderr and, after log_open succeeds, to a log file as well, and builds the
 * per-user directories for data, state, config and cache. The file handle and the quiet flag are
 * shared by the whole file: log_open and log_set_quiet set them and log_line reads them.
 */
#include "engine/log.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

namespace eng {
namespace {

std::FILE* g_file = nullptr;
bool g_quiet = false;

std::string xdg_dir(const char* var, const char* fallback) {
  std::filesystem::path base;
  // An empty variable counts as unset. With XDG_DATA_HOME unset and HOME=/home/u, data_dir gives
  // /home/u/.local/share/dirtline.
  if (const char* v = std::getenv(var); v && *v) {
    base = v;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    base = std::filesystem::path(home) / fallback;
  } else {
    base = std::filesystem::temp_directory_path();
  }
  std::filesystem::path dir = base / "dirtline";
  // The error code keeps a failure from throwing; the path is returned even when the directory
  // could not be made.
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  return dir.string();
}

const char* prefix(LogLevel level) {
  switch (level) {
    case LogLevel::warning:
      return "warning: ";
    case LogLevel::error:
      return "error: ";
    default:
      return "";
  }
}

}  // namespace

std::string data_dir() { return xdg_dir("XDG_DATA_HOME", ".local/share"); }
std::string state_dir() { return xdg_dir("XDG_STATE_HOME", ".local/state"); }
std::string config_dir() { return xdg_dir("XDG_CONFIG_HOME", ".config"); }
std::string cache_dir() { return xdg_dir("XDG_CACHE_HOME", ".cache"); }

void log_line(LogLevel level, std::string_view text) {
  // Quiet holds back debug lines on stderr only; the file still gets them.
  if (!g_quiet || level != LogLevel::debug) {
    // A string_view need not end in a null, so its length is passed along.
    std::fprintf(stderr, "%s%.*s\n", prefix(level), static_cast<int>(text.size()), text.data());
  }
  if (g_file) {
    std::fprintf(g_file, "%s%.*s\n", prefix(level), static_cast<int>(text.size()), text.data());
    std::fflush(g_file);
  }
}

bool error_log_once(std::string_view text) {
  static std::set<std::string, std::less<>> said;
  if (said.contains(text)) return false;
  said.emplace(text);
  error_log(text);
  return true;
}

bool log_open() {
  // A second call keeps the open handle, while a failed one leaves it null so a later call tries
  // again.
  if (g_file) return true;
  std::string path = state_dir() + "/dirtline.log";
  g_file = std::fopen(path.c_str(), "a");
  return g_file != nullptr;
}

void log_set_quiet(bool quiet) { g_quiet = quiet; }

}  // namespace eng
