/*
 * Drives one alpha value, on the text or else the image, through timed calls by name: enabling
 * hides the graphic and schedules the fade-in, and with looping the two fades schedule each other.
 * A single tween id is kept, so a new fade replaces the running one.
 */
#include "ui/cross_fade.h"

#include <engine/object.h>
#include <engine/ui_image.h>
#include <engine/ui_text.h>

#include <memory>
#include <string>

#include "ui/ui_names.h"

void CrossFade::on_create() {
  if (!thisText) thisText = game_object()->get_component<eng::Text>();
  if (!thisImg) thisImg = game_object()->get_component<eng::Image>();
  register_operation(std::string(ui_names::FadeIn), [this] { FadeIn(); });
  register_operation(std::string(ui_names::FadeOut), [this] { FadeOut(); });
}

float CrossFade::alpha() const {
  if (thisText) return thisText->color.a;
  if (thisImg) return thisImg->color.a;
  return 1;
}

void CrossFade::set_alpha(float a) {
  if (thisText)
    thisText->color.a = a;
  else if (thisImg)
    thisImg->color.a = a;
}

void CrossFade::fade_to(float a) {
  eng::tween::cancel(fade_);
  fade_ = 0;
  if (!thisText && !thisImg) return;
  // A fade bound to the object pauses while it is hidden; a hidden object takes the end
  // value at once instead.
  if (!game_object()->active_in_hierarchy()) {
    set_alpha(a);
    return;
  }
  // The callback holds a weak reference, so a tween that outlives this component writes nothing.
  std::weak_ptr<eng::Component> alive = weak_from_this();
  fade_ = eng::tween::value(
      alpha(), a, duration,
      [this, alive](float v) {
        if (auto c = alive.lock(); c && !c->destroyed()) set_alpha(v);
      },
      eng::tween::args("easetype", eng::EaseType::linear, "ignoretimescale", true), game_object());
}

void CrossFade::on_enable() {
  // Old calls and the old fade go first, or they could write over the alpha of 0 set below.
  cancel_invoke();
  eng::tween::cancel(fade_);
  fade_ = 0;
  set_alpha(0);
  invoke(std::string(ui_names::FadeIn), delayTime);
}

void CrossFade::FadeIn() {
  fade_to(1);
  if (loop) invoke(std::string(ui_names::FadeOut), waitTime);
}

void CrossFade::FadeOut() {
  fade_to(0);
  invoke(std::string(ui_names::FadeIn), duration);
}

void CrossFade::on_disable() {
  cancel_invoke();
  // If the whole object is hidden the alpha jumps to 1; if only this component is disabled it
  // fades there.
  fade_to(1);
}
