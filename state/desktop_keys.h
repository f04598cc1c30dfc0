#pragma once
// The desktop program's own stored values: where the window was and how big, vsync and the
// window's renderer, kept
// between runs under keys of their own (beside the game's progress, never mixed into it).
#include "state/pref_keys.h"

namespace desktop_keys {

inline constexpr pref_keys::IntKey windowWidth{"windowWidth", 0};  ///< 0: the default size
inline constexpr pref_keys::IntKey windowHeight{"windowHeight", 0};
inline constexpr pref_keys::IntKey windowX{"windowX", -1};  ///< with windowY; absent: centred
inline constexpr pref_keys::IntKey windowY{"windowY", -1};
inline constexpr pref_keys::IntKey windowFullscreen{"windowFullscreen", 0};  ///< 0 / 1
/// Wait for the display's refresh (1, the default) or not (0); read when the window opens.
inline constexpr pref_keys::IntKey VSync{"VSync", 1};
/// How the window draws: "auto" (the default: the GPU where there is one), "gpu" or
/// "software"; read when the window opens, --renderer overrides it for one run.
inline constexpr pref_keys::StringKey Renderer{"Renderer", "auto"};

}  // namespace desktop_keys
