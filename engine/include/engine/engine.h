#pragma once
// The engine loop: one frame loop with a fixed-step physics loop inside it. Subsystems
// (input, physics, tweens, audio, rendering, automation) plug in as Systems and are called at
// fixed points of the frame; engine/FRAME_ORDER.md writes the order down.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/time.h"

namespace eng {

/// How the window draws: chosen from what the machine shows (automatic), with the GPU through
/// SDL's accelerated renderer, or on the CPU with the game's own fillers straight into the
/// window's framebuffer (see draws_in_software in engine/render.h).
enum class WindowRenderer { automatic, gpu, software };

struct EngineOptions {
  bool headless = false;   ///< null window and audio, fixed frame time, as fast as possible
  int fps = 60;            ///< headless frame rate
  double seconds = -1;     ///< stop after this much game time (< 0: never)
  uint64_t seed = 0;       ///< 0: seed from the clock
  bool seeded = false;     ///< --seed given
  std::string prefs_path;  ///< empty: the user's data folder
  int width = 1280;        ///< window size
  int height = 720;
  bool fullscreen = false;  ///< open the window full screen (the desktop's size)
  bool placed = false;      ///< open the window at x, y (else centred)
  int x = 0, y = 0;         ///< the window's top-left corner on the desktop
  bool show_fps = false;
  bool vsync = true;  ///< wait for the display's refresh where it has one
  /// Windowed: at most this many frames a second. 0 is no cap; below 0 the display's refresh
  /// rate (60 when it reports none). A vsynced display paces itself below the cap.
  int frame_cap = -1;
  /// Keep frame timing and count the pixels each frame fills (--frame-stats).
  bool frame_stats = false;
  /// Windowed: frames a second of a screen that has not changed, or that nobody touched for
  /// two seconds while no physics body moves (an idle menu); 0 keeps the full rate.
  int still_fps = 30;
  WindowRenderer renderer = WindowRenderer::automatic;
  std::string title = "Dirtline";
};

/// A subsystem called at fixed points of the frame. Every hook is optional.
class System {
 public:
  virtual ~System() = default;
  /// Start of the frame, before anything else (events, input).
  virtual void begin_frame() {}
  /// After the components' physics-step callbacks, once per fixed step (the physics world).
  virtual void fixed_step(float /*dt*/) {}
  /// After update, timed calls and sequences (tweens, animation, audio).
  virtual void after_update() {}
  /// After late update: draw the frame.
  virtual void render() {}
  /// End of the frame, after rendering (automation, screenshots of this frame).
  virtual void end_frame() {}
  /// Just before a scene's objects are destroyed for a load.
  virtual void scene_unloading() {}
  /// Just after a scene was built.
  virtual void scene_loaded() {}
};

/// Frame timing of a windowed run, for benchmarks (--frame-stats).
struct FrameStats {
  double first_frame_ms = -1;  ///< process start to the first frame on screen (-1: none)
  long long frames = 0;        ///< frames run
  long long presented = 0;     ///< frames drawn and shown (the rest looked the same)
  double seconds = 0;          ///< real time of the frame loop
  double median_ms = 0;        ///< frame-to-frame time
  double p99_ms = 0;
  double overdraw = 0;  ///< mean pixels filled per drawn frame over the screen's pixels
  std::string window;   ///< how the window drew: "software", or SDL's renderer ("opengl" …)
  /// One line: "frames … fps … median … p99 … overdraw … first frame …; window …".
  std::string line() const;
};

/// A measured frame time in whole milliseconds, as windowed frames are kept (so a recording
/// holds them exactly). What is rounded off is carried in `carry_ms` to the next frame, so the
/// sum of the frames keeps pace with the real clock instead of drifting (16.67 ms frames
/// rounded on their own would all be 17 and run the game 2 % fast).
float whole_ms_frame_time(float seconds, float& carry_ms);

class Engine {
 public:
  static Engine& get();

  /// Sets the options, seeds the random source and makes the systems (window, audio …).
  void init(const EngineOptions& options);
  /// Runs frames until quit() or the --seconds limit. Returns the exit reason.
  std::string run();
  /// One frame: input, physics steps, update, timed calls, sequences, late update, render,
  /// destroys, scene load. `real_dt` is the real frame time (headless: 1/fps).
  void frame(float real_dt);
  /// Ends the loop after this frame, with a reason for reports ("quit", "window_closed" …).
  void quit(const std::string& reason = "quit");
  bool quitting() const { return quit_; }
  /// From now on SIGINT (Ctrl+C) and SIGTERM end run() after the current frame, with the exit
  /// reason "signal", so the program shuts down the normal way (the store closed, the report
  /// printed). Call before the engine starts SDL, which then leaves the handlers alone.
  static void stop_on_signals();
  const std::string& exit_reason() const { return exit_reason_; }
  const EngineOptions& options() const { return options_; }
  EngineOptions& mutable_options() { return options_; }
  bool headless() const { return options_.headless; }
  /// The frame timing of the last run() (windowed; a headless run counts frames only).
  const FrameStats& frame_stats() const { return stats_; }
  /// Called by the renderer each time a frame reaches the screen.
  void note_present();
  /// The frame period run() paces a windowed frame to, in seconds (0: none). Follows the
  /// frame cap, the display's refresh and, on a still or idle screen, still_fps.
  double frame_period() const;
  /// True on a calm screen: a window nobody has touched for a couple of seconds, with no
  /// physical body moving. Idle decorations hold still then (Time::ambient_time), so a menu
  /// left alone stops redrawing.
  bool calm() const;

  /// While set, run() takes each frame's real time from it instead of the clock (a replay
  /// feeds the frame times it recorded); it is given the measured time. A windowed frame's
  /// measured time is kept in whole milliseconds, so that a recording can hold it exactly.
  std::function<float(float measured)> frame_time_source;
  /// Starts the physics steps afresh: the next 0.02 s of game time brings the next step (a
  /// race and its replay start on the same footing).
  void reset_step_phase() { accumulator_ = 0; }
  /// Frames run() runs for every frame it paces and draws (a replay at 4×: 4); the others
  /// run without drawing.
  int frames_per_draw = 1;
  /// True in the frame that draws (the last of its frames_per_draw; always when frame() is
  /// called on its own).
  bool drawing_frame() const { return draw_; }
  /// While set and true once the frame's input is in, the world stands still for the frame:
  /// no physics, updates, timers or sequences; input, drawing and the frame's end go on (a
  /// paused replay, or one waiting for a finger on its own controls to lift).
  std::function<bool()> hold_world;
  /// Stretches the window's frame period (a replay at 0.25×: 4).
  double pace_stretch = 1;

  void add_system(std::unique_ptr<System> s);
  template <class T>
  T* system() const {
    for (auto& s : systems_)
      if (auto* p = dynamic_cast<T*>(s.get())) return p;
    return nullptr;
  }
  /// Drops every system and object and resets the clock (tests start fresh).
  void shutdown();
  void notify_scene_unloading();
  void notify_scene_loaded();

 private:
  EngineOptions options_;
  std::vector<std::unique_ptr<System>> systems_;
  double accumulator_ = 0;
  FrameStats stats_;
  bool quit_ = false;
  bool draw_ = true;
  std::string exit_reason_;
};

}  // namespace eng
