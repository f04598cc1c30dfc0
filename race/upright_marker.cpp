/*
 * Follows the parent in the late update, with extra height only for positive depth: z 4 at 0.5 per
 * unit adds 2.
 */
#include "race/upright_marker.h"

#include <engine/object.h>

void UprightMarker::on_late_update() {
  eng::GameObject* parent = game_object()->parent();
  if (!parent) return;
  const eng::Vec3 at = parent->transform().position();
  const float rise = at.z > 0 ? at.z * risePerDepth : 0;
  transform().set_position(at + offset + eng::Vec3{0, rise, 0});
  transform().set_euler({0, 0, 0});
}
