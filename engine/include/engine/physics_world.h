#pragma once
// PhysicsWorld: the engine system that owns the Box2D world. It alone creates and destroys
// Box2D bodies, fixtures and joints, for the Rigidbody2D, Collider2D and WheelJoint2D
// components. In each fixed step (0.02 s) it brings the world up to date with the scene
// (new components, transforms moved by game code), steps Box2D (8 velocity, 3 position
// iterations), moves the objects to their bodies, and then delivers the contacts Box2D
// recorded during the step — never inside it, since the world may not change then.
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/physics_types.h"

class b2Body;
class b2World;

namespace eng {

class Collider2D;
class Rigidbody2D;
class WheelJoint2D;
class GameObject;

class PhysicsWorld : public System {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  /// The running world, or nullptr when the engine has none.
  static PhysicsWorld* get();

  void fixed_step(float dt) override;

  /// Brings bodies, fixtures and joints up to date with the components; with `transforms`
  /// also follows transforms moved by game code. Called before each step and each query.
  void sync(bool transforms);

  Vec2 gravity() const;
  void set_gravity(Vec2 g);
  void ignore(const Collider2D* a, const Collider2D* b, bool on);
  bool ignored(uint64_t a, uint64_t b) const;
  bool touching(uint64_t a, uint64_t b) const;
  /// Some body that can move is awake (a race is running, a crate still tumbles).
  bool moving() const;
  /// The Box2D world, for queries and tests.
  b2World& b2_world();

  // --- used by the components ---
  void add_body(Rigidbody2D* rb);
  void remove_body(Rigidbody2D* rb);
  void body_live_changed(Rigidbody2D* rb);
  void body_mass_changed(Rigidbody2D* rb);
  void add_collider(Collider2D* c);
  void remove_collider(Collider2D* c);
  void collider_changed(Collider2D* c);
  void add_joint(WheelJoint2D* j);
  void remove_joint(WheelJoint2D* j);
  void joint_changed(WheelJoint2D* j);
  /// Writes a body's pose to its object now (after a teleport from code).
  void write_transform(Rigidbody2D* rb);
  /// The body registered on this object or the nearest parent, if any.
  Rigidbody2D* owner_of(const GameObject* obj) const;
  /// Makes the body of a registered rigidbody if it has none yet.
  void ensure_body(Rigidbody2D* rb);

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

/// The physics system's factory (registered by the engine).
std::unique_ptr<System> make_physics_system();

}  // namespace eng
