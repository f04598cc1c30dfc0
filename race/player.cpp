/*
 * Formats a ranking entry as text.
 */
#include "race/player.h"

#include <charconv>

#include "race/race_names.h"

std::string Player::ToString() const {
  char buf[48];
  auto res = std::to_chars(buf, buf + sizeof buf, distance);
  // to_chars writes no terminator, so res.ptr marks the end.
  return std::string(buf, res.ptr) + std::string(race_names::PlayerSeparator) + name;
}
