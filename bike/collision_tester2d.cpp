/*
 * Turns lasting wheel contacts into two shared static flags, with the object's name deciding which
 * wheel a contact counts for.
 */
#include "bike/collision_tester2d.h"

#include <engine/object.h>
#include <engine/physics.h>
#include <engine/scene.h>

void CollisionTester2D::on_collision_stay(const eng::Collision2D& /*c*/) {
  eng::GameObject* self = game_object();
  if (!self) return;
  if (self->name == kFrontWheel) {
    front_collided = true;
    if (auto* body = self->get_component<eng::Rigidbody2D>()) {
      // The text may sit anywhere in the scene name: "Game_2" locks rotation, "Menu" lifts the
      // constraints.
      const bool locking =
          eng::SceneManager::active_name().find(kLockingScenes) != std::string::npos;
      body->set_constraints(locking ? eng::RigidbodyConstraints2D::freeze_rotation
                                    : eng::RigidbodyConstraints2D::none);
    }
  }
  if (self->name == kRearWheel) rear_collided = true;
}

void CollisionTester2D::on_update() { front_collided = false; }
