#pragma once
// The "last prizes" line of the wheel, card and slot screens: the five newest prizes of each,
// kept in the store so the line survives restarts.
#include <string>
#include <string_view>

#include "state/pref_keys.h"

namespace reward_history {

/// How many prizes a line keeps.
inline constexpr int kKept = 5;

/// Puts `prize` (a short text such as "2500" or "1 Spin") first, dropping the sixth.
void add(const pref_keys::StringKey& key, std::string_view prize);
/// "LAST: 2500 · 1 Spin · 50", or "LAST: —" before the first prize.
std::string line(const pref_keys::StringKey& key);

}  // namespace reward_history
