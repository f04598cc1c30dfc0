// The physics world: registration of the physics components, bringing Box2D up to date with
// the scene, the fixed step, and moving the objects to their bodies afterwards.
#include "engine/physics_world.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/physics2d.h"
#include "engine/rigidbody2d.h"
#include "engine/wheel_joint2d.h"
#include "physics_internal.h"

namespace eng {

using physics_detail::from_b2;
using physics_detail::PairKey;
using physics_detail::to_b2;

namespace {

// The world that get() returns: the one constructed last, or null after that one is destroyed.
PhysicsWorld* g_world = nullptr;

b2BodyType to_b2(BodyType2D t) {
  switch (t) {
    case BodyType2D::kinematic:
      return b2_kinematicBody;
    case BodyType2D::static_body:
      return b2_staticBody;
    case BodyType2D::dynamic:
      break;
  }
  return b2_dynamicBody;
}

// A root object has depth 0 and its child depth 1. Used to write parents before their children.
int depth_of(const GameObject* o) {
  int d = 0;
  for (const GameObject* p = o->parent(); p; p = p->parent()) ++d;
  return d;
}

// Removes every occurrence and keeps the order of the rest; nothing happens if x is absent.
template <class T>
void erase_value(std::vector<T*>& v, T* x) {
  v.erase(std::remove(v.begin(), v.end(), x), v.end());
}

}  // namespace

std::unique_ptr<System> make_physics_system() { return std::make_unique<PhysicsWorld>(); }

PhysicsWorld::Impl::Impl()
    : world(b2Vec2(0, -9.81f)), listener(*this), filter(*this), goodbyes(*this) {
  world.SetContactListener(&listener);
  world.SetContactFilter(&filter);
  world.SetDestructionListener(&goodbyes);
}

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) { g_world = this; }

PhysicsWorld::~PhysicsWorld() {
  // A newer world may have taken the pointer already, and it must stay in place.
  if (g_world == this) g_world = nullptr;
  // Components may outlive the world (an engine re-initialised without a shutdown): leave
  // them holding nothing of it.
  for (Rigidbody2D* rb : impl_->bodies) {
    rb->body_ = nullptr;
    // With the flag cleared, a component that is destroyed later returns early from the remove
    // functions, even if another world exists by then.
    rb->registered_ = false;
  }
  for (Collider2D* c : impl_->colliders) {
    c->fixtures_.clear();
    c->body_ = c->static_body_ = nullptr;
    c->attached_ = nullptr;
    c->registered_ = false;
  }
  for (WheelJoint2D* j : impl_->joints) {
    j->joint_ = nullptr;
    j->registered_ = false;
  }
  impl_->world.SetContactListener(nullptr);
  impl_->world.SetDestructionListener(nullptr);
}

PhysicsWorld* PhysicsWorld::get() { return g_world; }

b2World& PhysicsWorld::b2_world() { return impl_->world; }

// True if at least one enabled, non-static body is awake.
bool PhysicsWorld::moving() const {
  for (const b2Body* b = impl_->world.GetBodyList(); b; b = b->GetNext())
    if (b->GetType() != b2_staticBody && b->IsEnabled() && b->IsAwake()) return true;
  return false;
}

Vec2 PhysicsWorld::gravity() const { return from_b2(impl_->world.GetGravity()); }

void PhysicsWorld::set_gravity(Vec2 g) {
  impl_->world.SetGravity(to_b2(g));
  // Box2D does not apply gravity to sleeping bodies, so a resting body would ignore the new value
  // until something else woke it.
  for (b2Body* b = impl_->world.GetBodyList(); b; b = b->GetNext()) b->SetAwake(true);
}

// --- the step ---------------------------------------------------------------------------------

void PhysicsWorld::fixed_step(float dt) {
  Impl& w = *impl_;
  // Brings bodies, colliders, masses and joints up to date first, so that the step sees moves made
  // by game code since the last one.
  sync(true);
  w.hold_constraints_before_step();
  w.world.Step(dt, Physics2D::kVelocityIterations, Physics2D::kPositionIterations);
  w.hold_constraints_after_step();
  w.write_moved_bodies();
  // The bodies' own writes are no moves made by game code.
  w.synced_writes = Transform::physics_write_count();
  w.track_kinematic_triggers();
  // Comes last: Step has returned, so the Box2D world is no longer locked, and the transforms
  // already show the new poses.
  w.dispatch_contacts();
}

void PhysicsWorld::sync(bool transforms) {
  Impl& w = *impl_;
  // Box2D allows no bodies, fixtures or joints to be made or destroyed during a step.
  // structure_dirty stays set, so the work is done by a later sync.
  if (w.world.IsLocked()) return;
  // With transforms false only structural changes are handled, and moved objects wait for a full
  // sync.
  if (!w.structure_dirty && !transforms) return;
  // Nothing was built or moved since the last full sync: ray casts in a row cost nothing.
  if (!w.structure_dirty && Transform::physics_write_count() == w.synced_writes) return;
  // The order below matters: colliders need bodies to attach to, masses come from the attached
  // fixtures, and the joint springs are worked out from the masses.
  w.structure_dirty = false;
  for (size_t i = 0; i < w.bodies.size(); ++i)
    if (!w.bodies[i]->body_) w.create_body(w.bodies[i]);
  if (transforms) w.teleport_moved_bodies();
  w.refresh_colliders(transforms);
  for (Rigidbody2D* rb : w.bodies)
    if (rb->mass_dirty_) w.apply_mass(rb);
  w.refresh_joints();
  // Building can mark more work (a body made for a collider); it is all done by now.
  w.structure_dirty = false;
  // A structural sync must not record the count: it has not looked at moved transforms, and the
  // next full sync would then return early and miss them.
  if (transforms) w.synced_writes = Transform::physics_write_count();
}

// Builds the body from the current transform and the settings kept on rb, including velocities set
// before a body existed. Callers must make sure that the world is not locked and that rb has no
// body yet.
void PhysicsWorld::Impl::create_body(Rigidbody2D* rb) {
  const Transform& t = rb->game_object()->transform();
  b2BodyDef def;
  def.type = to_b2(rb->type_);
  def.position = to_b2(t.position().xy());
  def.angle = t.rotation_z() * kDeg2Rad;
  def.linearVelocity = to_b2(rb->pending_velocity_);
  def.angularVelocity = rb->freeze_rotation() ? 0.0f : rb->pending_angular_velocity_ * kDeg2Rad;
  def.linearDamping = rb->linear_damping_;
  def.angularDamping = rb->angular_damping_;
  def.gravityScale = rb->gravity_scale_;
  def.fixedRotation = rb->freeze_rotation();
  def.bullet = rb->bullet_;
  def.enabled = rb->live_ && rb->simulated_;
  def.userData.pointer = reinterpret_cast<uintptr_t>(rb);
  rb->body_ = world.CreateBody(&def);
  rb->frozen_at_ = t.position().xy();
  // The body already matches this version, so teleport_moved_bodies does not take it for a move.
  rb->written_version_ = t.version();
  rb->mass_dirty_ = true;
  hierarchy_dirty = true;
}

// A transform whose version differs from the one last written or read was moved by something other
// than physics. Its body is put there directly and keeps its velocity.
void PhysicsWorld::Impl::teleport_moved_bodies() {
  for (Rigidbody2D* rb : bodies) {
    b2Body* b = rb->body_;
    if (!b) continue;
    const Transform& t = rb->game_object()->transform();
    const uint64_t v = t.version();
    if (v == rb->written_version_) continue;
    const Vec2 p = t.position().xy();
    b->SetTransform(to_b2(p), t.rotation_z() * kDeg2Rad);
    // SetTransform does not wake a sleeping body, which could otherwise hang in the air at its new
    // place.
    if (b->IsEnabled()) b->SetAwake(true);
    // A frozen body that is moved on purpose is held at the new position; without this the next
    // step would pull it back.
    rb->frozen_at_ = p;
    rb->written_version_ = v;
  }
}

// Copies the body's pose to the transform. Box2D knows only x, y and one angle, so the position's
// z and the other two Euler angles are kept as they are.
void PhysicsWorld::write_transform(Rigidbody2D* rb) {
  b2Body* b = rb->body_;
  if (!b) return;
  Transform& t = rb->game_object()->transform();
  const b2Vec2 p = b->GetPosition();
  t.set_position({p.x, p.y, t.position().z});
  Vec3 e = t.euler();
  e.z = wrap_angle(b->GetAngle() * kRad2Deg);
  t.set_euler(e);
  // Must follow both writes, so that this change of version is not mistaken for a move by game
  // code.
  rb->written_version_ = t.version();
}

void PhysicsWorld::Impl::write_moved_bodies() {
  // Parents first: writing a parent moves its children, which are then written over.
  std::vector<std::pair<int, Rigidbody2D*>> order;
  order.reserve(bodies.size());
  for (Rigidbody2D* rb : bodies) {
    b2Body* b = rb->body_;
    if (b && b->IsEnabled() && b->IsAwake() && b->GetType() != b2_staticBody)
      order.emplace_back(depth_of(rb->game_object()), rb);
  }
  // Bodies of equal depth keep the order in which they were registered, so the result is the same
  // from run to run.
  std::stable_sort(order.begin(), order.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [depth, rb] : order) PhysicsWorld::get()->write_transform(rb);
}

// Takes away velocity along frozen axes so that the solver does not start with it. Forces and
// contacts can add some during the step, which hold_constraints_after_step removes.
void PhysicsWorld::Impl::hold_constraints_before_step() {
  for (Rigidbody2D* rb : bodies) {
    b2Body* b = rb->body_;
    if (!b || rb->constraints_ == RigidbodyConstraints2D::none) continue;
    b2Vec2 v = b->GetLinearVelocity();
    if (has_flag(rb->constraints_, RigidbodyConstraints2D::freeze_position_x)) v.x = 0;
    if (has_flag(rb->constraints_, RigidbodyConstraints2D::freeze_position_y)) v.y = 0;
    b->SetLinearVelocity(v);
    if (rb->freeze_rotation()) b->SetAngularVelocity(0);
  }
}

void PhysicsWorld::Impl::hold_constraints_after_step() {
  for (Rigidbody2D* rb : bodies) {
    b2Body* b = rb->body_;
    if (!b || !b->IsEnabled()) continue;
    const bool fx = has_flag(rb->constraints_, RigidbodyConstraints2D::freeze_position_x);
    const bool fy = has_flag(rb->constraints_, RigidbodyConstraints2D::freeze_position_y);
    if (!fx && !fy) continue;
    b2Vec2 p = b->GetPosition(), v = b->GetLinearVelocity();
    // Only frozen axes go back. With x frozen at 2, a body that ended at (2.01, 5) returns to (2,
    // 5).
    b2Vec2 held(fx ? rb->frozen_at_.x : p.x, fy ? rb->frozen_at_.y : p.y);
    if (fx) v.x = 0;
    if (fy) v.y = 0;
    b->SetLinearVelocity(v);
    // SetTransform also updates the fixtures in the broad phase, so it is skipped when nothing
    // drifted.
    if (held.x != p.x || held.y != p.y) b->SetTransform(held, b->GetAngle());
  }
}

// --- registration -----------------------------------------------------------------------------

Rigidbody2D* PhysicsWorld::owner_of(const GameObject* obj) const {
  // The search starts at the object itself, so the nearest body wins: a child with its own
  // Rigidbody2D is not owned by its parent's.
  for (const GameObject* o = obj; o; o = o->parent()) {
    auto it = impl_->body_of.find(o);
    if (it != impl_->body_of.end()) return it->second;
  }
  return nullptr;
}

// Does nothing if the body exists, rb is unregistered or the world is locked, so callers must
// still check body_ for null.
void PhysicsWorld::ensure_body(Rigidbody2D* rb) {
  if (rb->registered_ && !rb->body_ && !impl_->world.IsLocked()) impl_->create_body(rb);
}

void PhysicsWorld::add_body(Rigidbody2D* rb) {
  if (rb->registered_) return;
  GameObject* o = rb->game_object();
  if (impl_->body_of.count(o)) {
    // The rejected body keeps registered_ false, so removing it later does not touch the entry of
    // the first one.
    error_log("\"" + o->name + "\" already has a Rigidbody2D; the second one is ignored");
    return;
  }
  rb->registered_ = true;
  o->transform().watch_for_physics();
  impl_->bodies.push_back(rb);
  impl_->body_of[o] = rb;
  impl_->hierarchy_dirty = impl_->structure_dirty = true;
}

void PhysicsWorld::remove_body(Rigidbody2D* rb) {
  if (!rb->registered_) return;
  Impl& w = *impl_;
  // Its colliders let go first; they find their new owner before the next step.
  for (Collider2D* c : w.colliders) {
    if (c->attached_ != rb) continue;
    w.destroy_fixtures(c, false);
    c->attached_ = nullptr;
    // Marks the collider to be built again, since its fixtures are gone although its shape has not
    // changed.
    c->dirty_ = true;
  }
  if (rb->body_) {
    w.world.DestroyBody(rb->body_);  // its joints go with it (Goodbyes clears them)
    rb->body_ = nullptr;
  }
  rb->registered_ = false;
  erase_value(w.bodies, rb);
  // Searches by value, so the entry is found without asking rb for its game object.
  for (auto it = w.body_of.begin(); it != w.body_of.end(); ++it)
    if (it->second == rb) {
      w.body_of.erase(it);
      break;
    }
  w.hierarchy_dirty = w.structure_dirty = true;
}

// Without a body only the next sync is requested: create_body works out enabled from the same two
// flags.
void PhysicsWorld::body_live_changed(Rigidbody2D* rb) {
  if (rb->body_)
    rb->body_->SetEnabled(rb->live_ && rb->simulated_);
  else
    impl_->structure_dirty = true;
}

void PhysicsWorld::body_mass_changed(Rigidbody2D* rb) {
  rb->mass_dirty_ = true;
  impl_->structure_dirty = true;
}

void PhysicsWorld::add_collider(Collider2D* c) {
  if (c->registered_) return;
  c->registered_ = true;
  c->dirty_ = true;
  c->game_object()->transform().watch_for_physics();
  impl_->colliders.push_back(c);
  impl_->structure_dirty = true;
}

void PhysicsWorld::remove_collider(Collider2D* c) {
  if (!c->registered_) return;
  impl_->destroy_fixtures(c, false);
  c->attached_ = nullptr;
  c->registered_ = false;
  erase_value(impl_->colliders, c);
}

void PhysicsWorld::collider_changed(Collider2D* c) {
  c->dirty_ = true;
  impl_->structure_dirty = true;
}

void PhysicsWorld::add_joint(WheelJoint2D* j) {
  if (j->registered_) return;
  j->registered_ = true;
  impl_->joints.push_back(j);
  impl_->structure_dirty = true;
}

void PhysicsWorld::remove_joint(WheelJoint2D* j) {
  if (!j->registered_) return;
  impl_->destroy_joint(j);
  j->registered_ = false;
  erase_value(impl_->joints, j);
}

// An unregistered joint needs nothing here, as it is built from its current settings once it is
// added.
void PhysicsWorld::joint_changed(WheelJoint2D* j) {
  if (!j->registered_) return;
  impl_->destroy_joint(j);
  impl_->structure_dirty = true;
}

// --- ignored pairs ----------------------------------------------------------------------------

void PhysicsWorld::ignore(const Collider2D* a, const Collider2D* b, bool on) {
  Impl& w = *impl_;
  if (!a) return;
  if (!b) {  // a is going away: forget every pair it is in
    // Without this the set would keep ids of colliders that no longer exist.
    std::erase_if(w.ignored,
                  [id = a->id()](const PairKey& k) { return k.first == id || k.second == id; });
    return;
  }
  if (a == b) return;
  const PairKey key = PairKey::of(a->id(), b->id());
  if (on)
    w.ignored.insert(key);
  else
    w.ignored.erase(key);
  // Existing contacts are filtered again in the next step; new ones are found again.
  for (b2Fixture* f : a->fixtures_) f->Refilter();
  for (b2Fixture* f : b->fixtures_) f->Refilter();
}

bool PhysicsWorld::ignored(uint64_t a, uint64_t b) const {
  return impl_->ignored.count(PairKey::of(a, b)) != 0;
}

// A pair can be on record with a count of 0, so finding the entry is not enough.
bool PhysicsWorld::touching(uint64_t a, uint64_t b) const {
  auto it = impl_->pairs.find(PairKey::of(a, b));
  return it != impl_->pairs.end() && it->second.count > 0;
}

}  // namespace eng
