/*
 * Enabling picks an index and starts an endless pulse on that button; disabling finds the same
 * button again through randomNum and resets it.
 */
#include "ui/random_buttons_tween.h"

#include <engine/object.h>
#include <engine/random.h>
#include <engine/tween.h>

eng::GameObject* RandomButtonsTween::chosen() const {
  // The index is checked on each use, because both it and the list are public. With an empty list,
  // index 0 already fails.
  if (randomNum < 0 || randomNum >= static_cast<int32_t>(buttons.size())) return nullptr;
  eng::GameObject* b = buttons[static_cast<size_t>(randomNum)];
  return b && !b->destroyed() ? b : nullptr;
}

void RandomButtonsTween::on_enable() {
  if (buttons.empty()) return;
  randomNum = eng::random().range(0, static_cast<int>(buttons.size()));
  if (eng::GameObject* b = chosen())
    eng::tween::scale_to(
        b, eng::tween::args("x", kPulseScale, "y", kPulseScale, "time", kLegTime, "easetype",
                            eng::EaseType::easeOutSine, "looptype", eng::LoopType::pingPong));
}

void RandomButtonsTween::on_disable() {
  if (eng::GameObject* b = chosen()) {
    // Stopping comes before the reset, so the pulse cannot overwrite it.
    eng::tween::stop(b);
    b->transform().set_local_scale({1, 1, 1});
  }
}
