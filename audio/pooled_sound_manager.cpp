/*
 * Plays clips by handing each one to a voice whose busy flag is clear, or to a newly built voice
 * when the scan finds none. The number and template overloads lead to the clip-and-volume
 * overload, which starts the voice's own sequence. Volume and mute changes travel to the voices as
 * events, while stopping walks the pool directly.
 */
#include "audio/pooled_sound_manager.h"

#include <engine/log.h>
#include <engine/object.h>
#include <engine/scene.h>

#include <string>

#include "audio/audio_names.h"
#include "audio/play_sound.h"

SoundManager& SoundManager::instance() {
  if (slot_) return *slot_;
  // Finds a player that exists in the scene but has not filled the slot yet; destroyed ones are
  // passed over.
  for (SoundManager* p : eng::find_objects_of_type<SoundManager>())
    if (!p->destroyed()) {
      slot_ = p;
      return *p;
    }
  eng::GameObject* obj = eng::GameObject::create(audio_names::kPooledPlayer);
  SoundManager& made = obj->add_component<SoundManager>();
  // Sets the slot here as well, so it is right whether or not on_create has run by now.
  slot_ = &made;
  return made;
}

void SoundManager::on_create() {
  if (!slot_) slot_ = this;
  game_object()->dont_destroy_on_load();
  // After every scene load, while this player lives.
  std::weak_ptr<SoundManager> self = std::static_pointer_cast<SoundManager>(shared_from_this());
  // The callback holds a weak pointer, so it neither keeps the player alive nor touches one that
  // is gone.
  eng::SceneManager::on_loaded([self](const std::string&) {
    if (auto p = self.lock(); p && !p->destroyed()) p->stop_all_voices();
  });
}

void SoundManager::PlayAudioClip(const Clip& clip, float volume) {
  if (!clip) return;
  PlaySound* voice = idle_voice();
  if (!voice) voice = new_voice();
  voice->start_sequence(voice->PlayClip(clip, volume));
}

void SoundManager::PlayAudioClip(int clipNo) {
  if (clipNo < 0 || static_cast<size_t>(clipNo) >= Clips.size()) {
    eng::error_log("SoundManager: clip number " + std::to_string(clipNo) + " is not in Clips (" +
                   std::to_string(Clips.size()) + " clips)");
    return;
  }
  PlayAudioClip(Clips[static_cast<size_t>(clipNo)], 1.0f);
}

void SoundManager::PlayAudioClip(eng::Prefab voice_template, const Clip& clip) {
  // The template stays stored for later calls too, but it shapes only voices made from now on; an
  // idle voice built earlier may still play this clip.
  voiceTemplate = std::move(voice_template);
  PlayAudioClip(clip, 1.0f);
}

void SoundManager::PlayAudioClip(eng::Prefab voice_template, int clipNo) {
  voiceTemplate = std::move(voice_template);
  PlayAudioClip(clipNo);
}

// For example, 50 is announced as 0.5.
void SoundManager::SetVolume(float percent) { SetVolumeEvent.raise(percent * 0.01f); }

void SoundManager::IsMute(bool mute) {
  isMute = mute;
  MuteEvent.raise(mute);
}

void SoundManager::stop_all_voices() {
  for (PlaySound* v : AudioSources)
    if (v && !v->destroyed() && v->audioSource) v->audioSource->stop();
}

PlaySound* SoundManager::idle_voice() {
  for (PlaySound* v : AudioSources)
    if (v && !v->destroyed() && !v->isPlayingClip) return v;
  return nullptr;
}

PlaySound* SoundManager::new_voice() {
  eng::GameObject* obj = nullptr;
  eng::AudioSource* channel = nullptr;
  if (voiceTemplate) {
    obj = eng::instantiate(voiceTemplate, transform().position(), {}, game_object());
    channel = obj->get_component<eng::AudioSource>();
  } else {
    obj = eng::GameObject::create(audio_names::kVoicePrefix, game_object());
  }
  // Covers both a voice made without a template and a template copy that carries no channel.
  if (!channel) channel = &obj->add_component<eng::AudioSource>();
  channel->play_on_awake = false;
  // A new voice missed earlier mute announcements, so it copies the stored flag.
  channel->mute = isMute;
  channel->volume = 1.0f;
  PlaySound& voice = obj->add_component<PlaySound>();
  voice.audioSource = channel;
  AudioSources.push_back(&voice);
  // The size is read after the push, so the first voice gets number 1.
  obj->name = std::string(audio_names::kVoicePrefix) + std::to_string(AudioSources.size());
  return &voice;
}
