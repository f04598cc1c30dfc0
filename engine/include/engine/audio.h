#pragma once
// Audio: clips held in memory, sources that play them, the master listener volume, and the
// system that keeps every source's state on the game clock and mixes them for the device.
//
// The state of a source (playing, paused, its playback position) is advanced by the audio
// system's after-update hook from the real (unscaled) frame time, so it is the same with a
// sound device, without one (--headless, tests) and when the device failed to open. The
// device (opened through SDL2_mixer) only renders that state: our own mixer runs in the
// mixer's music hook and follows what the game thread last published, ramping volume and
// pitch changes so they never click. Time scale does not pause sources; the game pauses them.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/engine.h"

namespace eng {

/// PCM audio held in memory: mono or stereo 16-bit samples, interleaved when stereo, 44100
/// Hz unless stated otherwise. Made from float samples (-1..1; 1 is stored as 32767/32768) by
/// the synth (engine/synth.h) and shared between sources with std::shared_ptr. A clip is
/// immutable once made, so the mixer thread can read it while the game plays it. A clip may
/// also be made on first use (a long song whose length is known before, or any clip whose
/// making waits until something asks about it). With a sound device the audio system makes
/// such clips on worker threads (request()): a source never plays a clip that is not made.
class AudioClip {
 public:
  static constexpr int default_rate = 44100;  ///< Hz

  /// Makes the samples of a clip whose length is known before it is made.
  using Render = std::function<std::vector<float>()>;

  /// Takes the samples (interleaved L R when `channels` is 2). A channel count other than 1
  /// or 2 is treated as mono, a rate <= 0 as 44100 Hz, and a trailing half stereo frame is
  /// dropped; each logs one error line.
  AudioClip(std::string name, int channels, const std::vector<float>& samples,
            int sample_rate = default_rate);
  /// A clip `frames` long whose samples are made by `render` the first time they are read
  /// (or on render()). A long song that a run without a sound device never plays is then
  /// never made. Samples of another length are cut or padded with silence to `frames`, with
  /// one error line.
  AudioClip(std::string name, int channels, size_t frames, Render render,
            int sample_rate = default_rate);
  /// Makes the 16-bit samples of a clip whose length is known before it is made (a long
  /// song, made without a float copy of it beside the 16-bit one).
  using RenderPcm = std::function<std::vector<int16_t>()>;
  /// As the Render form, with the samples made as 16-bit (to_pcm of each).
  AudioClip(std::string name, int channels, size_t frames, RenderPcm render,
            int sample_rate = default_rate);
  /// Takes a clip's 16-bit samples a piece at a time (interleaved when stereo).
  using PcmSink = std::function<void(const int16_t* samples, size_t count)>;
  /// Makes the 16-bit samples of a clip whose length is known before it is made, handing
  /// them on in order a piece at a time (a song: never held whole as 16 bits while made).
  using RenderPieces = std::function<void(const PcmSink& put)>;
  /// As the Render form, with the samples made in pieces: a clip with a cache folder that
  /// is streamed (set_streamed) goes straight into its kept file, else into memory.
  AudioClip(std::string name, int channels, size_t frames, RenderPieces render,
            int sample_rate = default_rate);
  /// A sample -1..1 as 16 bits, rounded and clamped: how every clip stores its samples.
  static int16_t to_pcm(float v);
  /// Makes a whole clip later (its channels, rate and samples).
  using Make = std::function<std::shared_ptr<AudioClip>()>;
  /// A clip made by `make` the first time anything but its name is asked (a sound a run may
  /// never play costs nothing). A maker that returns nothing gives one second of silence,
  /// with one error line.
  AudioClip(std::string name, Make make);

  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;
  ~AudioClip();

  const std::string& name() const { return name_; }
  /// 1 (mono) or 2 (stereo).
  int channels() const {
    if (!format_known_) render();
    return channels_;
  }
  /// Samples per second per channel.
  int sample_rate() const {
    if (!format_known_) render();
    return sample_rate_;
  }
  /// Sample frames (one sample per channel each); known without making the samples when
  /// the clip was given its length.
  size_t frames() const {
    if (!format_known_) render();
    return frames_;
  }
  /// Whether channels, rate and length are known without making the clip.
  bool format_known() const { return format_known_ || rendered(); }
  /// Length in seconds.
  double length() const { return static_cast<double>(frames()) / sample_rate(); }
  /// Every sample as a float (-1..1), interleaved when stereo: a copy, for tests and tools.
  std::vector<float> samples() const;
  /// The stored 16-bit samples, interleaved when stereo (frames() × channels()). A streamed
  /// clip reads its whole file into memory for this (tests and tools); players use read().
  const std::vector<int16_t>& pcm() const {
    render();
    if (streaming_) load_whole();
    return pcm_;
  }
  /// Copies up to `count` frames from `first` (interleaved when stereo) into `out`, which has
  /// room for count × channels() samples; returns the frames copied (fewer at the end). From
  /// memory, or for a streamed clip from its kept file. Safe from several threads at once.
  size_t read(size_t first, size_t count, int16_t* out) const;
  /// Whether the made samples are read from the kept file a piece at a time (see
  /// set_streamed) rather than held in memory.
  bool streaming() const {
    render();
    return streaming_;
  }
  /// One sample; channel 1 of a mono clip reads channel 0. No bounds check.
  float sample(size_t frame, int channel) const {
    return static_cast<float>(pcm()[frame * channels_ + (channels_ == 2 ? channel : 0)]) * kFromPcm;
  }
  /// The largest absolute sample (0 for silence).
  float peak() const;
  /// Makes the samples now if they are not made yet; safe from several threads at once.
  void render() const {
    if (lazy_) std::call_once(rendered_, [this] { finish_render(); });
  }
  /// Whether the samples exist (always, for a clip made from its samples).
  bool rendered() const { return !pending_; }

  /// Keeps the made samples in `folder` under a file named from `key` (which must change
  /// whenever the samples would: the synthesis code's version and the clip's parameters), and
  /// reads them from there instead of making them when the file is there and fits. Set it
  /// before the clip is made; an empty folder turns it off. A broken file is made again.
  void set_cache(std::string folder, std::string key);
  /// For a long loop (a song): once made and kept in the cache folder, its samples are not
  /// held in memory but read from the kept file a short piece at a time as it plays. Without
  /// a cache folder, or when the file cannot be written or opened, the clip stays in memory.
  /// Set it before the clip is made.
  void set_streamed(bool on) { streamed_ = on; }

  static constexpr float kFromPcm = 1.0f / 32768.0f;

 private:
  // What every clip made later shares: its name, format and length, its samples not yet made.
  struct LazyTag {};
  AudioClip(LazyTag, std::string name, int channels, size_t frames, int sample_rate);
  void check_format();
  void finish_render() const;
  // Cuts or pads 16-bit samples a maker made to the clip's length, with one error line.
  void fit_made_pcm(size_t want) const;
  void store(const std::vector<float>& samples) const;
  bool read_cache() const;
  bool write_cache() const;
  // Makes the samples with render_pieces_ straight into the kept file; false (nothing
  // kept) when it cannot be written.
  bool write_cache_in_pieces() const;
  std::string cache_path() const;
  // Streams from the kept file from now on (the samples in memory are let go); false when
  // it cannot be opened.
  bool stream_from_cache() const;
  void load_whole() const;

  std::string name_;
  // Set once: at construction, or on the making of a clip made whole later.
  mutable int channels_ = 1;
  mutable int sample_rate_ = default_rate;
  mutable size_t frames_ = 0;
  bool lazy_ = false;
  bool format_known_ = true;  // false: channels, rate and length come with the making
  mutable std::vector<int16_t> pcm_;
  mutable Render render_;
  mutable RenderPcm render_pcm_;
  mutable RenderPieces render_pieces_;
  mutable Make make_;
  std::string cache_folder_, cache_key_;
  mutable std::once_flag rendered_;
  mutable std::atomic<bool> pending_{false};
  bool streamed_ = false;           // asked for: stream once made and kept
  mutable bool streaming_ = false;  // set once, when made
  mutable int stream_fd_ = -1;      // the kept file while streaming
  mutable std::once_flag loaded_whole_;
};

/// The master volume of everything the game plays (the listener's ears). Class-wide; the
/// audio system resets it to 1 when the engine starts. The component itself carries nothing
/// and only marks the listening object in a scene.
class AudioListener : public Component {
 public:
  /// Master volume, 0..1 (values outside are clamped where used). Scales every source.
  static inline float volume = 1.0f;
};

/// Plays one clip (the channel) plus any number of overlapping one-shot clips. Its state lives
/// on the game thread and advances in real time (see the top of this header): position moves
/// by real frame time × pitch, a non-looping clip stops by itself at its end, a looping one
/// wraps. A disabled source, or one on an inactive object, is silent and stopped; enabling it
/// again starts the clip when `play_on_awake` is set.
class AudioSource : public Component {
 public:
  /// The channel's clip. Assigning another clip stops the one playing (play() starts the new).
  std::shared_ptr<AudioClip> clip;
  /// 0..1; values outside are clamped where used (mixing), the field keeps what was written.
  float volume = 1.0f;
  /// Playback rate, -3..3 (clamped where used): 2 plays twice as fast an octave up, 0.5 half
  /// as fast an octave down, a negative rate plays backwards. Applies to one-shots too.
  float pitch = 1.0f;
  /// Wrap at the clip's end instead of stopping.
  bool loop = false;
  /// Silences the source; its position keeps moving.
  bool mute = false;
  /// Start the clip each time the source is enabled (on an active object).
  bool play_on_awake = true;

  /// Starts the clip from its beginning (from its end when the pitch is negative),
  /// restarting it if it was playing or paused. Ignored (one debug line) without a clip or
  /// while the source is disabled.
  void play();
  /// Stops the clip and every one-shot; the position returns to 0.
  void stop();
  /// Holds the clip and the one-shots where they are; is_playing() turns false.
  void pause();
  /// Continues a paused clip (and one-shots) from where it was held.
  void unpause();
  /// The clip is playing (started, not paused, not at its end, and still the current clip).
  bool is_playing() const;
  /// The clip is held by pause().
  bool is_paused() const { return paused_ && has_voice(); }
  /// Playback position of the clip in seconds of the clip (0 when stopped).
  double time() const { return has_voice() ? time_ : 0.0; }
  /// Moves the playback position (seconds, clamped to the clip's length); only while the clip
  /// is playing or paused, otherwise ignored.
  void set_time(double seconds);
  /// Plays `clip` once on top of whatever the source plays, at `volume_scale` × `volume`.
  /// One-shots overlap freely and end by themselves; they follow pitch, mute, pause and stop.
  /// Ignored for an empty clip or a disabled source.
  void play_one_shot(std::shared_ptr<AudioClip> one_shot, float volume_scale = 1.0f);
  /// One-shots still sounding.
  int one_shots_playing() const { return static_cast<int>(one_shots_.size()); }

  ~AudioSource() override;
  void on_enable() override;
  void on_disable() override;

 private:
  friend class AudioSystem;
  struct OneShot {
    std::shared_ptr<AudioClip> clip;
    float volume_scale = 1;
    double start = 0;  // 0, or the clip's end when started backwards
    double time = 0;
    uint64_t voice = 0;
  };
  bool has_voice() const { return playing_ && clip && clip == playing_clip_; }
  void start();
  void end_clip();
  /// Advances the clip and the one-shots by `real_dt` seconds of real time.
  void advance(double real_dt);

  bool playing_ = false;  // started and not stopped (paused counts)
  bool paused_ = false;
  bool waiting_ = false;  // started before its clip was made: starts when it is
  double time_ = 0;       // seconds into the clip
  double start_ = 0;      // where the current voice began (the mixer starts there)
  uint64_t voice_ = 0;    // the mixer's voice id of the clip; a new one for each start/seek
  std::shared_ptr<AudioClip> playing_clip_;
  std::vector<OneShot> one_shots_;
};

struct AudioVoice;
class AudioMixer;

/// The audio system: advances every enabled source on the game clock after the update and,
/// when a device is open, hands the mix to SDL2_mixer (which owns the device). Without a
/// device it is silent and nothing else changes.
class AudioSystem : public System {
 public:
  /// Opens the sound device when `open_device` is set (the engine passes "not headless").
  explicit AudioSystem(bool open_device);
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  /// The engine's audio system, or nullptr.
  static AudioSystem* get();

  /// Opens the device through SDL2_mixer (44100 Hz, 16-bit stereo requested) on SDL's current
  /// audio driver (SDL_AUDIODRIVER: "disk" writes the mix to SDL_DISKAUDIOFILE). On failure
  /// logs one error line and stays silent. Returns whether a device is open.
  bool open_device();
  /// Closes the device (if open) and SDL's audio subsystem; the game goes on silently.
  void close_device();
  bool device_open() const { return device_open_; }
  /// The open device's rate in Hz (44100 when closed).
  int device_rate() const { return device_rate_; }

  /// Advances every enabled source by the real frame time and publishes the voices to mix.
  void after_update() override;
  /// After the first frame: the clip makers start.
  void end_frame() override;

  /// With a device open, clips are made on worker threads, never where they are played: a
  /// source started on a clip not made yet starts it as soon as it is made, and a one-shot
  /// not made yet is skipped. Without a device clips are made where they are first read.
  bool makes_in_background() const { return device_open_; }
  /// Queues `clip` for the worker threads (with a device; otherwise nothing). `soon` puts it
  /// before every clip queued for later; a clip already made or queued is not queued again.
  /// The workers start after the first frame, in the order the clips were asked for.
  void request(const std::shared_ptr<AudioClip>& clip, bool soon = true);
  /// Clips queued and not made yet.
  size_t clips_waiting() const;

  /// Renders the next `frames` frames of the mix as interleaved stereo floats (-1..1) at
  /// device_rate(): what the device callback plays. Used by the device thread; with no
  /// device open, tests may call it to hear what the game thread published.
  void render(float* out, int frames);

  /// Sources that are enabled now (registered by their on_enable), in enable order.
  static const std::vector<AudioSource*>& sources();

 private:
  friend class AudioSource;
  static void add_source(AudioSource* s);
  static void remove_source(AudioSource* s);
  static void device_hook(void* self, uint8_t* stream, int len);
  void publish();

  struct Makers;
  std::unique_ptr<Makers> makers_;
  std::unique_ptr<AudioMixer> mixer_;
  std::vector<AudioVoice> snapshot_;  // reused each frame
  std::vector<float> scratch_;        // device thread: float mix before conversion
  bool device_open_ = false;
  bool sdl_audio_ = false;  // we initialised SDL's audio subsystem
  uint32_t device_id_ = 0;  // SDL's audio device, while open
  int device_rate_ = AudioClip::default_rate;
  int device_channels_ = 2;
  uint16_t device_format_ = 0;
};

}  // namespace eng
