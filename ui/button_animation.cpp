/*
 * Splits a press into two steps: the Button's listener only records whether the pointer is down,
 * and the per-frame update compares that flag with the scale already applied and starts one tween
 * per change. A press and release that both land between two updates therefore start no tween.
 */
#include "ui/button_animation.h"

#include <engine/object.h>
#include <engine/ui_button.h>

void ButtonAnimation::on_create() {
  if (auto* b = game_object()->get_component<eng::Button>())
    listener_.attach(
        b, *this, [this] { _pressed = true; }, [this] { _pressed = false; });
}

void ButtonAnimation::on_destroy() { listener_.detach(); }

void ButtonAnimation::on_update() {
  if (_pressed && !mb_btnDown) {
    mb_btnDown = true;
    eng::tween::scale_to(game_object(),
                         eng::tween::args("x", kDownScale, "y", kDownScale, "time", kDownTime,
                                          "easetype", effectType, "ignoretimescale", true));
  } else if (!_pressed && mb_btnDown) {
    mb_btnDown = false;
    eng::tween::scale_to(game_object(),
                         eng::tween::args("x", kRestScale, "y", kRestScale, "time", 0, "easetype",
                                          effectType, "ignoretimescale", true));
  }
}

void ButtonAnimation::on_disable() {
  // A press cut short by a hidden panel must not leave the button swollen.
  _pressed = false;
  if (!mb_btnDown) return;
  mb_btnDown = false;
  // The tween has to stop before the scale is set, or it could write over it.
  eng::tween::stop(game_object());
  game_object()->transform().set_local_scale({kRestScale, kRestScale, 1});
}
