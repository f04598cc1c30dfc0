/*
 * Cleans the stored name on each read, so whatever the store holds is shown by the same rules.
 */
#include "state/player_name.h"

#include <engine/utf8.h>

#include "state/pref_keys.h"

namespace player_name {

std::string cleaned(std::string_view raw) {
  std::string text;
  for (char c : eng::utf8_repaired(raw, ""))
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) text += c;
  const auto first = text.find_first_not_of(' ');
  // Empty and all-space names end here, before npos could reach substr.
  if (first == std::string::npos) return "";
  text = text.substr(first, text.find_last_not_of(' ') - first + 1);
  return eng::utf8_prefix(text, kMaxCharacters);
}

std::string shown() {
  std::string name = cleaned(pref_keys::playername.get());
  return name.empty() ? std::string(kDefault) : name;
}

}  // namespace player_name
