#pragma once
// What the command line asked of this run, for the scenes that read it (the race scene opened
// on its own, the autopilot, the device-class override).
#include <string>

struct LaunchOptions {
  std::string scene;        ///< first scene to open; empty: the splash scene
  int racers = 2;           ///< --racers 2|4|6 (race scene opened on its own)
  int level = 1;            ///< --level 1..15
  int bike = 1;             ///< --bike 1..10 (counts from 1 on this path)
  bool autopilot = false;   ///< the player's bike is ridden by the autopilot
  int device_memory_mb = -1;  ///< overrides the system memory the quality manager reads
  bool show_fps = false;

  static LaunchOptions& get() {
    static LaunchOptions o;
    return o;
  }
};
