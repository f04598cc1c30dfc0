/*
 * Springs a race button between its pressed and rest scales from one of two sources. With a Button
 * on the object its listener calls the pointer methods; otherwise each update polls the touches
 * against the collider and calls the same methods when the hold begins or ends.
 */
#include "ui/ingame_button_effect.h"

#include <engine/box_collider3d.h>
#include <engine/input.h>
#include <engine/object.h>
#include <engine/physics3d.h>
#include <engine/render.h>
#include <engine/tween.h>
#include <engine/ui_button.h>

#include <algorithm>

namespace {
void spring_to(eng::GameObject* o, float s) {
  eng::tween::scale_to(o, eng::tween::args("x", s, "y", s, "time", IngameButtonEffect::kTime,
                                           "easetype", eng::EaseType::spring));
}
}  // namespace

void IngameButtonEffect::on_create() {
  if (auto* b = game_object()->get_component<eng::Button>())
    listener_.attach(
        b, *this, [this] { OnPointerDown(); }, [this] { OnPointerUp(); });
}

void IngameButtonEffect::on_destroy() { listener_.detach(); }

void IngameButtonEffect::OnPointerDown() { spring_to(game_object(), kPressedScale); }

void IngameButtonEffect::OnPointerUp() { spring_to(game_object(), kRestScale); }

void IngameButtonEffect::on_update() {
  // Polling as well would start the same spring twice for one press.
  if (listener_.attached()) return;  // the Button tells us
  const int change = hold_.update(game_object());
  if (change > 0) OnPointerDown();
  if (change < 0) OnPointerUp();
}

void IngameButtonEffect::on_disable() {
  // Forgotten touches stay forgotten: a finger still down after re-enabling has to lift and begin
  // again to count.
  hold_.clear();
  eng::tween::stop(game_object());
  game_object()->transform().set_local_scale({kRestScale, kRestScale, 1});
}
