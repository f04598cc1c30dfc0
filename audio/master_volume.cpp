/*
 * Combines the saved sound status and volume into one listener level. The mute is checked before
 * the volume, and toggle() stores the new status first because apply() reads it back.
 */
#include "audio/master_volume.h"

#include <engine/audio.h>

#include <algorithm>
#include <cmath>

#include "state/pref_keys.h"

namespace master_volume {

namespace {
constexpr int kSoundOn = 0;
constexpr int kSoundOff = 1;
}  // namespace

bool muted() { return pref_keys::SoundStatus.get() == kSoundOff; }

float in_force() {
  if (muted()) return 0.0f;
  const float v = pref_keys::volume.get();
  // clamp would let NaN through, so non-finite values become 0 first; 1.7 becomes 1.
  return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
}

void apply() { eng::AudioListener::volume = in_force(); }

bool toggle() {
  const int status = pref_keys::SoundStatus.get();
  if (status != kSoundOn && status != kSoundOff) return false;
  pref_keys::SoundStatus.set(status == kSoundOn ? kSoundOff : kSoundOn);
  apply();
  return true;
}

}  // namespace master_volume
