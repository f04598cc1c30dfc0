#include "ui/material_offset.h"

#include <engine/log.h>
#include <engine/object.h>
#include <engine/render.h>
#include <engine/time.h>
#include <engine/ui_graphic.h>

#include <cmath>

void MaterialOffset::on_start() {
  if (rampRenderer) return;
  if (auto* d = game_object()->get_component<eng::Drawable>())
    rampRenderer = &d->material;
  else if (auto* g = game_object()->get_component<eng::UiGraphic>())
    rampRenderer = &g->material;
  else
    eng::debug_log("MaterialOffset: no renderer on " + game_object()->name);
}

void MaterialOffset::on_update() {
  if (!rampRenderer) return;
  // Wrapped to one picture width, so the offset keeps its precision in a long session.
  const double x = eng::time().time * static_cast<double>(scrollSpeed);
  rampRenderer->main_texture_offset = {static_cast<float>(x - std::floor(x)), 0};
}
