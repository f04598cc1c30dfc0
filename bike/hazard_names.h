#pragma once
// Names of the hazard and crash code: the sound player's operations it plays, debug lines and
// object names of the crash copies. Track-object tags are in state/track_tags.h.
#include <string_view>

namespace hazard_names {

// --- sound player operations ---
inline constexpr std::string_view Bike_Blast = "Bike_Blast";
inline constexpr std::string_view Wooden_Blast = "Wooden_Blast";
inline constexpr std::string_view Coin_Collect = "Coin_Collect";

// --- debug lines ---
inline constexpr std::string_view CoinCollectingLine = "coin collecting";

// --- objects made by the crash sequence ---
inline constexpr std::string_view WreckName = "bikeWreck";
inline constexpr std::string_view WreckWheelFront = "wheel1";
inline constexpr std::string_view WreckWheelBack = "wheel2";

}  // namespace hazard_names
