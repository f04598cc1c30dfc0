/*
 * Gathers a piece's 3D boxes and 2D shapes once at start, then switches between the two sets, with
 * _in recording the active one. Both conversions walk the gathered lists, so children added later
 * are not switched.
 */
#include "bike/collision_converter.h"

#include <engine/box_collider3d.h>
#include <engine/log.h>
#include <engine/object.h>
#include <engine/physics.h>
#include <engine/render.h>

void CollisionConverter::on_start() {
  for (eng::GameObject* child : game_object()->children()) {
    if (!child->get_component<eng::Drawable>()) continue;
    eng::BoxCollider3D* box = child->get_component<eng::BoxCollider3D>();
    if (!box) box = &child->add_component<eng::BoxCollider3D>();
    // Recorded before the grandchild test, so a drawn child with none or several children still
    // has its box switched. The two lists can therefore differ in length and must not be paired by
    // index.
    MColliders.push_back(box);
    auto grandchildren = child->children();
    if (grandchildren.size() != 1) continue;
    if (auto* c2d = grandchildren[0]->get_component<eng::Collider2D>())
      PCollisers.push_back(c2d);
    else
      eng::error_log(std::string(kMissing2D) + child->name);
  }
  ConvertCollisionTo2D();
}

void CollisionConverter::ConvertCollisionTo2D() {
  if (_in == k2D) return;
  for (eng::Collider2D* c : PCollisers)
    if (c && c->game_object()) c->game_object()->set_active(true);
  for (eng::BoxCollider3D* m : MColliders)
    if (m) m->set_enabled(false);
  _in = k2D;
}

void CollisionConverter::ConvertCollisionTo3D() {
  if (_in == k3D) return;
  if (auto* body = game_object()->get_component<eng::Rigidbody2D>()) eng::destroy(body);
  for (eng::Collider2D* c : PCollisers)
    if (c && c->game_object()) c->game_object()->set_active(false);
  for (eng::BoxCollider3D* m : MColliders)
    if (m) m->set_enabled(true);
  _in = k3D;
}
