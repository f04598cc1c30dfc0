#pragma once
// Names of the tweened UI behaviours' operations called by name (timed calls) and the
// texture slot the scrolling-texture component moves. Every use refers to these symbols.
#include <string_view>

namespace ui_names {

// --- operations run as timed calls -----------------------------------------------------------
inline constexpr std::string_view TweenButton = "TweenButton";  ///< PingPong's start
inline constexpr std::string_view FadeIn = "FadeIn";            ///< CrossFade
inline constexpr std::string_view FadeOut = "FadeOut";          ///< CrossFade

// --- materials -------------------------------------------------------------------------------
/// The texture slot whose offset MaterialOffset scrolls.
inline constexpr std::string_view MainTex = "_MainTex";

}  // namespace ui_names
