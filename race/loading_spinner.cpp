/*
 * Each frame adds the rate times unscaled time to the element's z angle, wrapped within 360
 * degrees.
 */
#include "race/loading_spinner.h"

#include <engine/object.h>
#include <engine/time.h>

#include <cmath>

void LoadingSpinner::on_update() {
  eng::Transform& t = transform();
  eng::Vec3 e = t.local_euler();
  e.z = std::fmod(e.z + degrees_per_second * eng::time().unscaled_delta_time, 360.0f);
  t.set_local_euler(e);
}
