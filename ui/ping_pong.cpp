/*
 * The pulse is started by a delayed call by name, and on_update then pauses and restarts it as the
 * screen turns calm or active.
 */
#include "ui/ping_pong.h"

#include <engine/engine.h>
#include <engine/object.h>

#include <string>

#include "ui/ui_names.h"

void PingPong::on_create() {
  register_operation(std::string(ui_names::TweenButton), [this] { TweenButton(); });
}

void PingPong::on_start() { invoke(std::string(ui_names::TweenButton), startAfter); }

void PingPong::TweenButton() {
  rest_ = game_object()->transform().local_scale();
  resting_ = false;
  pulse_ = eng::tween::scale_by(
      game_object(), eng::tween::args("x", X, "y", Y, "time", time, "islocal", true, "easetype",
                                      effectType, "looptype", eng::LoopType::pingPong));
}

void PingPong::on_update() {
  const bool calm = eng::Engine::get().calm();
  // A pulse that is not running is left alone, so resting_ marks only those stopped here.
  if (calm && !resting_ && eng::tween::running(pulse_)) {
    eng::tween::cancel(pulse_);
    // TweenButton reads the scale again on restart; a half-grown scale left here would become the
    // new rest size.
    game_object()->transform().set_local_scale(rest_);
    resting_ = true;
  } else if (!calm && resting_) {
    TweenButton();
  }
}
