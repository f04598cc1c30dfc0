#pragma once
// RiderNames: the opponent names the opponent-search screen draws from, content/ainames.txt,
// one name per line. Blank lines are skipped; spaces around a name are trimmed.
#include <string>
#include <vector>

#include "state/content_result.h"

struct RiderNames {
  static constexpr const char* kFile = "ainames.txt";
  /// A six-racer race shows five opponents; fewer names than that is a content error.
  static constexpr std::size_t kMinNames = 5;
  static constexpr std::size_t kMaxNameLength = 20;

  std::vector<std::string> names;  ///< in file order

  /// Loads and checks the file from the content folder.
  static ContentResult<RiderNames> load();
  /// The same from the content folder `dir`.
  static ContentResult<RiderNames> load(const std::string& dir);
  /// Checks names given as text; `file` names it in the error line ("<file>: line 7: ...").
  static ContentResult<RiderNames> parse(const std::string& file, const std::string& text);
  /// The same checks, line by line: the names of the good lines, and one error line for each
  /// line that is not a name (not UTF-8, a control character, too long). The count of names
  /// is not checked.
  static RiderNames read(const std::string& file, const std::string& text,
                         std::vector<std::string>& problems);
};
