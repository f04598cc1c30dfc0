#pragma once
// Names of the shared UI: the tweened behaviours' operations called by name (timed calls),
// the texture slot the scrolling-texture component moves, and the objects and texts of the
// shared widgets. Every use refers to these symbols.
#include <string_view>

namespace ui_names {

// --- operations run as timed calls -----------------------------------------------------------
inline constexpr std::string_view TweenButton = "TweenButton";  ///< PingPong's start
inline constexpr std::string_view FadeIn = "FadeIn";            ///< CrossFade
inline constexpr std::string_view FadeOut = "FadeOut";          ///< CrossFade

// --- screen fitting ------------------------------------------------------------------------
inline constexpr std::string_view MainCameraTag = "MainCamera";
inline constexpr std::string_view NoMainCamera = "No Camera found with the tag MainCamera";
inline constexpr std::string_view OnlyOrthographic = "It works for only OrthoGraphic Cameras";

// --- materials -------------------------------------------------------------------------------
/// The texture slot whose offset MaterialOffset scrolls.
inline constexpr std::string_view MainTex = "_MainTex";

// --- loading indicator -----------------------------------------------------------------------
inline constexpr std::string_view LoadingText = "LoadingText";
inline constexpr std::string_view rotator = "rotator";
/// The loading indicator's four texts, in order.
inline constexpr std::string_view LoadingTexts[4] = {"Loading", "Loading.", "Loading..",
                                                     "Loading..."};

// --- frames per second -----------------------------------------------------------------------
inline constexpr std::string_view FpsPrefix = ":FPS = ";
inline constexpr std::string_view FpsMissingText = "FramesPerSecond needs a GUIText component!";

}  // namespace ui_names
