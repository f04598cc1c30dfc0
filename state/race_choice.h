#pragma once
// What the menu leaves for the race scene. The front end writes it; the race reads it once the
// menu scene is gone, so the race needs nothing of the front end.
namespace race_choice {

/// True for every race reached through the menu (the main menu sets it each time it starts).
/// False when the race scene was opened on its own: the level, bike and race size then come
/// from the values the scene builder set.
inline bool cameFromMenu = false;

}  // namespace race_choice
