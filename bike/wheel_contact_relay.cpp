/*
 * Forwards solid and trigger contacts to a DestroyPlayer found through the wheel's parents, with a
 * flag that is true for triggers. Without one, contacts are ignored.
 */
#include "bike/wheel_contact_relay.h"

#include <engine/object.h>
#include <engine/physics.h>

#include "bike/destroy_player.h"

void WheelContactRelay::on_collision_enter(const eng::Collision2D& c) {
  if (auto* h = game_object()->get_component_in_parent<DestroyPlayer>())
    h->hazard_contact(c.game_object, false);
}

void WheelContactRelay::on_trigger_enter(eng::Collider2D& other) {
  if (auto* h = game_object()->get_component_in_parent<DestroyPlayer>())
    h->hazard_contact(other.game_object(), true);
}
