#pragma once
// AudioClipManager: the clip library's table of clips by sound enumeration
// (audio/sound_enums.h). Value 0 goes to the background loop player (BGSoundManager), every
// other value to the pooled one-shot player (SoundManager). Bound to screen elements; no game
// code calls it.
//
// Reached through AudioClipManager::instance(): the live one or the one in the open scene;
// it is never made on demand (nullptr when the scene has none).
#include <engine/audio.h>
#include <engine/component.h>
#include <engine/sequence.h>
#include <engine/world.h>

#include <memory>
#include <vector>

#include "audio/sound_enums.h"

class AudioClipManager : public eng::Component {
 public:
  using Clip = std::shared_ptr<eng::AudioClip>;

  /// The manager of the open scene, or nullptr.
  static AudioClipManager* instance();

  /// Clips by the numeric value of a sound enumeration (scene setting).
  std::vector<Clip> Sounds;

  /// Plays `Sounds[value]`: 0 on the background loop player, others on the pooled player at
  /// volume 1. Nothing when the place is outside the list or empty.
  void Play(MenuSounds sound);
  void Play(InGameSounds sound);
  void Play(int value);
  /// The place holds a clip.
  bool canPlay(int value) const;
  /// Waits `waitTime` game seconds, then sets the background loop player's volume to 100.
  eng::Sequence BGvolumeChanger(float waitTime);

 protected:
  void on_create() override;

 private:
  /// Waits for the next frame, then plays `Sounds[soundIndex]` on the pooled player at 0.5.
  eng::Sequence PlaywithDelay(int soundIndex);
  static inline eng::InstanceSlot<AudioClipManager> slot_;
};
