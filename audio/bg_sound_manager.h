#pragma once
// BGSoundManager: the background loop player of the clip library. One looping channel on its
// own object, "BGSoundManager", kept across scene loads. The race plays its background loop
// on this channel (the race's `playBg` is this object's audio source).
//
// Reached through BGSoundManager::instance(): the live one, else the one in the open scene,
// else a new object "BGSoundManager" with one.
#include <engine/audio.h>
#include <engine/component.h>
#include <engine/world.h>

#include <memory>

class BGSoundManager : public eng::Component {
 public:
  using Clip = std::shared_ptr<eng::AudioClip>;

  /// The player (found or made, see the top of this file).
  static BGSoundManager& instance();

  /// The looping channel on this object (made when the object has none).
  eng::AudioSource* audioSource = nullptr;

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
  /// The channel's mute.
  bool IsMute() const;
  void IsMute(bool mute);

 protected:
  void on_create() override;

 private:
  static inline eng::InstanceSlot<BGSoundManager> slot_;
};
