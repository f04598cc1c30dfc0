#pragma once
// SoundManager: the pooled one-shot player of the clip library (the file's name keeps it apart
// from the game-wide `soundManager`). Each clip plays on the first idle voice of the pool; when
// every voice is busy a new one is made, so the pool grows to the most clips that ever
// overlapped and never shrinks. Voices are child objects named "SoundVoice1", "SoundVoice2" …
//
// Reached through SoundManager::instance(): the first request takes the one in the open
// scene or makes an object named "SoundManager" that carries one. It survives scene loads;
// when a scene has finished loading it stops every voice.
#include <engine/audio.h>
#include <engine/component.h>
#include <engine/world.h>

#include <memory>
#include <vector>

#include "audio/audio_event.h"

class PlaySound;

class SoundManager : public eng::Component {
 public:
  using Clip = std::shared_ptr<eng::AudioClip>;

  /// The player: the live one, else the one in the open scene, else a new object
  /// "SoundManager" with one (kept across scene loads).
  static SoundManager& instance();

  /// Announces a volume (0..1) to every enabled voice.
  static inline AudioEvent<float> SetVolumeEvent;
  /// Announces a mute flag to every enabled voice.
  static inline AudioEvent<bool> MuteEvent;

  /// Optional: a template whose copy carries an audio channel; each new voice is a copy.
  eng::Prefab voiceTemplate;
  /// Clips addressable by number.
  std::vector<Clip> Clips;
  /// The pool, in the order the voices were made.
  std::vector<PlaySound*> AudioSources;
  /// Applied to every new voice's channel; see IsMute.
  bool isMute = false;

  /// Plays `clip` once at `volume` (0..1) on the first idle voice, making a voice when every
  /// one is busy. An empty clip does nothing.
  void PlayAudioClip(const Clip& clip, float volume);
  /// `Clips[clipNo]` at volume 1. A number outside `Clips` is a caller's mistake: one error
  /// line, nothing played.
  void PlayAudioClip(int clipNo);
  /// Stores `voice_template` as the voice template, then plays `clip` at volume 1.
  void PlayAudioClip(eng::Prefab voice_template, const Clip& clip);
  /// Stores `voice_template`, then plays `Clips[clipNo]` at volume 1.
  void PlayAudioClip(eng::Prefab voice_template, int clipNo);
  /// Announces `percent` × 0.01 on SetVolumeEvent.
  void SetVolume(float percent);
  bool IsMute() const { return isMute; }
  /// Stores the flag and announces it on MuteEvent.
  void IsMute(bool mute);

  /// Stops every voice's channel (a scene has finished loading). The busy marks clear when
  /// the voices' waits run out.
  void stop_all_voices();

 protected:
  void on_create() override;

 private:
  PlaySound* idle_voice();
  PlaySound* new_voice();
  static inline eng::InstanceSlot<SoundManager> slot_;
};
