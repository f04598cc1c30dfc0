/*
 * Ties a 2D collider to the physics world: enabling adds it, disabling removes it, and setters
 * store a value and then report the change so its fixtures can follow. Each use of the world is
 * guarded, since PhysicsWorld::get() may return null.
 */
#include <atomic>
#include <cmath>

#include "engine/collider2d.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/rigidbody2d.h"
#include "physics_internal.h"

namespace eng {

namespace {
// Ids start at 1 and count up; contact pairs are keyed by them rather than by address, which a
// later collider could reuse.
std::atomic<uint64_t> g_next_collider_id{1};
// name() and tag() return references, so the fallback must outlive the call.
const std::string kNoName;
}  // namespace

Collider2D::Collider2D() : id_(g_next_collider_id++) {}

Collider2D::~Collider2D() {
  if (registered_)
    if (PhysicsWorld* w = PhysicsWorld::get()) w->remove_collider(this);
}

void Collider2D::on_enable() {
  if (PhysicsWorld* w = PhysicsWorld::get()) w->add_collider(this);
}

void Collider2D::on_disable() {
  if (PhysicsWorld* w = PhysicsWorld::get()) w->remove_collider(this);
}

void Collider2D::on_destroy() {
  if (PhysicsWorld* w = PhysicsWorld::get()) w->ignore(this, nullptr, false);
}

void Collider2D::shape_changed() {
  // The value is already stored, and fixtures read the stored fields when they are built.
  if (!registered_) return;
  if (PhysicsWorld* w = PhysicsWorld::get()) w->collider_changed(this);
}

void Collider2D::set_is_trigger(bool on) {
  if (trigger_ == on) return;
  trigger_ = on;
  shape_changed();
}

void Collider2D::set_friction(float f) {
  // NaN < 0 is false, so the finite test is what stops NaN; 0 is allowed.
  if (!std::isfinite(f) || f < 0) {
    debug_log("Collider2D friction must be 0 or more; kept " + std::to_string(friction_));
    return;
  }
  friction_ = f;
  shape_changed();
}

void Collider2D::set_bounciness(float b) {
  if (!std::isfinite(b) || b < 0) {
    debug_log("Collider2D bounciness must be 0 or more; kept " + std::to_string(bounciness_));
    return;
  }
  bounciness_ = b;
  shape_changed();
}

void Collider2D::set_density(float d) {
  if (!std::isfinite(d) || d < 0) {
    debug_log("Collider2D density must be 0 or more; kept " + std::to_string(density_));
    return;
  }
  density_ = d;
  shape_changed();
}

void Collider2D::set_offset(Vec2 o) {
  offset_ = o;
  shape_changed();
}

void Collider2D::set_filter(CollisionFilter2D f) {
  if (filter_ == f) return;
  filter_ = f;
  shape_changed();
}

Rigidbody2D* Collider2D::attached_rigidbody() const {
  PhysicsWorld* w = PhysicsWorld::get();
  if (!w || !game_object()) return nullptr;
  if (registered_) {
    // attached_ is set when fixtures are rebuilt, so pending changes are synced before it is read.
    w->sync(false);
    return attached_;
  }
  // An unregistered collider has no current attached_, so the owner is looked up afresh.
  return w->owner_of(game_object());
}

const std::string& Collider2D::name() const {
  return game_object() ? game_object()->name : kNoName;
}

const std::string& Collider2D::tag() const { return game_object() ? game_object()->tag : kNoName; }

bool Collider2D::is_touching(const Collider2D& other) const {
  PhysicsWorld* w = PhysicsWorld::get();
  return w && w->touching(id_, other.id_);
}

}  // namespace eng
