#pragma once
// PlaySound: one voice of the pooled one-shot player (SoundManager, audio/pooled_sound_manager.h).
// It owns an audio channel and is busy from the moment it starts a clip until that clip has had
// time to finish. While enabled it follows the pool's volume and mute announcements.
#include <engine/audio.h>
#include <engine/component.h>
#include <engine/sequence.h>

#include <cstdint>
#include <memory>

class PlaySound : public eng::Component {
 public:
  /// This voice's channel (on the same object).
  eng::AudioSource* audioSource = nullptr;
  /// Busy: the current clip has not had its length of time yet.
  bool isPlayingClip = false;

  /// Marks the voice busy, sets the channel's volume to `volume` (0..1), plays `clip` once,
  /// waits the clip's length in real seconds (the channel plays in real time, so pause and
  /// slow motion do not stretch the wait) and marks the voice idle.
  eng::Sequence PlayClip(std::shared_ptr<eng::AudioClip> clip, float volume);

 protected:
  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;

 private:
  void unsubscribe();
  std::uint64_t volume_handle_ = 0;
  std::uint64_t mute_handle_ = 0;
};
