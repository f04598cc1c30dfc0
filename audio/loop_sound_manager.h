#pragma once
// LoopSoundManager: the loop player of the clip library. One looping channel; a paused clip
// is remembered, so the next Playclip resumes it instead of starting the clip it is given.
// Lives with its scene (not kept across loads).
//
// Reached through LoopSoundManager::instance(): the live one, else the one in the open scene,
// else a new object "LoopSoundManager" with one.
#include "audio/loop_channel.h"

class LoopSoundManager : public LoopChannel<LoopSoundManager> {
 public:
  /// The player (found or made, see the top of this file).
  static LoopSoundManager& instance();
  /// Pause was called and no Resume, Stop or Playclip since.
  bool isPauseCalled = false;

  /// After a Pause, resumes the paused clip (`clip` is not used) while the channel still has
  /// one; otherwise stops what plays and, for a clip, sets and plays it.
  void Playclip(const Clip& clip);
  /// If playing: remembers the pause and holds the channel.
  void Pause();
  /// Forgets a pause; plays the channel if it is not playing (a paused clip continues).
  void Resume();
  /// Forgets a pause; stops the channel if it is playing.
  void Stop();
  /// Channel volume = `percent` ÷ 100.
  void SetVolume(float percent);
};
