#include "audio/loop_sound_manager.h"

#include <engine/object.h>

#include "audio/audio_names.h"

LoopSoundManager& LoopSoundManager::instance() {
  if (slot_) return *slot_;
  for (LoopSoundManager* p : eng::find_objects_of_type<LoopSoundManager>())
    if (!p->destroyed()) {
      slot_ = p;
      return *p;
    }
  eng::GameObject* obj = eng::GameObject::create(audio_names::kLoopSoundManager);
  // The channel first, so it is there for anyone who looks before the player is created.
  eng::AudioSource& channel = obj->add_component<eng::AudioSource>();
  LoopSoundManager& made = obj->add_component<LoopSoundManager>();
  made.audioSource = &channel;
  slot_ = &made;
  return made;
}

void LoopSoundManager::on_create() {
  if (!slot_) slot_ = this;
  if (!audioSource) audioSource = game_object()->get_component<eng::AudioSource>();
  if (!audioSource) audioSource = &game_object()->add_component<eng::AudioSource>();
  audioSource->loop = true;
}

void LoopSoundManager::play_or_continue() {
  if (audioSource->is_paused())
    audioSource->unpause();
  else
    audioSource->play();
}

void LoopSoundManager::Playclip(const Clip& clip) {
  if (!audioSource) return;
  if (isPauseCalled && audioSource->clip) {
    isPauseCalled = false;
    play_or_continue();
    return;
  }
  if (audioSource->is_playing()) audioSource->stop();
  if (clip) {
    audioSource->clip = clip;
    audioSource->play();
  }
}

void LoopSoundManager::Pause() {
  if (audioSource && audioSource->is_playing()) {
    isPauseCalled = true;
    audioSource->pause();
  }
}

void LoopSoundManager::Resume() {
  isPauseCalled = false;
  if (audioSource && !audioSource->is_playing()) play_or_continue();
}

void LoopSoundManager::Stop() {
  isPauseCalled = false;
  if (audioSource && audioSource->is_playing()) audioSource->stop();
}

void LoopSoundManager::SetVolume(float percent) {
  if (audioSource) audioSource->volume = percent / 100.0f;
}

bool LoopSoundManager::IsMute() const { return audioSource && audioSource->mute; }

void LoopSoundManager::IsMute(bool mute) {
  if (audioSource) audioSource->mute = mute;
}
