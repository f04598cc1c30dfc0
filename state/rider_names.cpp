/*
 * Turns the text of a name list into checked opponent names. Both loads end in parse, which runs
 * read over the text and reduces its findings to one result: the first bad line, or too short a
 * list, fails the whole load. A direct caller of read gets the good names together with every
 * problem found.
 */
#include "state/rider_names.h"

#include <engine/utf8.h>

#include <algorithm>
#include <sstream>

#include "state/content_loader.h"
#include "state/content_reader.h"

namespace {

std::string trimmed(const std::string& line) {
  // The \r matters for files with Windows line endings, since getline cuts only at \n.
  const char* space = " \t\r\n";
  auto first = line.find_first_not_of(space);
  if (first == std::string::npos) return "";
  auto last = line.find_last_not_of(space);
  return line.substr(first, last - first + 1);
}

}  // namespace

ContentResult<RiderNames> RiderNames::load() { return load(ContentLoader::content_dir()); }

ContentResult<RiderNames> RiderNames::load(const std::string& dir) {
  std::string file = ContentLoader::path_in(dir, kFile);
  auto text = ContentLoader::read_text(file);
  if (!text) return ContentResult<RiderNames>::failure(text.error());
  return parse(file, text.value());
}

RiderNames RiderNames::read(const std::string& file, const std::string& text,
                            std::vector<std::string>& problems) {
  RiderNames out;
  std::istringstream in(text);
  std::string line;
  // Blank lines are counted too, so the number in an error line matches the one an editor shows.
  for (int number = 1; std::getline(in, line); ++number) {
    std::string name = trimmed(line);
    if (name.empty()) continue;
    const std::string where = "line " + std::to_string(number);
    auto problem = [&](const std::string& what) {
      problems.push_back(ContentReader::error_line(file, where, what));
    };
    if (!eng::utf8_valid(name)) {
      problem("is not UTF-8 text");
      continue;
    }
    // Without the cast, a signed char would make the bytes of accented letters negative, so below
    // 0x20, and refuse them.
    if (std::any_of(name.begin(), name.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; })) {
      problem("holds a control character");
      continue;
    }
    // The limit is in characters, not bytes: twenty two-byte letters take 40 bytes and still pass.
    if (eng::utf8_length(name) > kMaxNameLength) {
      problem("\"" + name + "\" is longer than " + std::to_string(kMaxNameLength) + " characters");
      continue;
    }
    out.names.push_back(std::move(name));
  }
  return out;
}

ContentResult<RiderNames> RiderNames::parse(const std::string& file, const std::string& text) {
  std::vector<std::string> problems;
  RiderNames out = read(file, text, problems);
  if (!problems.empty()) return ContentResult<RiderNames>::failure(problems.front());
  if (out.names.size() < kMinNames)
    return ContentResult<RiderNames>::failure(ContentReader::error_line(
        file, "",
        "holds " + std::to_string(out.names.size()) + " names; at least " +
            std::to_string(kMinNames) + " are needed"));
  return ContentResult<RiderNames>::success(std::move(out));
}
