/*
 * Runs one looping channel, where isPauseCalled carries a pause over to the next Playclip; Resume
 * and Stop clear it.
 */
#include "audio/loop_sound_manager.h"

#include "audio/audio_names.h"

LoopSoundManager& LoopSoundManager::instance() {
  return find_or_make(audio_names::kLoopSoundManager);
}

void LoopSoundManager::Playclip(const Clip& clip) {
  if (!audioSource) return;
  // After Pause the argument is ignored: the clip already on the channel continues.
  if (isPauseCalled && audioSource->clip) {
    isPauseCalled = false;
    continue_or_play();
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
  if (audioSource && !audioSource->is_playing()) continue_or_play();
}

void LoopSoundManager::Stop() {
  // Cleared even when nothing is playing, so the next Playclip uses its argument.
  isPauseCalled = false;
  if (audioSource && audioSource->is_playing()) audioSource->stop();
}

void LoopSoundManager::SetVolume(float percent) {
  // 50 becomes 0.5; nothing is clamped here.
  if (audioSource) audioSource->volume = percent / 100.0f;
}
