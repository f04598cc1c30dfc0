/*
 * Feeds the arc and the number from one eased value, `shown`, which sinks toward zero when there
 * is no bike or body.
 */
#include "race/speedometer_dial.h"

#include <engine/object.h>
#include <engine/physics.h>
#include <engine/time.h>
#include <engine/ui_image.h>
#include <engine/ui_text.h>

#include <algorithm>
#include <cmath>

#include "race/game_manager.h"

void SpeedometerDial::on_update() {
  float kmh = 0;
  eng::GameObject* bike =
      GameManager::_instance ? GameManager::_instance->currentPlayerBike : nullptr;
  if (bike)
    if (auto* body = bike->get_component<eng::Rigidbody2D>())
      kmh = std::fabs(body->velocity().x) * kKmhPerUnit;
  const float dt = eng::time().unscaled_delta_time;
  // Unscaled time keeps the easing independent of slow motion; the cap prevents overshoot when a
  // frame exceeds 1/8 s.
  shown += (kmh - shown) * std::min(1.0f, dt * 8.0f);
  if (arc) arc->set_fill_amount(std::clamp(shown / kFullScale, 0.0f, 1.0f) * 0.75f);
  if (readout) readout->text = std::to_string(static_cast<int>(std::lround(shown)));
}
