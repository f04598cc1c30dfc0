/*
 * Plays the game's sound through an SDL device and makes clips ahead of use on worker threads.
 * After each update the game thread advances the registered sources, gathers their voices into one
 * sorted list and publishes it to the mixer. SDL's callback thread then pulls rendered stereo from
 * the mixer and writes it in the device's own sample format and channel count. Requested clips
 * wait in two queues until a worker takes them. With no open device nothing is queued and no
 * worker starts, yet sources still advance.
 */
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "audio_mixer.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "engine/time.h"

namespace eng {

namespace {

constexpr int kDeviceRate = 44100;
constexpr int kDeviceChunk = 1024;  // frames per device callback: ~23 ms
// The callback mixes in pieces of at most this many frames: a request for 5000 goes as 2048, 2048
// and 904.
constexpr int kScratchFrames = 2048;
// Clips at least this long (a song: ~11 s of stereo) give their making's memory back.
constexpr size_t kTrimAfterFrames = 1u << 19;

// Never destroyed: sources still held by the world at exit unregister into it safely.
std::vector<AudioSource*>& registry() {
  static auto* sources = new std::vector<AudioSource*>;
  return *sources;
}

// SDL returns null while no driver is running, and a std::string cannot be built from null, hence
// the fallbacks.
std::string driver_name() {
  const char* d = SDL_GetCurrentAudioDriver();
  return d ? d : (SDL_getenv("SDL_AUDIODRIVER") ? SDL_getenv("SDL_AUDIODRIVER") : "default");
}

}  // namespace

// Worker threads making clips in the order they were asked for.
struct AudioSystem::Makers {
  static constexpr int kThreads = 2;
  mutable std::mutex mutex;
  std::condition_variable wake;
  // Clips a source is waiting for, then the ones asked for ahead of need; guarded by mutex.
  std::deque<std::shared_ptr<AudioClip>> soon, later;
  bool started = false, stopping = false;  // guarded by mutex
  std::vector<std::thread> threads;

  // Queued clips are dropped, but join() waits for the ones being made. The flag is set under the
  // mutex so that a worker cannot miss it between testing its condition and going to sleep.
  ~Makers() {
    {
      std::lock_guard lock(mutex);
      stopping = true;
      soon.clear();
      later.clear();
    }
    wake.notify_all();
    for (std::thread& t : threads) t.join();
  }

  // end_frame() calls this every frame; only the first call gets past the flag and creates
  // threads.
  void start() {
    {
      std::lock_guard lock(mutex);
      if (started) return;
      started = true;
    }
    for (int i = 0; i < kThreads; ++i) threads.emplace_back([this] { work(); });
  }

  void work() {
    for (;;) {
      std::shared_ptr<AudioClip> clip;
      {
        // The lock covers only the choice and removal of a clip. Rendering runs without it, so the
        // game thread can queue more clips meanwhile.
        std::unique_lock lock(mutex);
        wake.wait(lock, [this] { return stopping || !soon.empty() || !later.empty(); });
        if (stopping) return;
        // At least one queue holds a clip here, and `later` is touched only once `soon` is empty.
        auto& q = soon.empty() ? later : soon;
        clip = std::move(q.front());
        q.pop_front();
      }
      // A queued clip may have been rendered elsewhere in the meantime; then there is no memory to
      // hand back.
      const bool was_made = clip->rendered();
      clip->render();
#ifdef __GLIBC__
      // A song in the making held megabytes of floats in this thread's heap; glibc keeps
      // freed heap for reuse, so it is handed back to the system once the song is made.
      if (!was_made && clip->frames() >= kTrimAfterFrames) malloc_trim(0);
#endif
    }
  }
};

std::unique_ptr<System> make_audio_system() {
  return std::make_unique<AudioSystem>(!Engine::get().headless());
}

AudioSystem::AudioSystem(bool open)
    : makers_(std::make_unique<Makers>()), mixer_(std::make_unique<AudioMixer>()) {
  AudioListener::volume = 1.0f;
  snapshot_.reserve(128);
  if (open) open_device();
}

// The workers are joined first, then the device is closed. The mixer is a member and is destroyed
// after this body, so no callback can reach it once it is gone.
AudioSystem::~AudioSystem() {
  makers_.reset();  // a clip being made is finished first
  close_device();
}

// Requests made before the workers exist simply stay queued: a new worker checks the queues before
// it sleeps, so it needs no wake-up for them.
void AudioSystem::end_frame() {
  if (device_open_) makers_->start();
}

// A clip sits in one queue at most. One asked for ahead of need and then played moves from `later`
// to the end of `soon`; a repeated request of the same kind changes nothing.
void AudioSystem::request(const std::shared_ptr<AudioClip>& clip, bool soon) {
  if (!device_open_ || !clip || clip->rendered()) return;
  {
    std::lock_guard lock(makers_->mutex);
    auto& now = makers_->soon;
    auto& later = makers_->later;
    if (std::find(now.begin(), now.end(), clip) != now.end()) return;
    auto queued = std::find(later.begin(), later.end(), clip);
    if (!soon) {
      if (queued == later.end()) later.push_back(clip);
    } else {
      if (queued != later.end()) later.erase(queued);
      now.push_back(clip);
    }
  }
  makers_->wake.notify_one();
}

// Clips a worker has already taken are in neither queue and are not counted.
size_t AudioSystem::clips_waiting() const {
  std::lock_guard lock(makers_->mutex);
  size_t n = 0;
  for (const auto* q : {&makers_->soon, &makers_->later})
    for (const auto& c : *q) n += c->rendered() ? 0 : 1;
  return n;
}

AudioSystem* AudioSystem::get() { return Engine::get().system<AudioSystem>(); }

const std::vector<AudioSource*>& AudioSystem::sources() { return registry(); }

// A source is held once however often it is added; a second entry would advance it twice a frame
// and publish its voices twice.
void AudioSystem::add_source(AudioSource* s) {
  auto& r = registry();
  if (std::find(r.begin(), r.end(), s) == r.end()) r.push_back(s);
}

void AudioSystem::remove_source(AudioSource* s) { std::erase(registry(), s); }

bool AudioSystem::open_device() {
  if (device_open_) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error_log(std::string("Audio: no sound device (SDL audio: ") + SDL_GetError() +
              "); the game plays silently");
    return false;
  }
  // Kept apart from device_open_, so that close_device() also shuts the subsystem down when
  // opening the device fails below.
  sdl_audio_ = true;
  // SDL's own device: the game mixes every voice itself, so only the callback is needed.
  SDL_AudioSpec want{}, have{};
  want.freq = kDeviceRate;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = kDeviceChunk;
  want.callback = &AudioSystem::device_hook;
  want.userdata = this;
  device_id_ = SDL_OpenAudioDevice(
      nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
  if (device_id_ == 0) {
    error_log("Audio: cannot open the sound device on driver \"" + driver_name() + "\" (" +
              SDL_GetError() + "); the game plays silently");
    close_device();
    return false;
  }
  const int rate = have.freq, channels = have.channels;
  const Uint16 format = have.format;
  if ((format != AUDIO_S16SYS && format != AUDIO_F32SYS) || channels < 1 || rate <= 0) {
    // close_device() closes only a device marked open, and this one is not marked yet, so it is
    // closed here.
    SDL_CloseAudioDevice(device_id_);
    device_id_ = 0;
    error_log("Audio: the sound device on driver \"" + driver_name() +
              "\" offers an unusable format; the game plays silently");
    close_device();
    return false;
  }
  // The device opens paused. The callback reads all of these fields, so they are filled in before
  // it is unpaused.
  device_rate_ = rate;
  device_channels_ = channels;
  device_format_ = format;
  scratch_.assign(2 * kScratchFrames, 0.0f);
  device_open_ = true;
  SDL_PauseAudioDevice(device_id_, 0);
  debug_log("Audio: driver \"" + driver_name() + "\", " + std::to_string(rate) + " Hz, " +
            std::to_string(channels) + " channels");
  return true;
}

void AudioSystem::close_device() {
  if (device_open_) {
    SDL_CloseAudioDevice(device_id_);  // waits for a running callback
    device_id_ = 0;
    device_open_ = false;
  }
  device_rate_ = AudioClip::default_rate;
  if (sdl_audio_) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    sdl_audio_ = false;
  }
}

// Unscaled time keeps clips moving at real speed while the game is slowed or paused. Sources
// advance before publishing, so a clip that ended this frame is already missing from the list.
void AudioSystem::after_update() {
  const double dt = time().unscaled_delta_time;
  for (AudioSource* s : registry()) s->advance(dt);
  publish();
}

void AudioSystem::publish() {
  const float listener = std::clamp(AudioListener::volume, 0.0f, 1.0f);
  for (AudioSource* s : registry()) {
    const float gain = s->mute ? 0.0f : std::clamp(s->volume, 0.0f, 1.0f) * listener;
    const float pitch = s->pitch;
    const bool running = !s->paused_;
    // Muted and paused voices are still published, with zero gain or not running, so that they
    // keep their place.
    if (s->has_voice() && !s->waiting_) {
      snapshot_.push_back({s->voice_, s->playing_clip_, s->start_, gain, pitch, s->loop, running});
    }
    // One-shots share the source's gain, pitch and pause but never loop. Volume 0.5, listener 0.5
    // and scale 0.5 give 0.125.
    for (const AudioSource::OneShot& o : s->one_shots_) {
      const float g = gain * std::clamp(o.volume_scale, 0.0f, 1.0f);
      snapshot_.push_back({o.voice, o.clip, o.start, g, pitch, false, running});
    }
  }
  // Sources take ids whenever they start something, so registry order is not id order, which the
  // mixer needs.
  std::sort(snapshot_.begin(), snapshot_.end(),
            [](const AudioVoice& a, const AudioVoice& b) { return a.id < b.id; });
  mixer_->publish(snapshot_);
  snapshot_.clear();
}

void AudioSystem::render(float* out, int frames) { mixer_->render(out, frames, device_rate_); }

// Runs on SDL's audio thread. `len` counts bytes: 4096 bytes of 16-bit stereo are 4096 / (2 * 2) =
// 1024 frames.
void AudioSystem::device_hook(void* self, uint8_t* stream, int len) {
  auto& sys = *static_cast<AudioSystem*>(self);
  const int channels = sys.device_channels_;
  const bool f32 = sys.device_format_ == AUDIO_F32SYS;
  const int bytes_per_frame = channels * (f32 ? 4 : 2);
  int frames = len / bytes_per_frame;
  int done = 0;
  while (done < frames) {
    const int n = std::min(frames - done, kScratchFrames);
    float* mix = sys.scratch_.data();
    sys.render(mix, n);
    for (int i = 0; i < n; ++i) {
      const float l = mix[2 * i], r = mix[2 * i + 1];
      for (int c = 0; c < channels; ++c) {
        // Mono gets the average of both sides; channels past the second stay silent.
        const float v = channels == 1 ? 0.5f * (l + r) : c == 0 ? l : c == 1 ? r : 0.0f;
        const size_t at = static_cast<size_t>(done + i) * channels + c;
        if (f32) {
          reinterpret_cast<float*>(stream)[at] = v;
        } else {
          reinterpret_cast<int16_t*>(stream)[at] = static_cast<int16_t>(std::lrintf(v * 32767.0f));
        }
      }
    }
    done += n;
  }
}

}  // namespace eng
