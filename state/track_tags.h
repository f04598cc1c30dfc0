#pragma once
// Tags of the track objects a level places, as the bike's contact handler reads them.
#include <string_view>

namespace track_tags {
inline constexpr std::string_view Ball = "Ball";      ///< rolling ball, explodes on contact
inline constexpr std::string_view Hurdle = "Hurdle";  ///< explodes and holds every bike back
inline constexpr std::string_view Wooden = "Wooden";  ///< breakable wooden box
inline constexpr std::string_view Coin = "Coin";      ///< +10 coins when touched
}  // namespace track_tags
