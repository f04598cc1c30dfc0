#pragma once
// ContentLoader: where the game's data files live and how one is read. The content folder is
// the one `--content DIR` names, else the environment variable DIRTLINE_CONTENT, else the
// installed one beside the program (PREFIX/share/dirtline for PREFIX/bin/dirtline), else the
// one the build names (DIRTLINE_CONTENT_DIR). Files are JSON with // and /* */ comments allowed.
//
// Nothing here throws: a file that is missing, unreadable or not valid JSON gives an error
// result whose line names the file and the problem.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "state/content_result.h"

class ContentLoader {
 public:
  /// The content folder: the one set_content_dir() named, else $DIRTLINE_CONTENT when set and
  /// not empty, else the installed folder, else the build's folder.
  static std::string content_dir();
  /// PREFIX/share/dirtline when the running program is PREFIX/bin/dirtline and that folder
  /// holds the game's content; "" otherwise (a program run from its build folder).
  static std::string installed_content_dir();
  /// Reads the content from `dir` from now on (`--content`); "" goes back to the default.
  static void set_content_dir(const std::string& dir);
  /// `dir` + "/" + `relative`.
  static std::string path_in(const std::string& dir, std::string_view relative);

  /// The whole text of `file`; error line "<file>: cannot be read (<reason>)".
  static ContentResult<std::string> read_text(const std::string& file);
  /// `text` parsed as JSON with comments; error line "<file>: invalid JSON: <where/what>".
  static ContentResult<nlohmann::json> parse_json(const std::string& file, const std::string& text);
  /// read_text then parse_json.
  static ContentResult<nlohmann::json> read_json(const std::string& file);
};
