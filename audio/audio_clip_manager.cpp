/*
 * Routes a sound number to one of two players: index 0 to the background loop, other indexes to
 * the pooled one-shot player. The enum overloads of Play() cast to int and share the canPlay()
 * check. The instance slot is filled by on_create() or by a lookup in instance().
 */
#include "audio/audio_clip_manager.h"

#include <engine/object.h>

#include "audio/bg_sound_manager.h"
#include "audio/pooled_sound_manager.h"

namespace {
// The background loop's place in every enumeration.
constexpr int kBackground = 0;
}  // namespace

AudioClipManager* AudioClipManager::instance() {
  if (slot_) return slot_.get();
  for (AudioClipManager* p : eng::find_objects_of_type<AudioClipManager>())
    if (!p->destroyed()) {
      slot_ = p;
      return p;
    }
  return nullptr;
}

void AudioClipManager::on_create() {
  // The first manager created keeps the slot while it is live.
  if (!slot_) slot_ = this;
}

bool AudioClipManager::canPlay(int value) const {
  // With three clips, 0 to 2 can pass; -1 and 3 are refused.
  return value >= 0 && static_cast<size_t>(value) < Sounds.size() &&
         Sounds[static_cast<size_t>(value)] != nullptr;
}

void AudioClipManager::Play(MenuSounds sound) { Play(static_cast<int>(sound)); }

void AudioClipManager::Play(InGameSounds sound) { Play(static_cast<int>(sound)); }

void AudioClipManager::Play(int value) {
  if (!canPlay(value)) return;
  const Clip& clip = Sounds[static_cast<size_t>(value)];
  if (value == kBackground)
    BGSoundManager::instance().PlayAudioClip(clip);
  else
    SoundManager::instance().PlayAudioClip(clip, 1.0f);
}

eng::Sequence AudioClipManager::BGvolumeChanger(float waitTime) {
  co_await eng::wait(waitTime);
  BGSoundManager::instance().SetVolume(100);
}

eng::Sequence AudioClipManager::PlaywithDelay(int soundIndex) {
  co_await eng::next_frame();
  // Checked after the wait, so the list is judged as it stands when the clip plays.
  if (canPlay(soundIndex))
    SoundManager::instance().PlayAudioClip(Sounds[static_cast<size_t>(soundIndex)], 0.5f);
}
