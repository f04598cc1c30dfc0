#pragma once
// The engine loop: one frame loop with a fixed-step physics loop inside it. Subsystems
// (input, physics, tweens, audio, rendering, automation) plug in as Systems and are called at
// fixed points of the frame; engine/FRAME_ORDER.md writes the order down.
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/time.h"

namespace eng {

struct EngineOptions {
  bool headless = false;      ///< null window and audio, fixed frame time, as fast as possible
  int fps = 60;               ///< headless frame rate
  double seconds = -1;        ///< stop after this much game time (< 0: never)
  uint64_t seed = 0;          ///< 0: seed from the clock
  bool seeded = false;        ///< --seed given
  std::string prefs_path;     ///< empty: the user's data folder
  int width = 1280;           ///< window size
  int height = 720;
  bool show_fps = false;
  bool vsync = true;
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
  const std::string& exit_reason() const { return exit_reason_; }
  const EngineOptions& options() const { return options_; }
  EngineOptions& mutable_options() { return options_; }
  bool headless() const { return options_.headless; }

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
  bool quit_ = false;
  std::string exit_reason_;
};

}  // namespace eng
