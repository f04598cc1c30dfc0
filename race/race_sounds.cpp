/*
 * Compares the given name with the known operations by text and calls the matching method of the
 * sound player; a name that matches none of them plays nothing.
 */
#include "race/race_sounds.h"

#include <engine/object.h>

#include "audio/sound_manager.h"

namespace race_sounds {

void play(std::string_view operation) {
  if (!soundManager::instance) return;
  soundManager& s = *soundManager::instance;
  if (operation == WinSound)
    s.WinSound();
  else if (operation == FailedSound)
    s.FailedSound();
  else if (operation == NextBtnSound)
    s.NextBtnSound();
  else if (operation == HomeBtnSound)
    s.HomeBtnSound();
  else if (operation == ResumeBtnSound)
    s.ResumeBtnSound();
  else if (operation == ButtonClickSound)
    s.ButtonClickSound();
}

// The whole object is switched, so whatever else sits on it stops and starts too.
void set_music_channel_active(bool on) {
  if (soundManager::instance && soundManager::instance->soundSource)
    soundManager::instance->soundSource->game_object()->set_active(on);
}

}  // namespace race_sounds
