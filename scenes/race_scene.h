#pragma once
// The race scene "InGame" (build index 2): every level of every race size and every garage
// bike (all inactive), the rider templates, the race controllers, the cameras (race rig, start
// sequence, intro video), the environment templates and the race screen. GameManager turns it
// into one race when it starts.
//
// Opened on its own (`dirtline --scene InGame --racers 6 --level 7 --bike 3`), the scene sets
// the race size, level and bike from the command line; the level also seeds the run-wide
// chosen level (LevelSelection), so a win and Continue play the next level here too.

/// Builds the race scene (run by the scene manager inside a build).
void build_race_scene();
