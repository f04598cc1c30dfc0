#pragma once
// Frame and physics time. Game time is scaled by time_scale; real (unscaled) time is not.

namespace eng {

struct Time {
  /// Fixed physics step in seconds; the game's per-step rates assume 0.02.
  static constexpr float fixed_delta_time = 0.02f;
  float time_scale = 1.0f;        ///< 0 stops physics steps, game-time waits and timed calls
  float delta_time = 0;           ///< this frame's game seconds (scaled)
  float unscaled_delta_time = 0;  ///< this frame's real seconds
  double time = 0;                ///< game seconds since start
  double unscaled_time = 0;       ///< real seconds since start
  /// Real seconds that passed while the screen was not calm (see Engine::calm()): the clock
  /// of idle decorations (drifting clouds, a pulsing button), which hold still on a screen
  /// left alone and go on from there at the next touch. Headless it follows unscaled_time.
  double ambient_time = 0;
  double fixed_time = 0;  ///< game time of the last physics step
  long long frame_count = 0;
  long long fixed_step_count = 0;
  bool in_fixed_step = false;  ///< true while physics-step callbacks run
};

/// The engine's clock (valid for the whole run).
Time& time();

}  // namespace eng
