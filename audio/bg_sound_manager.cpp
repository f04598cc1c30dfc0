#include "audio/bg_sound_manager.h"

#include <engine/object.h>

#include "audio/audio_names.h"

BGSoundManager& BGSoundManager::instance() {
  if (slot_) return *slot_;
  for (BGSoundManager* p : eng::find_objects_of_type<BGSoundManager>())
    if (!p->destroyed()) {
      slot_ = p;
      return *p;
    }
  eng::GameObject* obj = eng::GameObject::create(audio_names::kBGSoundManager);
  // The channel first, so it is there for anyone who looks before the player is created.
  eng::AudioSource& channel = obj->add_component<eng::AudioSource>();
  BGSoundManager& made = obj->add_component<BGSoundManager>();
  made.audioSource = &channel;
  slot_ = &made;
  return made;
}

void BGSoundManager::on_create() {
  if (!slot_) slot_ = this;
  if (!audioSource) audioSource = game_object()->get_component<eng::AudioSource>();
  if (!audioSource) audioSource = &game_object()->add_component<eng::AudioSource>();
  audioSource->loop = true;
  SetVolume(100);
  game_object()->dont_destroy_on_load();
}

void BGSoundManager::PlayAudioClip(const Clip& clip) {
  if (!audioSource) return;
  if (audioSource->is_playing()) audioSource->stop();
  audioSource->clip = clip;
  audioSource->loop = true;
  audioSource->play();
}

void BGSoundManager::StopPlaying() {
  if (audioSource && audioSource->is_playing()) audioSource->stop();
}

void BGSoundManager::PauseSound() {
  if (audioSource) audioSource->pause();
}

void BGSoundManager::ResumeSound() {
  if (!audioSource) return;
  if (audioSource->is_paused())
    audioSource->unpause();
  else
    audioSource->play();
}

void BGSoundManager::SetVolume(float percent) {
  if (audioSource) audioSource->volume = percent * 0.01f;
}

bool BGSoundManager::IsMute() const { return audioSource && audioSource->mute; }

void BGSoundManager::IsMute(bool mute) {
  if (audioSource) audioSource->mute = mute;
}
