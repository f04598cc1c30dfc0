/*
 * Drives one looping channel that outlives scene loads; the playback calls do nothing while
 * audioSource is null.
 */
#include "audio/bg_sound_manager.h"

#include "audio/audio_names.h"

BGSoundManager& BGSoundManager::instance() { return find_or_make(audio_names::kBGSoundManager); }

void BGSoundManager::on_create() {
  LoopChannel::on_create();
  // Follows the base on_create(), since SetVolume() has no effect without an audioSource.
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
  if (audioSource) continue_or_play();
}

void BGSoundManager::SetVolume(float percent) {
  // 100 gives 1.0 and 50 gives 0.5; the value is not clamped here.
  if (audioSource) audioSource->volume = percent * 0.01f;
}
