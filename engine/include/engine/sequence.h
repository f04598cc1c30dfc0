#pragma once
// Step sequences: multi-step actions of one component written as C++20 coroutines that read
// like a cutscene script:
//
//   eng::Sequence Countdown() {
//     co_await eng::wait(1.0f);        // game seconds (stops while time_scale is 0)
//     co_await eng::wait_realtime(5);  // real seconds (runs while paused)
//     co_await eng::next_frame();
//     co_await eng::next_fixed_step();
//     co_await OtherSequence();        // runs a nested sequence to its end
//   }
//
// A sequence belongs to the component that started it and ends (destroyed without resuming)
// when that component is disabled or destroyed, or on stop_all_sequences().
#include <coroutine>
#include <functional>

namespace eng {

enum class WaitKind { none, game_time, real_time, next_frame, fixed_step, condition };

class Sequence {
 public:
  struct promise_type {
    WaitKind wait = WaitKind::none;
    double until = 0;                      // game or real time at which to resume
    std::function<bool()> condition;       // for WaitKind::condition
    long long frame_mark = 0;              // frame / physics step at suspension
    long long step_mark = 0;
    std::coroutine_handle<promise_type> child;   // nested sequence being awaited
    std::coroutine_handle<promise_type> parent;  // who awaits this one
    Sequence get_return_object() {
      return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence() = default;
  explicit Sequence(Handle h) : h_(h) {}
  Sequence(Sequence&& o) noexcept : h_(o.h_) { o.h_ = {}; }
  Sequence& operator=(Sequence&& o) noexcept;
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence();

  /// Gives up ownership of the coroutine frame (the scheduler takes it).
  Handle release() { Handle h = h_; h_ = {}; return h; }
  bool valid() const { return static_cast<bool>(h_); }

  // Awaiting a sequence from another one runs it to its end first.
  bool await_ready() const noexcept { return !h_ || h_.done(); }
  void await_suspend(Handle awaiting) noexcept;
  void await_resume() const noexcept {}

 private:
  Handle h_;
};

namespace detail {
struct WaitAwaiter {
  WaitKind kind;
  double seconds = 0;
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) noexcept;
  void await_resume() const noexcept {}
};
}  // namespace detail

/// Waits `seconds` of game time (scaled; frozen while time_scale is 0).
inline detail::WaitAwaiter wait(double seconds) { return {WaitKind::game_time, seconds, {}}; }
/// Waits `seconds` of real time (ignores time_scale).
inline detail::WaitAwaiter wait_realtime(double seconds) {
  return {WaitKind::real_time, seconds, {}};
}
/// Resumes after the next frame's updates.
inline detail::WaitAwaiter next_frame() { return {WaitKind::next_frame, 0, {}}; }
/// Resumes after the next physics step.
inline detail::WaitAwaiter next_fixed_step() { return {WaitKind::fixed_step, 0, {}}; }
/// Resumes on the first frame on which `cond` returns true (checked once per frame).
inline detail::WaitAwaiter wait_until(std::function<bool()> cond) {
  return {WaitKind::condition, 0, std::move(cond)};
}

}  // namespace eng
