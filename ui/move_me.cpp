/*
 * Opening the group captures rest poses once, then queues one tween per live element; closing it
 * stops those tweens and writes the poses back. The two halves match elements to poses by index.
 */
#include "ui/move_me.h"

#include <engine/object.h>

#include "ui/tween_pose.h"

void MoveMe::remember_rest() {
  // Equal sizes mean the poses are already taken. A change in the number of elements makes all of
  // them be measured again.
  if (rest_.size() == button.size()) return;
  rest_.clear();
  for (eng::GameObject* b : button) {
    // A null element still gets an entry, which keeps later indices in step.
    if (!b)
      rest_.push_back({});
    else
      rest_.push_back({tween_pose::local_position(*b), b->transform().local_scale()});
  }
}

void MoveMe::on_enable() {
  remember_rest();
  for (size_t i = 0; i < button.size(); ++i) {
    eng::GameObject* b = button[i];
    if (!b || b->destroyed()) continue;
    const float delay = static_cast<float>(i + 1) * kQueueStep;
    if (tweenTypee == TweenType::scalable) {
      eng::tween::scale_from(
          b, eng::tween::args("x", 0, "y", 0, "time", time, "delay", delay, "easetype", easetype));
    } else if (axis == MoveAxis::X) {
      eng::tween::move_from(b, eng::tween::args("x", x, "time", time, "delay", delay, "islocal",
                                                true, "easetype", easetype));
    } else {
      eng::tween::move_from(b, eng::tween::args("y", y, "time", time, "delay", delay, "islocal",
                                                true, "easetype", easetype));
    }
  }
}

void MoveMe::on_disable() {
  for (size_t i = 0; i < button.size() && i < rest_.size(); ++i) {
    eng::GameObject* b = button[i];
    if (!b || b->destroyed()) continue;
    // The tween must stop first, or it could overwrite the restored pose.
    eng::tween::stop(b);
    if (tweenTypee == TweenType::scalable)
      b->transform().set_local_scale(rest_[i].scale);
    else
      tween_pose::set_local_position(*b, rest_[i].position);
  }
}
