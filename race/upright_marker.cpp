#include "race/upright_marker.h"

#include <engine/object.h>

void UprightMarker::on_late_update() {
  eng::GameObject* parent = game_object()->parent();
  if (!parent) return;
  transform().set_position(parent->transform().position() + offset);
  transform().set_euler({0, 0, 0});
}
