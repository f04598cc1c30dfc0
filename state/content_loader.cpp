/*
 * Finds the content folder and brings one file from disk to parsed JSON. content_dir tries its
 * sources in order of precedence at each call, so a later set_content_dir takes effect on the next
 * load. read_json chains read_text and parse_json and passes on the first error line it meets.
 */
#include "state/content_loader.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#ifndef DIRTLINE_CONTENT_DIR
#define DIRTLINE_CONTENT_DIR "content"
#endif

namespace {
// A static inside the function is built on first use, so the folder can be set or asked for even
// during static initialization.
std::string& chosen_dir() {
  static std::string dir;
  return dir;
}
}  // namespace

void ContentLoader::set_content_dir(const std::string& dir) { chosen_dir() = dir; }

std::string ContentLoader::installed_content_dir() {
  // Worked out once and kept for the program's life. Where /proc/self/exe cannot be read, the
  // result is "" and content_dir moves on to the build's folder.
  static const std::string dir = [] {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return std::string();
    // Two parent steps drop the program name and its folder: /usr/bin/dirtline gives /usr, then
    // /usr/share/dirtline.
    const std::filesystem::path share = exe.parent_path().parent_path() / "share" / "dirtline";
    return std::filesystem::is_regular_file(share / "bikes.json", ec) ? share.string()
                                                                      : std::string();
  }();
  return dir;
}

std::string ContentLoader::content_dir() {
  if (!chosen_dir().empty()) return chosen_dir();
  const char* env = std::getenv("DIRTLINE_CONTENT");
  if (env && *env) return env;
  if (std::string installed = installed_content_dir(); !installed.empty()) return installed;
  return DIRTLINE_CONTENT_DIR;
}

std::string ContentLoader::path_in(const std::string& dir, std::string_view relative) {
  if (dir.empty()) return std::string(relative);
  if (dir.back() == '/') return dir + std::string(relative);
  return dir + "/" + std::string(relative);
}

ContentResult<std::string> ContentLoader::read_text(const std::string& file) {
  std::error_code ec;
  // On Linux a folder can be opened as a stream and fails only on reading, so it is caught first
  // to give a clear reason.
  if (std::filesystem::is_directory(file, ec))
    return ContentResult<std::string>::failure(file + ": cannot be read (it is a folder)");
  // Cleared so that a value left by an earlier call is not reported as the reason for this
  // failure.
  errno = 0;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::string reason = errno ? std::strerror(errno) : "cannot open";
    return ContentResult<std::string>::failure(file + ": cannot be read (" + reason + ")");
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return ContentResult<std::string>::failure(file + ": cannot be read (I/O error)");
  return ContentResult<std::string>::success(text.str());
}

ContentResult<nlohmann::json> ContentLoader::parse_json(const std::string& file,
                                                        const std::string& text) {
  try {
    return ContentResult<nlohmann::json>::success(
        nlohmann::json::parse(text, nullptr, true, /*ignore_comments=*/true));
  } catch (const nlohmann::json::exception& e) {
    // The library's message starts with its own id ("[json.exception.parse_error.101] ");
    // the rest says where and what ("parse error at line 3, column 5: ...").
    std::string what = e.what();
    auto close = what.find("] ");
    if (what.rfind("[json.exception", 0) == 0 && close != std::string::npos)
      what = what.substr(close + 2);
    return ContentResult<nlohmann::json>::failure(file + ": invalid JSON: " + what);
  }
}

ContentResult<nlohmann::json> ContentLoader::read_json(const std::string& file) {
  auto text = read_text(file);
  if (!text) return ContentResult<nlohmann::json>::failure(text.error());
  return parse_json(file, text.value());
}
