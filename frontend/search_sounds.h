#pragma once
// The opponent search page's sounds: the search music and the blip of an opponent
// connecting, both played by the sound player (skipped while the game has none), and the
// page's own searching loop, synthesized here.
#include <memory>

namespace eng {
class AudioClip;
}

namespace search_sounds {

/// The search music on the sound player's music channel; nothing without a sound player.
void connecting_music();
/// An opponent connected: the sound player's `playerConnected` clip as an effect; nothing
/// without a sound player.
void player_connected();
/// The page's searching loop: a soft sonar ping, seamless (made once, shared).
std::shared_ptr<eng::AudioClip> searching_loop();

}  // namespace search_sounds
