/*
 * Drives the camera and the countdown text from one clock, `elapsed_`. Enabling resets it, builds
 * the path round the bike's position at that moment, holds the other cameras and applies the first
 * pose at once; updates then advance the clock and apply again, and disabling releases the hold.
 */
#include "race/start_sequence.h"

#include <engine/object.h>
#include <engine/render.h>
#include <engine/time.h>
#include <engine/ui_text.h>

#include <algorithm>
#include <cmath>

#include "race/game_manager.h"

namespace {

// Countdown beats: "3" from 1.2 s, "2" from 2.2 s, "1" from 3.2 s, "GO!" from 4.2 s.
constexpr float kFirstBeat = 1.2f;
constexpr float kBeat = 1.0f;
constexpr const char* kBeats[] = {"3", "2", "1", "GO!"};
// Indexed by the same beat as kBeats, so both arrays need the same length and order.
const eng::Color kBeatColors[] = {eng::Color::hex(0xff5a36), eng::Color::hex(0xff9a1f),
                                  eng::Color::hex(0xffd23a), eng::Color::hex(0x5ee05a)};
constexpr float kBeatFontSize = 150;

}  // namespace

std::string StartSequence::countdown_text(float t) {
  if (t < kFirstBeat) return "";
  // At t = 3.0 the quotient is 1.8, giving beat 1, "2". The cap keeps "GO!" showing from 5.2 s on
  // instead of reading past the array.
  int beat = std::min(static_cast<int>((t - kFirstBeat) / kBeat), 3);
  return kBeats[beat];
}

void StartSequence::on_enable() {
  elapsed_ = 0;
  // Must come before apply(), which samples this path.
  build_path();
  hold_.hold(heldCameras);
  apply();
}

void StartSequence::on_disable() { hold_.release(); }

void StartSequence::build_path() {
  eng::Vec3 bike{0, 1.2f, 0};
  if (GameManager::_instance && GameManager::_instance->currentPlayerBike)
    bike = GameManager::_instance->currentPlayerBike->transform().position();
  // From low in front of the grid, looking back across the lanes, round to the race camera.
  path_ = {
      {0.0f, bike + eng::Vec3{11, 1.6f, -5}, {4, -52, 0}},
      {1.6f, bike + eng::Vec3{9, 3.0f, -10}, {10, -30, 0}},
      {3.4f, bike + eng::Vec3{6, 4.6f, -13}, {15, -8, 0}},
      {length, bike + raceCameraOffset, raceCameraEuler},
  };
}

void StartSequence::show_countdown() {
  if (!countdownText) return;
  countdownText->text = countdown_text(elapsed_);
  if (elapsed_ < kFirstBeat) return;
  int beat = std::min(static_cast<int>((elapsed_ - kFirstBeat) / kBeat), 3);
  float in_beat = std::fmod(elapsed_ - kFirstBeat, kBeat);
  // Each beat pops in large and settles within a quarter of a second.
  float pop = std::clamp(in_beat / 0.25f, 0.0f, 1.0f);
  // Smoothstep easing shrinks the text from 217.5 to 150; halfway through the pop it is 183.75.
  countdownText->font_size = kBeatFontSize * (1.45f - 0.45f * pop * pop * (3 - 2 * pop));
  countdownText->color = kBeatColors[beat];
}

void StartSequence::on_update() {
  elapsed_ += eng::time().delta_time;
  apply();
}

void StartSequence::apply() {
  if (camera) {
    CameraKey k = CameraKey::sample(path_, elapsed_);
    camera->transform().set_position(k.position);
    camera->transform().set_euler(k.euler);
  }
  show_countdown();
}
