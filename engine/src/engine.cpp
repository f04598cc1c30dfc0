#include "engine/engine.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <thread>

#include "engine/log.h"
#include "engine/physics_world.h"
#include "engine/random.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "engine/world.h"

namespace eng {

namespace {
// Seconds without input before a screen where nothing physical moves counts as calm.
constexpr double kCalmAfterSeconds = 2.0;
// The program's start, as near as a static initializer gets (first-frame figures).
const std::chrono::steady_clock::time_point g_program_start = std::chrono::steady_clock::now();
}  // namespace

std::string FrameStats::line() const {
  char buf[200];
  std::snprintf(buf, sizeof buf,
                "frames %lld (%lld drawn) in %.2f s: %.1f fps, median %.2f ms, p99 %.2f ms, "
                "overdraw %.2f, first frame %.0f ms",
                frames, presented, seconds, seconds > 0 ? frames / seconds : 0.0, median_ms, p99_ms,
                overdraw, first_frame_ms);
  return window.empty() ? std::string(buf) : std::string(buf) + "; window " + window;
}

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
  uint64_t seed =
      options_.seeded
          ? options_.seed
          : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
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
  if (hold_world && hold_world()) {
    t.delta_time = 0;
    if (draw_)
      for (auto& s : systems_) s->render();
    for (auto& s : systems_) s->end_frame();
    world.flush_destroys();
    SceneManager::process_pending();
    return;
  }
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
  if (!calm()) t.ambient_time += real_dt;

  world.run_starts();
  world.run_update();
  world.run_timers();
  world.run_sequences(false);
  for (auto& s : systems_) s->after_update();
  world.run_late_update();
  if (draw_)
    for (auto& s : systems_) s->render();
  for (auto& s : systems_) s->end_frame();
  world.flush_destroys();
  SceneManager::process_pending();
  ++t.frame_count;
  if (options_.seconds >= 0 && t.time >= options_.seconds - 1e-9 && !quit_) quit("seconds");
}

void Engine::note_present() {
  ++stats_.presented;
  if (stats_.first_frame_ms >= 0) return;
  stats_.first_frame_ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - g_program_start)
          .count();
}

double Engine::frame_period() const {
  const Renderer* r = Renderer::get();
  const bool window = r && r->window();
  double period = 0;
  if (options_.frame_cap > 0) {
    period = 1.0 / options_.frame_cap;
  } else if (options_.frame_cap < 0) {
    // A display that waits for its refresh paces the frames itself; one that does not (or
    // a run whose window failed to open) is held to the refresh rate, or 60 without one.
    const int hz = window ? r->refresh_rate() : 0;
    if (!window || !r->vsynced()) period = 1.0 / (hz > 0 ? hz : 60);
  }
  // A screen that stands still, or that nobody has touched for a while and where nothing
  // physical moves, is drawn at the still-screen rate.
  if (options_.frame_cap != 0 && window && (r->still() || calm()) && options_.still_fps > 0)
    period = std::max(period, 1.0 / options_.still_fps);
  return period;
}

bool Engine::calm() const {
  const Renderer* r = Renderer::get();
  if (!r || !r->window() || r->idle_seconds() < kCalmAfterSeconds) return false;
  const PhysicsWorld* physics = PhysicsWorld::get();
  return physics && !physics->moving();
}

namespace {
// Raised by the signal handler; only a lock-free flag may be touched there.
volatile std::sig_atomic_t g_stop_signal = 0;
extern "C" void on_stop_signal(int) { g_stop_signal = 1; }
}  // namespace

void Engine::stop_on_signals() {
  g_stop_signal = 0;
  std::signal(SIGINT, on_stop_signal);
  std::signal(SIGTERM, on_stop_signal);
}

float whole_ms_frame_time(float seconds, float& carry_ms) {
  const float ms = seconds * 1000.0f + carry_ms;
  const float whole = std::max(0.0f, std::round(ms));
  carry_ms = ms - whole;
  return whole / 1000.0f;
}

std::string Engine::run() {
  using clock = std::chrono::steady_clock;
  const float headless_dt = 1.0f / static_cast<float>(options_.fps > 0 ? options_.fps : 60);
  stats_.frames = 0;
  std::vector<float> gaps;  // real seconds between frames (windowed)
  const auto loop_start = clock::now();
  auto last = loop_start;
  // Frames are due one period after the last was due (not after it ended), so a sleep that
  // wakes late does not slow the average rate.
  auto due = loop_start;
  float carry_ms = 0;
  while (!quit_) {
    if (g_stop_signal) {
      quit("signal");
      break;
    }
    float dt = headless_dt;
    if (!options_.headless) {
      double period = frame_period();
      if (pace_stretch > 1) period = std::max(period, 1.0 / 60) * pace_stretch;
      auto now = clock::now();
      if (period > 0) {
        due += std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(period));
        if (due > now) {
          std::this_thread::sleep_until(due);
          now = clock::now();
        } else if (now - due > std::chrono::milliseconds(100)) {
          due = now;  // far behind (a slow frame, a stall): start counting again from now
        }
      } else {
        due = now;
      }
      dt = std::chrono::duration<float>(now - last).count();
      last = now;
      if (stats_.frames > 0 && gaps.size() < (1u << 22)) gaps.push_back(dt);
      if (dt > 0.1f) dt = 0.1f;  // a stall (drag, breakpoint) is not a time jump
      dt = whole_ms_frame_time(dt, carry_ms);
    }
    const int frames = std::max(1, frames_per_draw);
    for (int k = 0; k < frames && !quit_; ++k) {
      draw_ = k == frames - 1;
      frame(frame_time_source ? frame_time_source(dt) : dt);
      ++stats_.frames;
    }
    draw_ = true;
  }
  stats_.seconds = std::chrono::duration<double>(clock::now() - loop_start).count();
  if (const Renderer* r = Renderer::get()) {
    stats_.overdraw = r->overdraw();
    stats_.window = r->window_renderer();
  }
  if (!gaps.empty()) {
    std::sort(gaps.begin(), gaps.end());
    stats_.median_ms = 1e3 * gaps[gaps.size() / 2];
    stats_.p99_ms = 1e3 * gaps[std::min(gaps.size() - 1, gaps.size() * 99 / 100)];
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
