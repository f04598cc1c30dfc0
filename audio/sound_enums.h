#pragma once
// The sound enumerations of the clip library: each value is a place in
// AudioClipManager::Sounds. Both start with BG = 0, the background loop.

enum class MenuSounds {
  BG = 0,
  Button = 1,
  Loading = 2,
  LoadingIn = 3,
  LoadingOut = 4,
  MenuIntro = 5,
  CharacterSound = 6,
  VSSound = 7,
};

enum class InGameSounds {
  BG = 0,
  Button = 1,
  Shoot = 2,
  CarIdle = 3,
  Accelerate = 4,
  LevelComplete = 5,
  LevelFail = 6,
};
