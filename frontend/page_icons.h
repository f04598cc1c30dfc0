#pragma once
// Small pictures of the garage, profile and opponent-search pages, drawn by our code: a
// padlock, a coin, a video mark, a tick, arrows and a seat.
#include <engine/math.h>
#include <engine/ui_image.h>

namespace page_icons {

/// A padlock in `color` (aspect 0.8).
eng::Sprite padlock(eng::Color color);
/// A gold coin (aspect 1).
eng::Sprite coin();
/// A play mark in a rounded screen: "watch a video" (aspect 1.3).
eng::Sprite video(eng::Color color);
/// A white tick on a green disc (aspect 1).
eng::Sprite tick();
/// A chevron pointing left (`left`) or right (aspect 0.7).
eng::Sprite chevron(bool left, eng::Color color);
/// A rider silhouette for a seat in the race (aspect 1).
eng::Sprite seat(eng::Color color);

}  // namespace page_icons
