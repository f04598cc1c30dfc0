#include "scenes/script_fields.h"

#include <engine/automation.h>
#include <engine/object.h>
#include <engine/rigidbody2d.h>

#include <cmath>

#include "bike/bike_controller.h"
#include "frontend/ui_slider.h"
#include "race/game_manager.h"

namespace {

double rounded(double v) { return std::round(v * 1e4) / 1e4; }

}  // namespace

void register_script_fields() {
  using J = std::optional<nlohmann::json>;
  // A settings slider's position, 0..1.
  eng::Automation::add_value_reader("value", [](eng::GameObject* o) -> J {
    if (auto* s = o->get_component<UiSlider>()) return rounded(s->value());
    return std::nullopt;
  });
  // A bike's speed along the ground and through the air, units per second (its chassis).
  eng::Automation::add_value_reader("speed", [](eng::GameObject* o) -> J {
    auto* b = o->get_component<BikeController>();
    if (!b || !b->chassis()) return std::nullopt;
    eng::Vec2 v = b->chassis()->velocity();
    return rounded(std::sqrt(v.x * v.x + v.y * v.y));
  });
  // What the boost meter holds, 0..totalboost (450 when full).
  eng::Automation::add_value_reader("boost", [](eng::GameObject* o) -> J {
    if (auto* g = o->get_component<GameManager>()) return rounded(g->currentboost);
    return std::nullopt;
  });
}
