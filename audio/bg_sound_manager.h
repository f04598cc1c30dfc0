#pragma once
// BGSoundManager: the background loop player of the clip library. One looping channel on its
// own object, "BGSoundManager", kept across scene loads. The race plays its background loop
// on this channel (the race's `playBg` is this object's audio source).
//
// Reached through BGSoundManager::instance(): the live one, else the one in the open scene,
// else a new object "BGSoundManager" with one.
#include "audio/loop_channel.h"

class BGSoundManager : public LoopChannel<BGSoundManager> {
 public:
  /// The player (found or made, see the top of this file).
  static BGSoundManager& instance();

  /// Stops what plays, sets `clip`, loops it from the beginning.
  void PlayAudioClip(const Clip& clip);
  /// Stops the channel if it is playing.
  void StopPlaying();
  /// Holds the channel where it is.
  void PauseSound();
  /// Plays the channel: continues a paused clip, else starts the clip from its beginning.
  void ResumeSound();
  /// Channel volume = `percent` × 0.01.
  void SetVolume(float percent);

 protected:
  /// The channel, full volume, kept across scene loads.
  void on_create() override;
};
