#pragma once
// The program: parses the command line, starts the engine and the first scene, and runs.
/// Runs the game (or a `prefs` subcommand); returns the process exit status.
int run_dirtline(int argc, char** argv);
