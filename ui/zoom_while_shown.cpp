/*
 * on_enable saves the camera's values before it switches the zoom on, and on_disable switches the
 * zoom off before writing them back.
 */
#include "ui/zoom_while_shown.h"

#include <engine/object.h>
#include <engine/render.h>

#include "ui/pinch_zoom.h"

void ZoomWhileShown::on_enable() {
  if (!zoom || zoom->destroyed()) return;
  // The camera found here stays set on the zoom, so on_disable restores that same one.
  if (!zoom->camera) zoom->camera = zoom->game_object()->get_component<eng::Camera>();
  if (zoom->camera) {
    fov_ = zoom->camera->field_of_view;
    size_ = zoom->camera->orthographic_size;
  }
  zoom->set_enabled(true);
}

void ZoomWhileShown::on_disable() {
  if (!zoom || zoom->destroyed()) return;
  zoom->set_enabled(false);
  if (zoom->camera) {
    zoom->camera->field_of_view = fov_;
    zoom->camera->orthographic_size = size_;
  }
}
