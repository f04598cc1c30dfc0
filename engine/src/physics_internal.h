#pragma once
// What the physics sources share: the shapes colliders describe, the contact bookkeeping and
// the physics world's private state. Box2D types stay in here and in the .cpp files.
#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/collider2d.h"
#include "engine/math.h"
#include "engine/physics_types.h"
#include "engine/physics_world.h"

namespace eng {

class Rigidbody2D;
class WheelJoint2D;

namespace physics_detail {

/// A shape in its collider object's local frame, before scaling.
struct LocalShape {
  enum class Kind { circle, polygon, chain };
  Kind kind = Kind::circle;
  Vec2 center;               // circle
  float radius = 0;          // circle
  std::vector<Vec2> points;  // polygon (convex, at most 8) or chain
  bool loop = false;         // chain
};

inline b2Vec2 to_b2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 from_b2(const b2Vec2& v) { return {v.x, v.y}; }
inline Collider2D* collider_of(const b2Fixture* f) {
  return f ? reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer)
           : nullptr;
}

/// A frame in world space: origin and turn (radians).
struct Frame {
  Vec2 origin;
  float angle = 0;
  Vec2 to_local(Vec2 world) const { return (world - origin).rotated(-angle * kRad2Deg); }
};

/// An unordered pair of collider ids, smaller first.
struct PairKey {
  uint64_t first = 0, second = 0;
  static PairKey of(uint64_t a, uint64_t b) { return a < b ? PairKey{a, b} : PairKey{b, a}; }
  bool operator==(const PairKey&) const = default;
};
struct PairKeyHash {
  size_t operator()(const PairKey& k) const {
    return std::hash<uint64_t>()(k.first * 0x9E3779B97F4A7C15ull ^ k.second);
  }
};

/// Two colliders in contact, as recorded during the steps and reported after each one.
struct PairState {
  std::weak_ptr<Component> first, second;  // the colliders, by key order
  int count = 0;  // touching Box2D contacts (a chain can touch with several)
  bool trigger = false;
  bool reported = false;  // enter delivered, so stay / exit follow
  // Captured when the contact began, seen from `first`.
  std::vector<ContactPoint2D> enter_points;
  Vec2 enter_normal;
  Vec2 enter_relative_velocity;
};

class ContactListener : public b2ContactListener {
 public:
  explicit ContactListener(PhysicsWorld::Impl& w) : world_(w) {}
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;

 private:
  PhysicsWorld::Impl& world_;
};

class ContactFilter : public b2ContactFilter {
 public:
  explicit ContactFilter(PhysicsWorld::Impl& w) : world_(w) {}
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

 private:
  PhysicsWorld::Impl& world_;
};

class Goodbyes : public b2DestructionListener {
 public:
  explicit Goodbyes(PhysicsWorld::Impl& w) : world_(w) {}
  void SayGoodbye(b2Joint* joint) override;
  void SayGoodbye(b2Fixture* fixture) override;

 private:
  PhysicsWorld::Impl& world_;
};

}  // namespace physics_detail

struct PhysicsWorld::Impl {
  Impl();

  b2World world;
  physics_detail::ContactListener listener;
  physics_detail::ContactFilter filter;
  physics_detail::Goodbyes goodbyes;

  std::vector<Rigidbody2D*> bodies;
  std::unordered_map<const GameObject*, Rigidbody2D*> body_of;
  std::vector<Collider2D*> colliders;
  std::vector<WheelJoint2D*> joints;
  bool structure_dirty = true;     // something to build before the next step or query
  uint64_t synced_writes = ~0ull;  // Transform::physics_write_count() at the last full sync
  bool hierarchy_dirty = true;     // bodies came or went: colliders look for their owner again

  std::unordered_map<physics_detail::PairKey, physics_detail::PairState,
                     physics_detail::PairKeyHash>
      pairs;
  std::unordered_set<physics_detail::PairKey, physics_detail::PairKeyHash> ignored;
  // Trigger overlaps of kinematic bodies with static and kinematic colliders, which Box2D
  // does not pair up; found after each step and counted like its own contacts.
  std::unordered_set<physics_detail::PairKey, physics_detail::PairKeyHash> kinematic_overlaps;

  // physics_world.cpp
  void create_body(Rigidbody2D* rb);
  void teleport_moved_bodies();
  void write_moved_bodies();
  void hold_constraints_before_step();
  void hold_constraints_after_step();
  // physics_fixtures.cpp
  void refresh_colliders(bool transforms);
  void rebuild(Collider2D* c);
  /// Puts the collider on its owner's body (or its own static one); the body's frame.
  physics_detail::Frame attach_to_body(Collider2D* c, Rigidbody2D* owner);
  void destroy_fixtures(Collider2D* c, bool keep_static_body);
  void apply_mass(Rigidbody2D* rb);
  // physics_wheel_joint2d.cpp
  void refresh_joints();
  void create_joint(WheelJoint2D* j, Rigidbody2D* a, Rigidbody2D* b);
  void destroy_joint(WheelJoint2D* j);
  // physics_contacts.cpp
  void dispatch_contacts();
  /// False for pairs told to ignore each other.
  bool should_touch(b2Fixture* a, b2Fixture* b);
  // physics_kinematic_triggers.cpp
  void track_kinematic_triggers();
  /// Box2D dropped these along with a body.
  void forget_joint(WheelJoint2D* j);
  void forget_fixture(Collider2D* c, b2Fixture* f);
  /// The current contacts between two colliders, seen from `own`.
  static void read_contacts(const Collider2D& own, const Collider2D& other, Collision2D& out);
};

}  // namespace eng
