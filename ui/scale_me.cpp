/*
 * Starts one delayed scale tween per button on enable, and on disable stops them and resets the
 * scales, skipping null and destroyed buttons.
 */
#include "ui/scale_me.h"

#include <engine/object.h>

void ScaleMe::pop_in(bool real_time) {
  for (size_t i = 0; i < buttons.size(); ++i) {
    eng::GameObject* b = buttons[i];
    if (!b || b->destroyed()) continue;
    eng::tween::scale_from(
        b, eng::tween::args("x", 0, "y", 0, "time", time, "delay", start_of(static_cast<int>(i)),
                            "islocal", true, "easetype", easetype, "ignoretimescale", real_time));
  }
}

void ScaleMe::stop_all() {
  for (eng::GameObject* b : buttons)
    if (b && !b->destroyed()) eng::tween::stop(b);
}

void ScaleMe::on_enable() { pop_in(false); }

void ScaleMe::on_disable() {
  // Stopping comes first, because a growth still running could overwrite the scale set below.
  stop_all();
  for (eng::GameObject* b : buttons)
    if (b && !b->destroyed()) b->transform().set_local_scale({1, 1, 1});
}
