#pragma once
// What the menu leaves for the race scene. The front end writes it; the race reads it once the
// menu scene is gone, so the race needs nothing of the front end.
#include <string>

namespace race_choice {

/// True for every race reached through the menu (the main menu sets it each time it starts).
/// False when the race scene was opened on its own: the level, bike and race size then come
/// from the values the scene builder set.
inline bool cameFromMenu = false;

/// The menu pages' choices, read through the page of each kind registered last (it stays
/// readable after the menu scene is gone). The level page, the race-size page and the opponent
/// page install these readers as the program starts; an unset reader, like a page never made,
/// answers "none".
inline int* (*levelNumberOf)() = nullptr;
inline int (*noOfRacersOf)() = nullptr;
inline const std::string* (*aiNameOf)(int k) = nullptr;

/// The chosen level number (the results page moves it on after a win), or null.
inline int* levelNumber() { return levelNumberOf ? levelNumberOf() : nullptr; }
/// The chosen race size as the menu numbers it (two 0, four 1, six 2), or -1.
inline int noOfRacers() { return noOfRacersOf ? noOfRacersOf() : -1; }
/// Computer rider k's name from the opponent page, or null.
inline const std::string* aiName(int k) { return aiNameOf ? aiNameOf(k) : nullptr; }

}  // namespace race_choice
