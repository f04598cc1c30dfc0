/*
 * Ties a voice's event subscriptions to the time it is enabled, and runs each clip as a sequence
 * that holds the busy flag for the clip's length.
 */
#include "audio/play_sound.h"

#include <engine/log.h>
#include <engine/object.h>

#include "audio/pooled_sound_manager.h"

void PlaySound::on_enable() {
  if (!audioSource) audioSource = game_object()->get_component<eng::AudioSource>();
  // Dropping old handles first keeps a repeated enable from leaving two listeners on each event.
  unsubscribe();
  volume_handle_ = SoundManager::SetVolumeEvent.subscribe([this](float v) {
    if (audioSource) audioSource->volume = v;
  });
  mute_handle_ = SoundManager::MuteEvent.subscribe([this](bool m) {
    if (audioSource) audioSource->mute = m;
  });
}

void PlaySound::on_disable() { unsubscribe(); }

void PlaySound::on_destroy() { unsubscribe(); }

void PlaySound::unsubscribe() {
  if (volume_handle_) SoundManager::SetVolumeEvent.unsubscribe(volume_handle_);
  if (mute_handle_) SoundManager::MuteEvent.unsubscribe(mute_handle_);
  volume_handle_ = mute_handle_ = 0;
}

eng::Sequence PlaySound::PlayClip(std::shared_ptr<eng::AudioClip> clip, float volume) {
  isPlayingClip = true;
  if (audioSource && clip) {
    // Overwrites the last announced volume; a later announcement replaces this one in turn, even
    // mid-clip.
    audioSource->volume = volume;
    audioSource->clip = clip;
    audioSource->loop = false;
    audioSource->play();
  }
  // An empty clip waits zero seconds, so the busy flag still gets cleared.
  co_await eng::wait_realtime(clip ? clip->length() : 0.0);
  isPlayingClip = false;
}
