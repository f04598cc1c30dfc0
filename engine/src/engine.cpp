#include "engine/engine.h"

#include <chrono>
#include <thread>

#include "engine/log.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/world.h"

namespace eng {

Time& time() {
  static Time t;
  return t;
}

Random& random() {
  static Random r;
  return r;
}

Engine& Engine::get() {
  static Engine e;
  return e;
}

// Each subsystem adds itself here, in the order its per-frame hooks must run.
void register_systems(Engine& engine);

void Engine::init(const EngineOptions& options) {
  options_ = options;
  quit_ = false;
  exit_reason_.clear();
  accumulator_ = 0;
  time() = Time{};
  uint64_t seed = options_.seeded
                      ? options_.seed
                      : static_cast<uint64_t>(
                            std::chrono::steady_clock::now().time_since_epoch().count());
  random().seed(seed);
  systems_.clear();
  register_systems(*this);
}

void Engine::add_system(std::unique_ptr<System> s) { systems_.push_back(std::move(s)); }

void Engine::notify_scene_unloading() {
  for (auto& s : systems_) s->scene_unloading();
}

void Engine::notify_scene_loaded() {
  for (auto& s : systems_) s->scene_loaded();
}

void Engine::frame(float real_dt) {
  Time& t = time();
  World& world = World::get();
  t.unscaled_delta_time = real_dt;
  t.delta_time = real_dt * t.time_scale;

  for (auto& s : systems_) s->begin_frame();
  world.run_starts();

  // Physics steps of 0.02 game seconds; time scale 0 means none. At most 8 per frame so a
  // slow frame cannot snowball.
  accumulator_ += t.delta_time;
  const float frame_dt = t.delta_time;
  int steps = 0;
  while (accumulator_ >= Time::fixed_delta_time - 1e-7 && steps < 8) {
    accumulator_ -= Time::fixed_delta_time;
    ++steps;
    t.fixed_time += Time::fixed_delta_time;
    ++t.fixed_step_count;
    t.in_fixed_step = true;
    t.delta_time = Time::fixed_delta_time;
    world.run_fixed_update();
    for (auto& s : systems_) s->fixed_step(Time::fixed_delta_time);
    world.run_sequences(true);
    t.in_fixed_step = false;
  }
  if (steps == 8) accumulator_ = 0;
  t.delta_time = frame_dt;
  t.time += frame_dt;
  t.unscaled_time += real_dt;

  world.run_starts();
  world.run_update();
  world.run_timers();
  world.run_sequences(false);
  for (auto& s : systems_) s->after_update();
  world.run_late_update();
  for (auto& s : systems_) s->render();
  for (auto& s : systems_) s->end_frame();
  world.flush_destroys();
  SceneManager::process_pending();
  ++t.frame_count;
  if (options_.seconds >= 0 && t.time >= options_.seconds - 1e-9 && !quit_) quit("seconds");
}

std::string Engine::run() {
  using clock = std::chrono::steady_clock;
  const float headless_dt = 1.0f / static_cast<float>(options_.fps > 0 ? options_.fps : 60);
  // With a window the frame rate is paced by vsync; this cap keeps a window-less real-time
  // run (SDL's dummy video driver) from spinning.
  const auto min_frame = std::chrono::microseconds(1000000 / 240);
  auto last = clock::now();
  while (!quit_) {
    float dt = headless_dt;
    if (!options_.headless) {
      auto now = clock::now();
      if (now - last < min_frame) {
        std::this_thread::sleep_for(min_frame - (now - last));
        now = clock::now();
      }
      dt = std::chrono::duration<float>(now - last).count();
      last = now;
      if (dt > 0.1f) dt = 0.1f;  // a stall (drag, breakpoint) is not a time jump
    }
    frame(dt);
  }
  return exit_reason_;
}

void Engine::quit(const std::string& reason) {
  if (quit_) return;
  quit_ = true;
  exit_reason_ = reason;
}

void Engine::shutdown() {
  World::get().clear();
  systems_.clear();
  SceneManager::reset();
  time() = Time{};
  quit_ = false;
  exit_reason_.clear();
  accumulator_ = 0;
}

}  // namespace eng
