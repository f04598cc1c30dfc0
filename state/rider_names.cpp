#include "state/rider_names.h"

#include <sstream>

#include "state/content_loader.h"
#include "state/content_reader.h"

namespace {

std::string trimmed(const std::string& line) {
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

ContentResult<RiderNames> RiderNames::parse(const std::string& file, const std::string& text) {
  RiderNames out;
  std::istringstream in(text);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    std::string name = trimmed(line);
    if (name.empty()) continue;
    std::string where = "line " + std::to_string(number);
    if (name.size() > kMaxNameLength)
      return ContentResult<RiderNames>::failure(ContentReader::error_line(
          file, where,
          "\"" + name + "\" is longer than " + std::to_string(kMaxNameLength) + " characters"));
    for (unsigned char c : name)
      if (c < 0x20)
        return ContentResult<RiderNames>::failure(
            ContentReader::error_line(file, where, "holds a control character"));
    out.names.push_back(std::move(name));
  }
  if (out.names.size() < kMinNames)
    return ContentResult<RiderNames>::failure(ContentReader::error_line(
        file, "",
        "holds " + std::to_string(out.names.size()) + " names; at least " +
            std::to_string(kMinNames) + " are needed"));
  return ContentResult<RiderNames>::success(std::move(out));
}
