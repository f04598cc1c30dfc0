/*
 * Steps the position by elapsed time, whatever the frame rate.
 */
#include "bike/movement.h"

#include <engine/time.h>
#include <engine/transform.h>

void Movement::on_update() {
  eng::Transform& t = transform();
  t.set_position(t.position() + movementVector * eng::time().delta_time);
}
