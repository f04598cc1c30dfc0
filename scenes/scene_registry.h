#pragma once
// Registers every scene of the game with the engine's scene manager.
#include <string>

/// Registers the scenes (and the game's script fields); returns the name of the scene to open first
/// when none was asked.
std::string register_game_scenes();
