#include "frontend/search_sounds.h"

#include <engine/synth.h>

#include "audio/sound_manager.h"

namespace search_sounds {

void connecting_music() {
  if (soundManager::instance) soundManager::instance->ConnectingGameplaySound();
}

void player_connected() {
  if (soundManager::instance)
    soundManager::instance->playRandomSound(soundManager::instance->playerConnected);
}

std::shared_ptr<eng::AudioClip> searching_loop() {
  using namespace eng::synth;
  static std::shared_ptr<eng::AudioClip> clip = [] {
    // Two pings a second apart over a quiet hum, 2 s long, so it loops without a seam.
    Buffer ping = decay(
        envelope(tone(Wave::sine, 1320, 0.5f, 0.5f), {0.002f, 0.1f, 0.3f, 0.3f}, 0.1f), 0.45f);
    Buffer echo_ping = echo(ping, 0.12f, 0.35f, 0.4f);
    Buffer bed =
        gain(low_pass(tone(Wave::triangle, 110, whole_cycles(110, 2.0f), 0.2f), 400), 0.35f);
    Buffer loop = mix(mix(bed, echo_ping, 0.6f, 0.0f), echo_ping, 0.45f, 1.0f);
    return make_clip("search loop", fit(loop, 2.0f));
  }();
  return clip;
}

}  // namespace search_sounds
