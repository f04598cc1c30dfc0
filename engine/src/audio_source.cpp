#include <algorithm>
#include <cmath>

#include "engine/audio.h"
#include "engine/log.h"
#include "engine/object.h"

namespace eng {

namespace {

constexpr double kEndEpsilon = 1e-6;  // seconds: float frame times summing to a clip's length
constexpr float kMaxPitch = 3.0f;

uint64_t next_voice_id() {
  static uint64_t id = 0;
  return ++id;
}

std::string owner_name(const Component& c) {
  return c.game_object() ? "'" + c.game_object()->name + "'" : "(no object)";
}

// Moves a position by `step` seconds of clip; false when a non-looping clip ran off an end.
bool move_position(double& t, double step, double length, bool loop) {
  if (length <= 0) return false;
  t += step;
  if (loop) {
    t = std::fmod(t, length);
    if (t < 0) t += length;
    return true;
  }
  if (step > 0 && t >= length - kEndEpsilon) return false;
  if (step < 0 && t <= kEndEpsilon) return false;
  return true;
}

}  // namespace

AudioSource::~AudioSource() { AudioSystem::remove_source(this); }

void AudioSource::on_enable() {
  AudioSystem::add_source(this);
  if (play_on_awake && clip) start();
}

void AudioSource::on_disable() {
  stop();
  AudioSystem::remove_source(this);
}

void AudioSource::play() {
  if (!is_active_and_enabled()) {
    debug_log("AudioSource.play on " + owner_name(*this) + ": the source is disabled");
    return;
  }
  if (!clip) {
    debug_log("AudioSource.play on " + owner_name(*this) + ": no clip");
    return;
  }
  start();
}

void AudioSource::start() {
  playing_ = true;
  paused_ = false;
  playing_clip_ = clip;
  voice_ = next_voice_id();
  AudioSystem* system = AudioSystem::get();
  waiting_ = system && system->makes_in_background() && !clip->rendered();
  if (waiting_) {
    // Made on a worker thread; the clip starts from its beginning when it is ready.
    system->request(clip, true);
    time_ = start_ = 0;
    return;
  }
  time_ = start_ = std::clamp(pitch, -kMaxPitch, kMaxPitch) < 0 ? clip->length() : 0.0;
}

void AudioSource::end_clip() {
  playing_ = false;
  waiting_ = false;
  time_ = start_ = 0;
  voice_ = 0;
  playing_clip_.reset();
}

void AudioSource::stop() {
  end_clip();
  paused_ = false;
  one_shots_.clear();
}

void AudioSource::pause() {
  if (has_voice() || !one_shots_.empty()) paused_ = true;
}

void AudioSource::unpause() { paused_ = false; }

bool AudioSource::is_playing() const { return has_voice() && !paused_; }

void AudioSource::set_time(double seconds) {
  if (!has_voice() || waiting_) return;
  time_ = start_ = std::clamp(seconds, 0.0, playing_clip_->length());
  voice_ = next_voice_id();  // the mixer restarts the voice there
}

void AudioSource::play_one_shot(std::shared_ptr<AudioClip> one_shot, float volume_scale) {
  if (!one_shot || !is_active_and_enabled()) return;
  AudioSystem* system = AudioSystem::get();
  if (system && system->makes_in_background() && !one_shot->rendered()) {
    // A sound effect heard late is worse than one not heard: skipped, made for next time.
    system->request(one_shot, true);
    debug_log("AudioSource: '" + one_shot->name() + "' is not made yet; skipped once");
    return;
  }
  OneShot s;
  s.start = s.time = std::clamp(pitch, -kMaxPitch, kMaxPitch) < 0 ? one_shot->length() : 0.0;
  s.clip = std::move(one_shot);
  s.volume_scale = volume_scale;
  s.voice = next_voice_id();
  one_shots_.push_back(std::move(s));
}

void AudioSource::advance(double real_dt) {
  if (playing_ && clip != playing_clip_) end_clip();     // the clip was swapped: it stops
  if (!playing_ && one_shots_.empty()) paused_ = false;  // nothing left to hold
  if (paused_) return;
  const double step = real_dt * std::clamp(pitch, -kMaxPitch, kMaxPitch);
  if (playing_ && waiting_ && playing_clip_->rendered()) {
    waiting_ = false;
    time_ = start_ = std::clamp(pitch, -kMaxPitch, kMaxPitch) < 0 ? playing_clip_->length() : 0.0;
    voice_ = next_voice_id();
  } else if (playing_ && !waiting_ && !move_position(time_, step, playing_clip_->length(), loop)) {
    end_clip();
  }
  std::erase_if(one_shots_, [step](OneShot& s) {
    return !move_position(s.time, step, s.clip->length(), false);
  });
}

}  // namespace eng
