/*
 * Starts one coroutine that measures movement across a fixed step; 0.2 units in a 0.02 s step
 * stores 10.
 */
#include "bike/speedo_meter.h"

#include <engine/object.h>
#include <engine/time.h>
#include <engine/transform.h>
#include <cmath>

void SpeedoMeter::on_start() { start_sequence(sample()); }

eng::Sequence SpeedoMeter::sample() {
  eng::Vec3 before = transform().position();
  co_await eng::next_fixed_step();
  float moved = eng::Vec3::distance(transform().position(), before);
  speed = std::round(moved / eng::Time::fixed_delta_time);
}
