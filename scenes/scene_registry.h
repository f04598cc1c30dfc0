#pragma once
// Registers every scene of the game with the engine's scene manager.
#include <cstdint>
#include <string>

/// Registers the scenes (and the game's script fields); returns the name of the scene to open first
/// when none was asked.
std::string register_game_scenes();

/// Starts the game headless for tests and benchmarks: debug lines quiet, an empty in-memory
/// preference store, every random draw seeded with `seed`, the engine up and every scene
/// registered (none loaded).
void start_headless_game(uint64_t seed = 1);
