// Rigidbody2D: the game's view of a Box2D body, in degrees and degrees per second. Each
// setter keeps its value on the component (so it survives until the body is made) and
// passes it on to the body when there is one.
#include "engine/rigidbody2d.h"

#include <cmath>
#include <string>

#include "engine/log.h"
#include "engine/object.h"
#include "physics_internal.h"

namespace eng {

using physics_detail::from_b2;
using physics_detail::to_b2;

// The world is looked up afresh and may be null, so the component holds no pointer to it that
// could outlive it.
Rigidbody2D::~Rigidbody2D() {
  if (registered_)
    if (PhysicsWorld* w = PhysicsWorld::get()) w->remove_body(this);
}

void Rigidbody2D::on_create() {
  if (PhysicsWorld* w = PhysicsWorld::get()) w->add_body(this);
}

void Rigidbody2D::on_enable() {
  // Set before the world is told, and kept even when the component is not registered.
  live_ = true;
  if (PhysicsWorld* w = PhysicsWorld::get(); w && registered_) w->body_live_changed(this);
}

void Rigidbody2D::on_disable() {
  live_ = false;
  if (PhysicsWorld* w = PhysicsWorld::get(); w && registered_) w->body_live_changed(this);
}

void Rigidbody2D::on_destroy() {
  if (PhysicsWorld* w = PhysicsWorld::get()) w->remove_body(this);
}

// Syncs the world before reading body_, so a body made during that sync is the one returned. The
// result can still be null, which is why callers test it. Although const, a call can therefore
// change the world's state.
b2Body* Rigidbody2D::live_body() const {
  if (registered_)
    if (PhysicsWorld* w = PhysicsWorld::get()) w->sync(false);
  return body_;
}

void Rigidbody2D::set_body_type(BodyType2D type) {
  if (type_ == type) return;
  type_ = type;
  if (!body_) return;
  // Indexed by the enum's value, so the order here must match BodyType2D.
  static const b2BodyType kinds[] = {b2_dynamicBody, b2_kinematicBody, b2_staticBody};
  body_->SetType(kinds[static_cast<int>(type)]);
  // SetType makes Box2D work the mass out again from the fixtures, so the world has to apply the
  // component's own mass settings afterwards.
  if (PhysicsWorld* w = PhysicsWorld::get()) w->body_mass_changed(this);
}

// --- pose -------------------------------------------------------------------------------------

Vec2 Rigidbody2D::position() const {
  if (!game_object()) return {};
  const Transform& t = game_object()->transform();
  // Equal versions mean the transform has not changed since the pose was last recorded as matching
  // the body, so the body's own pose counts. Any other version makes the transform the newer
  // source.
  if (body_ && t.version() == written_version_) return from_b2(body_->GetPosition());
  return t.position().xy();  // not made yet, or moved by code since the last step
}

void Rigidbody2D::set_position(Vec2 p) {
  if (!game_object()) return;
  Transform& t = transform();
  // Must be read before the transform is written below, since that write is what moves the version
  // on.
  const bool in_step = body_ && t.version() == written_version_;
  // Only the position is meant to change, so the angle comes from whichever side is current: the
  // body, or a transform that code has turned since.
  const float angle = in_step ? body_->GetAngle() : t.rotation_z() * kDeg2Rad;
  t.set_position({p.x, p.y, t.position().z});
  if (!body_) return;
  body_->SetTransform(to_b2(p), angle);
  // SetTransform does not wake a sleeping body, which would otherwise stay asleep at its new
  // place.
  if (body_->IsEnabled()) body_->SetAwake(true);
  // The recorded hold point moves along with a deliberate move, so it does not keep pointing at
  // the old place.
  frozen_at_ = p;
  // Taken after the write, so that later reads see body and transform as matching and use the
  // body's pose.
  written_version_ = t.version();
}

float Rigidbody2D::rotation() const {
  if (!game_object()) return 0;
  const Transform& t = game_object()->transform();
  if (body_ && t.version() == written_version_) return body_->GetAngle() * kRad2Deg;
  return t.rotation_z();
}

void Rigidbody2D::set_rotation(float degrees) {
  if (!game_object() || !std::isfinite(degrees)) return;
  Transform& t = transform();
  const bool in_step = body_ && t.version() == written_version_;
  // The mirror of set_position(): here the position is carried over from the current side while
  // the angle is replaced.
  const Vec2 p = in_step ? from_b2(body_->GetPosition()) : t.position().xy();
  t.set_rotation_z(degrees);
  if (!body_) return;
  body_->SetTransform(to_b2(p), degrees * kDeg2Rad);
  if (body_->IsEnabled()) body_->SetAwake(true);
  frozen_at_ = p;
  written_version_ = t.version();
}

// --- motion -----------------------------------------------------------------------------------

Vec2 Rigidbody2D::velocity() const {
  // Reads body_ without a sync, so until a body exists this is the last value set.
  return body_ ? from_b2(body_->GetLinearVelocity()) : pending_velocity_;
}

void Rigidbody2D::set_velocity(Vec2 v) {
  if (!std::isfinite(v.x) || !std::isfinite(v.y)) return;
  // Stored before live_body(), whose sync may make the body, and kept when there is none. It is
  // the last value asked for, not the current speed.
  pending_velocity_ = v;
  if (b2Body* b = live_body()) b->SetLinearVelocity(to_b2(v));
}

float Rigidbody2D::angular_velocity() const {
  return body_ ? body_->GetAngularVelocity() * kRad2Deg : pending_angular_velocity_;
}

void Rigidbody2D::set_angular_velocity(float degrees_per_second) {
  if (!std::isfinite(degrees_per_second)) return;
  pending_angular_velocity_ = degrees_per_second;
  // With rotation frozen the body gets 0, while the requested speed stays in the pending value.
  if (b2Body* b = live_body())
    b->SetAngularVelocity(freeze_rotation() ? 0.0f : degrees_per_second * kDeg2Rad);
}

// Without a body the push is dropped, not saved for later. An impulse changes the velocity at
// once, while a force acts over the next step: on 2 kg, an impulse of 10 adds 5 m/s, but a force
// of 10 over a 0.02 s step adds 0.1 m/s. The true flag wakes a sleeping body.
void Rigidbody2D::add_force(Vec2 force, ForceMode2D mode) {
  b2Body* b = live_body();
  if (!b) return;
  if (mode == ForceMode2D::impulse)
    b->ApplyLinearImpulseToCenter(to_b2(force), true);
  else
    b->ApplyForceToCenter(to_b2(force), true);
}

void Rigidbody2D::add_relative_force(Vec2 local_force, ForceMode2D mode) {
  b2Body* b = live_body();
  if (!b) return;
  // Turns the vector by the body's angle only: at 90 degrees, (1, 0) becomes (0, 1).
  add_force(from_b2(b->GetWorldVector(to_b2(local_force))), mode);
}

// A push whose line misses the centre of mass also turns the body, unlike add_force().
void Rigidbody2D::add_force_at_position(Vec2 force, Vec2 world_point, ForceMode2D mode) {
  b2Body* b = live_body();
  if (!b) return;
  if (mode == ForceMode2D::impulse)
    b->ApplyLinearImpulse(to_b2(force), to_b2(world_point), true);
  else
    b->ApplyForce(to_b2(force), to_b2(world_point), true);
}

void Rigidbody2D::add_torque(float torque, ForceMode2D mode) {
  b2Body* b = live_body();
  if (!b) return;
  if (mode == ForceMode2D::impulse)
    b->ApplyAngularImpulse(torque, true);
  else
    b->ApplyTorque(torque, true);
}

Vec2 Rigidbody2D::get_point_velocity(Vec2 world_point) const {
  b2Body* b = live_body();
  // Adds the part due to spin: at 1 radian per second, a point 2 m to the right of the centre of
  // mass moves upward 2 m/s faster than the centre. The fallback leaves spin out.
  return b ? from_b2(b->GetLinearVelocityFromWorldPoint(to_b2(world_point))) : pending_velocity_;
}

// --- mass -------------------------------------------------------------------------------------

float Rigidbody2D::mass() const {
  b2Body* b = live_body();
  // Box2D reports no mass for static and kinematic bodies, so those fall through to the stored
  // setting, or to 0 when the mass is automatic.
  if (b && b->GetType() == b2_dynamicBody) return b->GetMass();
  return auto_mass_ ? 0.0f : mass_;
}

void Rigidbody2D::set_mass(float kg) {
  // A refused value leaves both the old mass and the automatic setting as they were.
  if (!std::isfinite(kg) || kg <= 0) {
    debug_log("Rigidbody2D mass must be positive (got " + std::to_string(kg) + "); kept " +
              std::to_string(mass_));
    return;
  }
  mass_ = kg;
  // An explicit mass ends automatic mass, otherwise mass_ would be ignored.
  auto_mass_ = false;
  if (PhysicsWorld* w = PhysicsWorld::get(); w && registered_) w->body_mass_changed(this);
}

void Rigidbody2D::set_use_auto_mass(bool on) {
  if (auto_mass_ == on) return;
  // mass_ is left alone, so switching automatic mass off again brings back the earlier figure.
  auto_mass_ = on;
  if (PhysicsWorld* w = PhysicsWorld::get(); w && registered_) w->body_mass_changed(this);
}

Vec2 Rigidbody2D::center_of_mass() const {
  b2Body* b = live_body();
  if (b && b->GetType() == b2_dynamicBody) return from_b2(b->GetLocalCenter());
  return custom_center_ ? center_ : Vec2{};
}

void Rigidbody2D::set_center_of_mass(Vec2 local) {
  if (!std::isfinite(local.x) || !std::isfinite(local.y)) return;
  center_ = local;
  custom_center_ = true;
  if (PhysicsWorld* w = PhysicsWorld::get(); w && registered_) w->body_mass_changed(this);
}

void Rigidbody2D::reset_center_of_mass() {
  // center_ keeps its old value but is not read while this flag is false.
  custom_center_ = false;
  if (PhysicsWorld* w = PhysicsWorld::get(); w && registered_) w->body_mass_changed(this);
}

Vec2 Rigidbody2D::world_center_of_mass() const {
  b2Body* b = live_body();
  if (b) return from_b2(b->GetWorldCenter());
  return game_object() ? game_object()->transform().transform_point(center_of_mass()).xy() : Vec2{};
}

float Rigidbody2D::inertia() const {
  b2Body* b = live_body();
  if (!b || b->GetType() != b2_dynamicBody) return 0;
  const b2Vec2 c = b->GetLocalCenter();
  // GetInertia() is about the body's origin, so the parallel-axis term is taken off to get the
  // value about the centre of mass: 20 at the origin, with 2 kg lying 3 m away, gives 20 - 2 * 9 =
  // 2.
  return b->GetInertia() - b->GetMass() * b2Dot(c, c);
}

// --- settings ---------------------------------------------------------------------------------

void Rigidbody2D::set_gravity_scale(float s) {
  if (!std::isfinite(s)) return;
  gravity_scale_ = s;
  if (body_) {
    body_->SetGravityScale(s);
    // A sleeping body is not moved by gravity, so it would not show the new scale until something
    // else woke it.
    if (body_->IsEnabled()) body_->SetAwake(true);
  }
}

void Rigidbody2D::set_linear_damping(float d) {
  if (!std::isfinite(d) || d < 0) return;
  linear_damping_ = d;
  if (body_) body_->SetLinearDamping(d);
}

void Rigidbody2D::set_angular_damping(float d) {
  if (!std::isfinite(d) || d < 0) return;
  angular_damping_ = d;
  if (body_) body_->SetAngularDamping(d);
}

void Rigidbody2D::set_constraints(RigidbodyConstraints2D c) {
  // Read before constraints_ is replaced, because freeze_rotation() looks at that field.
  const bool was_fixed = freeze_rotation();
  constraints_ = c;
  // Taken on every call, even when the same constraints are set again, so the hold point is always
  // the position at the latest call.
  frozen_at_ = position();
  if (!body_) return;
  if (freeze_rotation() != was_fixed) {
    body_->SetFixedRotation(freeze_rotation());  // this resets the mass, so set it again
    if (PhysicsWorld* w = PhysicsWorld::get()) w->body_mass_changed(this);
  }
  if (body_->IsEnabled()) body_->SetAwake(true);
}

bool Rigidbody2D::freeze_position_x() const {
  return has_flag(constraints_, RigidbodyConstraints2D::freeze_position_x);
}

void Rigidbody2D::set_freeze_position_x(bool on) {
  constexpr auto bit = RigidbodyConstraints2D::freeze_position_x;
  // Clears just this one bit and leaves the other constraints set. Going through set_constraints()
  // also renews the hold point and wakes the body.
  set_constraints(on ? constraints_ | bit
                     : static_cast<RigidbodyConstraints2D>(static_cast<uint8_t>(constraints_) &
                                                           ~static_cast<uint8_t>(bit)));
}

bool Rigidbody2D::freeze_rotation() const {
  return has_flag(constraints_, RigidbodyConstraints2D::freeze_rotation);
}

void Rigidbody2D::set_freeze_rotation(bool on) {
  constexpr auto bit = RigidbodyConstraints2D::freeze_rotation;
  // Same masking as for the x position; here the change also reaches Box2D's fixed-rotation flag
  // through set_constraints().
  set_constraints(on ? constraints_ | bit
                     : static_cast<RigidbodyConstraints2D>(static_cast<uint8_t>(constraints_) &
                                                           ~static_cast<uint8_t>(bit)));
}

void Rigidbody2D::set_bullet(bool on) {
  bullet_ = on;
  if (body_) body_->SetBullet(on);
}

void Rigidbody2D::set_simulated(bool on) {
  if (simulated_ == on) return;
  simulated_ = on;
  if (PhysicsWorld* w = PhysicsWorld::get(); w && registered_) w->body_live_changed(this);
}

// Does not sync, so a body that has not been made yet counts as not awake.
bool Rigidbody2D::is_awake() const { return body_ && body_->IsEnabled() && body_->IsAwake(); }

void Rigidbody2D::wake_up() {
  if (b2Body* b = live_body(); b && b->IsEnabled()) b->SetAwake(true);
}

void Rigidbody2D::sleep() {
  // Box2D clears velocities and pending forces when a body is put to sleep, so waking it does not
  // bring its motion back. Without a body the call has no effect.
  if (body_) body_->SetAwake(false);
}

}  // namespace eng
