#include "race/race_sounds.h"

// The game's sound player is not in the build yet: until it is, every call finds no player and
// is skipped.

namespace race_sounds {

void play(std::string_view) {}

void set_music_channel_active(bool) {}

}  // namespace race_sounds
