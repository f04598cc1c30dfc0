#pragma once
// The mixer behind the sound device: the game thread publishes the voices that should sound
// (one per playing clip or one-shot), the device thread renders them. Voices are matched by
// id; a voice that disappears from the published list fades out over a few milliseconds, a
// new one starts where the game says, and gain and pitch glide to their new values, so
// starts, stops and per-frame volume/pitch changes never click.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio.h"

namespace eng {

/// One voice as the game thread wants it now.
struct AudioVoice {
  uint64_t id = 0;  ///< a new id means a new start (play, seek)
  std::shared_ptr<const AudioClip> clip;
  double start = 0;  ///< seconds into the clip where a new voice begins
  float gain = 1;    ///< final linear gain (volume × listener, 0 when muted)
  float pitch = 1;   ///< playback rate, negative = backwards
  bool loop = false;
  bool running = true;  ///< false: paused (held where it is, silent)
};

class AudioMixer {
 public:
  AudioMixer();

  /// Game thread: hands over the wanted voices (sorted by id). `voices` comes back holding
  /// an older list, which the caller clears (so clips are released on the game thread).
  void publish(std::vector<AudioVoice>& voices);

  /// Device thread: renders `frames` interleaved stereo frames at `rate` Hz into `out`
  /// (overwritten).
  void render(float* out, int frames, int rate);

  /// Voices the device thread still holds (fading ones included).
  size_t live_voices() const { return voices_.size(); }

 private:
  struct Voice {
    uint64_t id = 0;
    std::shared_ptr<const AudioClip> clip;
    double pos = 0;  // in clip frames
    float gain = 0, gain_target = 0;
    float pitch = 1, pitch_target = 1;
    bool loop = false;
    bool running = true;    // false: paused
    bool orphan = false;    // no longer published: fade out, then drop
    bool finished = false;  // a non-looping clip ran off its end
    // A streamed clip's frames around the play position, read from its kept file.
    std::vector<int16_t> window;
    size_t window_first = 0, window_frames = 0;
  };
  // The frames of a streamed clip around frame `i` (before it when playing backwards).
  static void fill_window(Voice& v, size_t i, bool backwards);
  void take_published();
  void mix_voice(Voice& v, float* out, int frames, int rate);

  std::mutex mutex_;
  std::vector<AudioVoice> pending_;  // guarded by mutex_
  bool fresh_ = false;               // guarded by mutex_
  std::vector<AudioVoice> current_;  // device thread only
  std::vector<Voice> voices_;        // device thread only, sorted by id
};

}  // namespace eng
