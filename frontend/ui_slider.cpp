/*
 * Keeps one value between 0 and 1 and draws the fill and the knob from it. Touches and key steps
 * both go through set_value, which clamps, redraws and notifies.
 */
#include "frontend/ui_slider.h"

#include <engine/input.h>
#include <engine/ui_builders.h>
#include <engine/ui_image.h>
#include <engine/ui_rect_transform.h>
#include <engine/ui_system.h>

#include <algorithm>
#include <cmath>

namespace {

// NaN is caught first because std::clamp would let it through.
float clamp01(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }

}  // namespace

void UiSlider::set_value(float v) {
  v = clamp01(v);
  // Stops repeat events, such as a finger dragged on past the end while the value stays at 1.
  if (v == value_) return;
  value_ = v;
  redraw();
  on_value_changed.invoke(value_);
}

void UiSlider::set_value_without_notify(float v) {
  value_ = clamp01(v);
  redraw();
}

void UiSlider::on_start() { redraw(); }

void UiSlider::on_update() {
  eng::Input* in = eng::Input::get();
  eng::UiSystem* ui = eng::UiSystem::get();
  eng::RectTransform* rt = eng::ui::rect_of(game_object());
  if (!in || !ui || !rt) return;
  if (ui->key_focus() == game_object()) {
    // Opposite keys cancel out. From 0.37, Right rounds 4.7 to 5 and gives 0.5.
    const int step = (in->get_key_down("Right") || in->controller_button_down("dpright") ? 1 : 0) -
                     (in->get_key_down("Left") || in->controller_button_down("dpleft") ? 1 : 0);
    // Whole steps, so ten presses go from one end to the other.
    if (step != 0) set_value(std::round(value_ / kKeyStep + step) * kKeyStep);
  }
  for (const eng::Touch& t : in->touches()) {
    if (ui->touch_pressed(t.id) != game_object()) continue;
    eng::Rect r = rt->rect();
    if (r.w <= 0) return;
    // Distance from the left edge over the width: x = 50 in a rect from -100, 200 wide, gives
    // 0.75.
    set_value((rt->screen_to_local(t.position).x - r.x) / r.w);
    return;
  }
}

void UiSlider::redraw() {
  if (eng::Image* f = eng::ui::image_of(fill)) f->set_fill_amount(value_);
  if (eng::RectTransform* h = eng::ui::rect_of(handle))
    h->set_anchors({value_, 0.5f}, {value_, 0.5f});
}
