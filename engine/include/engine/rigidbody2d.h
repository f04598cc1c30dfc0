#pragma once
// Rigidbody2D: puts its object under the 2D physics world. The body's colliders are the
// Collider2D components on its object and on children that have no body of their own. After
// each physics step the object's transform follows the body (x, y and the turn about z; the
// transform's z and its x/y angles stay as they are). Moving the transform from game code
// teleports the body there before the next step, keeping its velocity.
//
// Values set before the body exists (inside a scene build, on an inactive object) are kept
// and applied when it is made.
#include <cstdint>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/physics_types.h"

class b2Body;

namespace eng {

class PhysicsWorld;

class Rigidbody2D : public Component {
 public:
  Rigidbody2D() = default;
  ~Rigidbody2D() override;

  /// Dynamic (default), kinematic or static. Changing it keeps position and velocity.
  BodyType2D body_type() const { return type_; }
  void set_body_type(BodyType2D type);
  bool is_kinematic() const { return type_ == BodyType2D::kinematic; }
  /// true: kinematic, false: dynamic.
  void set_is_kinematic(bool on) {
    set_body_type(on ? BodyType2D::kinematic : BodyType2D::dynamic);
  }

  /// World position of the body's origin (the object's position), world units.
  Vec2 position() const;
  /// Moves the body and its object at once (a teleport; velocity is kept).
  void set_position(Vec2 p);
  /// Turn about z in degrees, not wrapped (a spinning wheel keeps counting).
  float rotation() const;
  /// Turns the body and its object at once.
  void set_rotation(float degrees);

  /// Linear velocity of the centre of mass, units per second.
  Vec2 velocity() const;
  void set_velocity(Vec2 v);
  /// Degrees per second, counter-clockwise positive.
  float angular_velocity() const;
  void set_angular_velocity(float degrees_per_second);

  /// Mass in kg. Unless use_auto_mass, this value (default 1) is used whatever the colliders'
  /// densities; the turning inertia keeps the shapes' distribution scaled to it.
  float mass() const;
  /// Sets the mass (> 0) and turns use_auto_mass off.
  void set_mass(float kg);
  /// true: the mass comes from the colliders' densities and areas.
  bool use_auto_mass() const { return auto_mass_; }
  void set_use_auto_mass(bool on);
  /// Centre of mass in the body's local frame, world units.
  Vec2 center_of_mass() const;
  /// Places the centre of mass (local x, y) until reset_center_of_mass().
  void set_center_of_mass(Vec2 local);
  /// Goes back to the centre the colliders give.
  void reset_center_of_mass();
  /// The centre of mass in world space.
  Vec2 world_center_of_mass() const;
  /// Rotational inertia about the centre of mass, kg·unit².
  float inertia() const;

  /// Multiplier of the world's gravity for this body (default 1).
  float gravity_scale() const { return gravity_scale_; }
  void set_gravity_scale(float s);
  /// Velocity damping, 1/s (default 0).
  float linear_damping() const { return linear_damping_; }
  void set_linear_damping(float d);
  /// Angular velocity damping, 1/s (default 0.05).
  float angular_damping() const { return angular_damping_; }
  void set_angular_damping(float d);

  /// Position and rotation locks.
  RigidbodyConstraints2D constraints() const { return constraints_; }
  void set_constraints(RigidbodyConstraints2D c);
  /// The horizontal lock: x is held where it is now (used at the finish).
  bool freeze_position_x() const;
  void set_freeze_position_x(bool on);
  bool freeze_rotation() const;
  void set_freeze_rotation(bool on);

  /// Continuous collision against other moving bodies (fast small things).
  bool bullet() const { return bullet_; }
  void set_bullet(bool on);

  /// false takes the body out of the simulation (no motion, no contacts, no ray hits);
  /// its colliders stay attached.
  bool simulated() const { return simulated_; }
  void set_simulated(bool on);
  /// A resting body falls asleep after a while; forces and contacts wake it.
  bool is_awake() const;
  void wake_up();
  void sleep();
  bool is_sleeping() const { return !is_awake(); }

  /// Pushes at the centre of mass with a world-space force (N) or impulse (N·s).
  void add_force(Vec2 force, ForceMode2D mode = ForceMode2D::force);
  /// The same with the vector given in the body's own axes.
  void add_relative_force(Vec2 local_force, ForceMode2D mode = ForceMode2D::force);
  /// Pushes at a world point, which also turns the body.
  void add_force_at_position(Vec2 force, Vec2 world_point, ForceMode2D mode = ForceMode2D::force);
  /// Turns the body: torque in N·m (counter-clockwise positive) or an angular impulse.
  void add_torque(float torque, ForceMode2D mode = ForceMode2D::force);
  /// Velocity of a world point moving with the body, units per second.
  Vec2 get_point_velocity(Vec2 world_point) const;

  /// The Box2D body, or nullptr before it is made. For tests and engine tools only.
  b2Body* b2_body() const { return live_body(); }

 protected:
  void on_create() override;
  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;

 private:
  friend class PhysicsWorld;
  /// The body, made now if it is due (nullptr when there can be none yet).
  b2Body* live_body() const;

  BodyType2D type_ = BodyType2D::dynamic;
  Vec2 pending_velocity_;
  float pending_angular_velocity_ = 0;  // degrees per second
  float mass_ = 1;
  bool auto_mass_ = false;
  bool custom_center_ = false;
  Vec2 center_;
  float gravity_scale_ = 1;
  float linear_damping_ = 0;
  float angular_damping_ = 0.05f;
  RigidbodyConstraints2D constraints_ = RigidbodyConstraints2D::none;
  Vec2 frozen_at_;  // position the x / y locks hold
  bool bullet_ = false;
  bool simulated_ = true;

  // Kept by the physics world.
  b2Body* body_ = nullptr;
  bool registered_ = false;
  bool live_ = false;  // between on_enable and on_disable
  bool mass_dirty_ = true;
  uint64_t written_version_ = 0;  // transform version after the world last wrote it
};

}  // namespace eng
