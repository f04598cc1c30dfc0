#pragma once
// Studio tools on top of the engine's synth: a room reverb that keeps loops seamless, stereo
// sums of several rendered parts, and the last level step before a clip is made. Pure
// functions on 44100 Hz float buffers, like the synth itself.
#include <engine/synth.h>

#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace audio::studio {

using eng::synth::Buffer;
using eng::synth::Stereo;

/// A room: how long it rings and how much of it is heard.
struct Room {
  float size = 0.8f;     ///< 0..0.95: feedback of the room's echoes (longer tail when larger)
  float damping = 0.4f;  ///< 0..1: how quickly the highs die in the tail (1 dark)
  float wet = 0.25f;     ///< level of the room added to the dry sound
  float width = 1.0f;    ///< 0 mono room .. 1 the two sides ring apart
};

/// The room on a loop: the end of the loop rings into its start, so the result still loops
/// without a seam and keeps its length.
Stereo room_loop(const Stereo& loop, const Room& r);
/// The room on a one-shot: the sound grows by `tail_seconds` of ringing.
Stereo room_one_shot(const Stereo& sound, const Room& r, float tail_seconds);
/// `b` × `g` added onto `a` from `at_seconds`; `a` grows when needed.
void add_into(Stereo& a, const Stereo& b, float g = 1.0f, float at_seconds = 0.0f);
/// The same sound on both sides.
Stereo both(const Buffer& mono);
/// Scales both sides together so the louder one peaks at `target`.
Stereo normalized(Stereo s, float target);
/// Cuts or pads both sides to exactly `seconds`.
Stereo fitted(Stereo s, float seconds);
/// A pitch path: (seconds, Hz) points; the pitch moves evenly in semitones between points
/// and holds the first and last values outside them.
using PitchPath = std::vector<std::pair<float, float>>;
/// The frequency of `path` at `t` seconds.
float pitch_at(const PitchPath& path, float t);
/// `seconds` of a wave (sine, triangle, saw or square; noise is treated as a sine) whose
/// pitch follows `path`, with no jumps where the pitch bends, wavering by
/// `vibrato_semitones` either way at `vibrato_hz`. Peak 1.
Buffer glide(eng::synth::Wave wave, const PitchPath& path, float seconds, float vibrato_hz = 0.0f,
             float vibrato_semitones = 0.0f);
/// Noise bursts: one decaying burst of `length` seconds at each of `times`, band-passed
/// around `center_hz`. For ticks, clatter and crackle.
Buffer bursts(const std::vector<float>& times, float length, float center_hz, float q,
              uint32_t seed, float seconds);

/// Clips long enough to hold megabytes of floats while they are made (songs, the race's
/// background loop) take turns with this lock: two workers making two at once would hold both.
std::mutex& long_clip_turn();

/// A looping song as a finished clip: rendered, put in `room`, its peak brought to `level`.
/// The rendering waits until the clip's samples are first read.
std::shared_ptr<eng::AudioClip> song_clip(std::string name, const eng::synth::Song& song,
                                          const Room& room, float level);

}  // namespace audio::studio
