/*
 * Keeps a prize list inside one stored string, newest first and joined with '|'. Adding splits the
 * string, edits the list and writes it back whole; the display line is built from the same split.
 */
#include "rewards/reward_history.h"

#include <vector>

namespace reward_history {

namespace {

std::vector<std::string> entries(const std::string& stored) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start < stored.size()) {
    const size_t bar = stored.find('|', start);
    const size_t end = bar == std::string::npos ? stored.size() : bar;
    // Empty pieces are skipped, so "50||1 Spin" gives two entries.
    if (end > start) out.push_back(stored.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

}  // namespace

void add(const pref_keys::StringKey& key, std::string_view prize) {
  std::string clean(prize);
  // A bar inside the prize text would split it into two entries on the next read.
  std::erase(clean, '|');
  std::vector<std::string> list = entries(key.get());
  list.insert(list.begin(), clean);
  if (list.size() > static_cast<size_t>(kKept)) list.resize(kKept);
  std::string stored;
  for (const std::string& e : list) stored += (stored.empty() ? "" : "|") + e;
  key.set(stored);
}

std::string line(const pref_keys::StringKey& key) {
  const std::vector<std::string> list = entries(key.get());
  if (list.empty()) return "LAST: \u2014";
  std::string out = "LAST: ";
  for (size_t i = 0; i < list.size() && i < static_cast<size_t>(kKept); ++i)
    out += (i ? " \u00b7 " : "") + list[i];
  return out;
}

}  // namespace reward_history
