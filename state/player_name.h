#pragma once
// The player's name as every screen shows it: the stored "playername", or "You" for a player
// who never gave one (or stored an empty name). The menu, the opponent search page, the
// race's rank board and the results all show the same name.
#include <string>
#include <string_view>

namespace player_name {

/// What a player who never gave a name is called.
inline constexpr std::string_view kDefault = "You";
/// The longest name a player can give, in characters.
inline constexpr int kMaxCharacters = 14;

/// A name as the game keeps it: well-formed UTF-8 only (other bytes dropped), no control
/// characters, no spaces around it, at most kMaxCharacters characters.
std::string cleaned(std::string_view raw);
/// The name shown for the player: the stored name cleaned, or kDefault when that is empty.
std::string shown();

}  // namespace player_name
