#pragma once
// Collider2D: a collision shape on an object. It belongs to the nearest Rigidbody2D on its
// object or up its parent chain (placed by its transform relative to that body); without any
// it is part of the static world and follows its own transform when game code moves it.
// Shapes are built when the collider is enabled and rebuilt after any setting changes; a
// shape that cannot be built (zero size, too few points) is refused with one debug line and
// takes no part in the simulation.
//
// Contacts reach every component of the collider's object and of its body's object, after
// the physics step: on_trigger_enter / stay / exit when either side is a trigger, otherwise
// on_collision_enter / stay / exit. Solid contacts need a dynamic body on one side (Box2D
// pairs nothing else); triggers also work between a kinematic body and static or kinematic
// colliders. Two static colliders never meet.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/physics_types.h"

class b2Body;
class b2Fixture;

namespace eng {

class Rigidbody2D;
class PhysicsWorld;
namespace physics_detail {
struct LocalShape;
}

class Collider2D : public Component {
 public:
  Collider2D();
  ~Collider2D() override;

  /// A trigger reports overlaps but does not push.
  bool is_trigger() const { return trigger_; }
  void set_is_trigger(bool on);
  /// Coulomb friction (default 0.4). Two colliders use the root of the product.
  float friction() const { return friction_; }
  void set_friction(float f);
  /// Restitution, 0 (no bounce, default) … 1. Two colliders use the larger.
  float bounciness() const { return bounciness_; }
  void set_bounciness(float b);
  /// kg per unit² (default 1); used when the body's mass is automatic, and for the spread
  /// of mass between a body's colliders.
  float density() const { return density_; }
  void set_density(float d);
  /// Shape centre in the object's local frame, world units (scaled with the object).
  Vec2 offset() const { return offset_; }
  void set_offset(Vec2 o);
  /// Categories, mask and group (see CollisionFilter2D).
  CollisionFilter2D filter() const { return filter_; }
  void set_filter(CollisionFilter2D f);

  /// The body this collider belongs to, or nullptr for a static collider.
  Rigidbody2D* attached_rigidbody() const;
  /// The object's name and tag ("" once the collider is destroyed).
  const std::string& name() const;
  const std::string& tag() const;

  /// True while this collider touches (or, for triggers, overlaps) `other`, as of the last
  /// physics step.
  bool is_touching(const Collider2D& other) const;
  /// Box2D pieces built for this collider: 0 when refused or not enabled, more than one for a
  /// concave polygon split into triangles.
  int shape_count() const { return static_cast<int>(fixtures_.size()); }

  /// Unique for the life of the process (ignored pairs and contacts are keyed by it).
  uint64_t id() const { return id_; }

 protected:
  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;
  /// Marks the shape for rebuilding before the next step or query.
  void shape_changed();
  /// Appends the shapes in the object's local frame (unscaled, offset applied). Returns false
  /// with `why` set when the settings cannot make a shape.
  virtual bool build_shapes(std::vector<physics_detail::LocalShape>& out,
                            std::string& why) const = 0;
  /// Class name for debug lines.
  virtual const char* kind() const = 0;

 private:
  friend class PhysicsWorld;

  bool trigger_ = false;
  float friction_ = 0.4f;
  float bounciness_ = 0;
  float density_ = 1;
  Vec2 offset_;
  CollisionFilter2D filter_;
  uint64_t id_;

  // Kept by the physics world.
  bool registered_ = false;
  bool dirty_ = true;  // rebuild the fixtures before the next step
  Rigidbody2D* attached_ = nullptr;
  b2Body* body_ = nullptr;         // the body the fixtures are on
  b2Body* static_body_ = nullptr;  // owned when there is no rigidbody
  std::vector<b2Fixture*> fixtures_;
  uint64_t placed_version_ = 0;  // transform version (relative to the body's object) at build
  Vec3 placed_scale_{1, 1, 1};
};

}  // namespace eng
