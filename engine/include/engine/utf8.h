#pragma once
// UTF-8 text checks for text that comes from outside the program: typed names, the player's
// store, content files and command lines. Text inside the game is kept well-formed UTF-8, so
// the renderer, the JSON report and the character counts can trust it.
#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

/// The character put in place of bytes that are not UTF-8 (U+FFFD).
inline constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

/// True when `s` is well-formed UTF-8: no stray continuation bytes, no cut-off sequences, no
/// overlong forms, no surrogates, nothing past U+10FFFF.
bool utf8_valid(std::string_view s);
/// `s` with each run of bytes that is not well-formed UTF-8 replaced by `replacement` (an
/// empty replacement drops them). Well-formed text comes back unchanged.
std::string utf8_repaired(std::string_view s, std::string_view replacement = kReplacementCharacter);
/// Number of characters (code points) in well-formed UTF-8 text.
size_t utf8_length(std::string_view s);
/// The first `count` characters of well-formed UTF-8 text (all of it when shorter).
std::string utf8_prefix(std::string_view s, size_t count);

}  // namespace eng
