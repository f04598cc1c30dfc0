/*
 * Turns two-finger movement and wheel movement into one signed pixel amount and hands it to Zoom,
 * which applies it to the camera's size or field of view. Positive amounts widen the view.
 */
#include "ui/pinch_zoom.h"

#include <engine/input.h>
#include <engine/object.h>
#include <engine/render.h>

#include <algorithm>

void PinchZoom::on_start() {
  // A camera that is already set is kept.
  if (!camera) camera = game_object()->get_component<eng::Camera>();
}

void PinchZoom::Zoom(float pinch) {
  if (!camera) return;
  if (camera->projection == eng::Projection::orthographic) {
    camera->orthographic_size =
        std::max(camera->orthographic_size + pinch * orthoZoomSpeed, kMinOrthoSize);
  } else {
    camera->field_of_view = std::clamp(camera->field_of_view + pinch * perspectiveZoomSpeed,
                                       fieldOfViewRange.x, fieldOfViewRange.y);
  }
}

void PinchZoom::on_update() {
  eng::Input* in = eng::Input::get();
  if (!in || !camera) return;
  if (in->touch_count() == 2) {
    const eng::Touch& a = in->touch(0);
    const eng::Touch& b = in->touch(1);
    const float d_prev =
        ((a.position - a.delta_position) - (b.position - b.delta_position)).length();
    const float d_now = (a.position - b.position).length();
    // Fingers spreading from 100 to 120 pixels give -20, which at the default speed takes 10 off
    // the size or angle.
    Zoom(d_prev - d_now);
  }
  if (const float wheel = in->mouse_wheel(); wheel != 0) Zoom(-wheel * wheelPixels);
}
