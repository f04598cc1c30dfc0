#include "engine/sequence.h"

#include <exception>
#include <string>

#include "engine/log.h"
#include "engine/time.h"
#include "engine/world.h"

namespace eng {

void Sequence::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    error_log(std::string("a step sequence threw: ") + e.what());
  } catch (...) {
    error_log("a step sequence threw");
  }
}

Sequence& Sequence::operator=(Sequence&& o) noexcept {
  if (this != &o) {
    if (h_) h_.destroy();
    h_ = o.h_;
    o.h_ = {};
  }
  return *this;
}

Sequence::~Sequence() {
  if (h_) h_.destroy();
}

void Sequence::await_suspend(Handle awaiting) noexcept {
  // The nested sequence becomes the running leaf; the scheduler steps it and resumes the
  // parent once it has finished. The parent keeps ownership of the frame through *this.
  awaiting.promise().child = h_;
  awaiting.promise().wait = WaitKind::none;
  h_.promise().parent = awaiting;
  World::get().sequence_waits(awaiting);
}

void detail::WaitAwaiter::await_suspend(Sequence::Handle h) noexcept {
  auto& p = h.promise();
  p.wait = kind;
  p.child = {};
  const Time& t = eng::time();
  p.frame_mark = t.frame_count;
  p.step_mark = t.fixed_step_count;
  if (kind == WaitKind::game_time) p.until = t.time + seconds;
  if (kind == WaitKind::real_time) p.until = t.unscaled_time + seconds;
  if (kind == WaitKind::condition) p.condition = std::move(condition);
  World::get().sequence_waits(h);
}

}  // namespace eng
