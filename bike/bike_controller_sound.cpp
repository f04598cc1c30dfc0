#include <engine/audio.h>
#include <engine/physics.h>

#include "bike/bike_controller.h"

// The engine sound of the player's bike follows the chassis's forward speed every frame.

namespace {
constexpr float kPitchPerSpeed = 1 / 19.0f;
constexpr float kVolumePerSpeed = 1 / 10.0f;
constexpr float kMinPitch = 0.3f;  // pitches closer to 0 than this are raised to it
constexpr float kAirPitch = 0.5f;
constexpr float kMinVolume = 0.5f;
}  // namespace

void BikeController::engine_sound_frame() {
  if (!groundedSource || !body_) return;
  const float vx = body_->velocity().x;
  float pitch = vx * kPitchPerSpeed;
  float volume = vx * kVolumePerSpeed;
  if (pitch > -kMinPitch && pitch < kMinPitch) pitch = kMinPitch;
  if (inair) pitch = kAirPitch;
  if (volume < kMinVolume) volume = kMinVolume;
  groundedSource->pitch = pitch;
  groundedSource->volume = volume;
}
