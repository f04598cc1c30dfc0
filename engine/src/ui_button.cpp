#include "engine/ui_button.h"

#include <cmath>

#include "engine/object.h"
#include "engine/time.h"
#include "engine/ui_image.h"

namespace eng {

namespace {
// Seconds for the press dip to settle.
constexpr float kPressSeconds = 0.06f;
}  // namespace

Image* Button::target() const {
  if (target_image) return target_image;
  // The object's first Image stays its first until it is destroyed: then look again.
  if (Image* found = own_image_.get()) return found;
  GameObject* o = game_object();
  Image* found = o ? o->get_component<Image>() : nullptr;
  own_image_ = found;
  return found;
}

bool Button::click() {
  if (!is_active_and_enabled() || !interactable) return false;
  on_click.invoke();
  return true;
}

void Button::pointer_down() {
  if (!is_active_and_enabled() || !interactable) return;
  ++holds_;
  held_over_ = true;
  on_pressed.invoke();
}

void Button::pointer_up(bool inside) {
  if (holds_ <= 0) return;
  --holds_;
  // Keep this button alive through the listeners (one may destroy its page).
  auto keep = shared_from_this();
  on_released.invoke();
  if (inside && interactable && is_active_and_enabled()) on_click.invoke();
}

void Button::pointer_cancel() {
  if (holds_ <= 0) return;
  --holds_;
  auto keep = shared_from_this();
  on_released.invoke();
}

void Button::on_update() {
  // Real time: pause menus animate while the game is stopped.
  const float dt = time().unscaled_delta_time;
  const Color goal = !interactable ? tints.disabled : pressed() ? tints.pressed : tints.normal;
  if (!tint_started_ || tints.fade_seconds <= 0) {
    tint_ = goal;
    tint_started_ = true;
  } else {
    tint_ = Color::lerp(tint_, goal, 1.0f - std::exp(-dt / tints.fade_seconds));
  }
  const float scale_goal = pressed() && interactable ? press_scale : 1.0f;
  visual_scale_ = lerp(visual_scale_, scale_goal, 1.0f - std::exp(-dt / kPressSeconds));
  if (std::fabs(visual_scale_ - scale_goal) < 1e-3f) visual_scale_ = scale_goal;
  if (Image* img = target()) img->set_state_tint(tint_);
}

void Button::on_disable() {
  // A hidden button lets go of its presses, so hold buttons never stay held.
  const bool was_held = holds_ > 0;
  holds_ = 0;
  held_over_ = false;
  visual_scale_ = 1;
  tint_started_ = false;
  if (was_held) on_released.invoke();
}

}  // namespace eng
