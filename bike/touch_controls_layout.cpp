/*
 * Fits the overlay camera to the screen shape, then pins each slot's button to its corner; the
 * camera size must come first because the positions use it.
 */
#include "bike/touch_controls_layout.h"

#include <engine/object.h>
#include <engine/render.h>
#include <engine/ui_canvas.h>

namespace {
constexpr eng::Vec2 kCanvasDesign{1280, 720};
}

void TouchControlsLayout::layout() {
  if (!camera) return;
  const eng::Vec2 canvas =
      eng::Canvas::fit_to(kCanvasDesign, eng::Canvas::screen_size(), eng::CanvasFit::expand).size;
  // A canvas 960 high with design half height 5 gives 5 * 960 / 720 = 6.67.
  camera->orthographic_size = design_half_height * canvas.y / kCanvasDesign.y;
  const float half_h = camera->orthographic_size;
  const float half_w = half_h * camera->aspect();
  const eng::Vec3 origin = camera->transform().position();
  for (const Slot& s : slots) {
    if (!s.button) continue;
    const float x = s.anchor.x * half_w - s.anchor.x * s.offset.x;
    const float y = s.anchor.y * half_h - s.anchor.y * s.offset.y;
    s.button->transform().set_position(origin + eng::Vec3(x, y, button_depth));
  }
}
