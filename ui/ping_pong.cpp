#include "ui/ping_pong.h"

#include <string>

#include "ui/ui_names.h"

void PingPong::on_create() {
  register_operation(std::string(ui_names::TweenButton), [this] { TweenButton(); });
}

void PingPong::on_start() { invoke(std::string(ui_names::TweenButton), startAfter); }

void PingPong::TweenButton() {
  eng::tween::scale_by(game_object(),
                       eng::tween::args("x", X, "y", Y, "time", time, "islocal", true, "easetype",
                                        effectType, "looptype", eng::LoopType::pingPong));
}
