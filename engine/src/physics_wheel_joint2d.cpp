// WheelJoint2D and the Box2D wheel joints behind it. Box2D's joint takes a spring stiffness
// and damping; the suspension's frequency and damping ratio are turned into those from the
// two bodies' masses, again whenever a mass changes.
#include "engine/wheel_joint2d.h"

#include <cmath>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/rigidbody2d.h"
#include "physics_internal.h"

namespace eng {

using physics_detail::from_b2;
using physics_detail::to_b2;

namespace {

// Box2D derives both values from the reduced mass of the two bodies. Masses 1 and 3 give 1 * 3 /
// (1 + 3) = 0.75; at 2 Hz the stiffness is 0.75 * (2 * pi * 2)^2, about 118. The result goes stale
// when a mass changes, which refresh_joints watches for.
void set_spring(b2WheelJoint& j, const JointSuspension2D& s) {
  float stiffness = 0, damping = 0;
  b2LinearStiffness(stiffness, damping, s.frequency, s.damping_ratio, j.GetBodyA(), j.GetBodyB());
  j.SetStiffness(stiffness);
  j.SetDamping(damping);
}

}  // namespace

// The world keeps raw pointers to its joints, so a joint still registered must take itself off the
// list before it dies.
WheelJoint2D::~WheelJoint2D() {
  if (registered_)
    if (PhysicsWorld* w = PhysicsWorld::get()) w->remove_joint(this);
}

void WheelJoint2D::on_enable() {
  if (PhysicsWorld* w = PhysicsWorld::get()) w->add_joint(this);
}

void WheelJoint2D::on_disable() {
  if (PhysicsWorld* w = PhysicsWorld::get()) w->remove_joint(this);
}

// For settings that Box2D takes only when a joint is created. The old joint is destroyed at once
// and the new one appears in the next sync that reaches refresh_joints; until then joint_ is null.
void WheelJoint2D::remake() {
  if (PhysicsWorld* w = PhysicsWorld::get()) w->joint_changed(this);
}

// The shared pointer is released on return, so the result does not keep the body alive and should
// not be stored.
Rigidbody2D* WheelJoint2D::connected_body() const {
  auto rb = connected_.lock();
  return rb && !rb->destroyed() ? rb.get() : nullptr;
}

void WheelJoint2D::set_connected_body(Rigidbody2D* body) {
  connected_ = body ? std::static_pointer_cast<Rigidbody2D>(body->shared_from_this())
                    : std::shared_ptr<Rigidbody2D>();
  // The worked-out anchor belonged to the previous body; clearing this makes create_joint work it
  // out again if auto_anchor_ is on.
  anchor_worked_out_ = false;
  remake();
}

void WheelJoint2D::set_anchor(Vec2 a) {
  anchor_ = a;
  anchor_worked_out_ = false;
  remake();
}

void WheelJoint2D::set_connected_anchor(Vec2 a) {
  connected_anchor_ = a;
  // An anchor given by hand ends the automatic one; otherwise create_joint could overwrite it.
  auto_anchor_ = false;
  remake();
}

void WheelJoint2D::set_auto_configure_connected_anchor(bool on) {
  if (auto_anchor_ == on) return;
  auto_anchor_ = on;
  anchor_worked_out_ = false;
  remake();
}

void WheelJoint2D::set_suspension(JointSuspension2D s) {
  // One bad value rejects the whole struct, so suspension_ never holds a mix of old and new
  // settings.
  if (!std::isfinite(s.angle) || !std::isfinite(s.frequency) || !std::isfinite(s.damping_ratio) ||
      s.frequency < 0 || s.damping_ratio < 0) {
    debug_log("WheelJoint2D suspension needs a frequency and damping ratio of 0 or more; kept");
    return;
  }
  // The axis is fixed in the joint definition, so a new angle needs a new joint. Frequency and
  // damping can be changed on the live one, which keeps its state.
  const bool turned = s.angle != suspension_.angle;
  suspension_ = s;
  if (turned) {
    remake();
    return;
  }
  // With no joint yet, the stored values are enough: create_joint reads them.
  if (auto* j = static_cast<b2WheelJoint*>(joint_)) set_spring(*j, suspension_);
}

void WheelJoint2D::set_use_motor(bool on) {
  use_motor_ = on;
  if (auto* j = static_cast<b2WheelJoint*>(joint_)) j->EnableMotor(on);
}

void WheelJoint2D::set_motor(JointMotor2D m) {
  motor_ = m;
  // Speeds are degrees per second here and radians per second in Box2D: 360 becomes about 6.28.
  if (auto* j = static_cast<b2WheelJoint*>(joint_)) {
    j->SetMotorSpeed(m.motor_speed * kDeg2Rad);
    j->SetMaxMotorTorque(m.max_motor_torque);
  }
}

void WheelJoint2D::set_enable_collision(bool on) {
  if (enable_collision_ == on) return;
  enable_collision_ = on;
  remake();
}

float WheelJoint2D::joint_translation() const {
  auto* j = static_cast<b2WheelJoint*>(joint_);
  return j ? j->GetJointTranslation() : 0.0f;
}

// The wheel's spin relative to the chassis, in degrees per second, or 0 while no joint exists.
float WheelJoint2D::joint_speed() const {
  auto* j = static_cast<b2WheelJoint*>(joint_);
  return j ? j->GetJointAngularSpeed() * kRad2Deg : 0.0f;
}

// --- the world's side -------------------------------------------------------------------------

void PhysicsWorld::Impl::destroy_joint(WheelJoint2D* j) {
  if (j->joint_) world.DestroyJoint(j->joint_);
  j->joint_ = nullptr;
  // No body has a mass of -1, so these mark the masses as unknown.
  j->mass_a_ = j->mass_b_ = -1;
}

void PhysicsWorld::Impl::refresh_joints() {
  for (WheelJoint2D* j : joints) {
    if (auto* wj = static_cast<b2WheelJoint*>(j->joint_)) {
      const float ma = wj->GetBodyA()->GetMass(), mb = wj->GetBodyB()->GetMass();
      // Exact comparison is intended: the stored values are copies of what GetMass returned, so
      // they differ only after a real change.
      if (ma != j->mass_a_ || mb != j->mass_b_) {
        set_spring(*wj, j->suspension_);
        j->mass_a_ = ma;
        j->mass_b_ = mb;
      }
      continue;
    }
    // Only a body on the joint's own object counts; parents are not searched.
    auto own_it = body_of.find(j->game_object());
    Rigidbody2D* a = own_it == body_of.end() ? nullptr : own_it->second;
    Rigidbody2D* b = j->connected_body();
    if (!a || !b || a == b || !b->registered_) {
      if (!j->waiting_logged_)
        debug_log("WheelJoint2D on \"" + j->game_object()->name +
                  "\" waits for a Rigidbody2D on its object and a different connected body");
      // Logged once per wait, not at every sync; create_joint clears the flag, so a later wait is
      // logged again.
      j->waiting_logged_ = true;
      continue;
    }
    create_joint(j, a, b);
  }
}

void PhysicsWorld::Impl::create_joint(WheelJoint2D* j, Rigidbody2D* a, Rigidbody2D* b) {
  PhysicsWorld::get()->ensure_body(a);
  PhysicsWorld::get()->ensure_body(b);
  if (a->mass_dirty_) apply_mass(a);  // the spring is worked out from the masses
  if (b->mass_dirty_) apply_mass(b);
  b2Body* ba = a->body_;
  b2Body* bb = b->body_;
  if (!ba || !bb) return;
  // Picks the point on the wheel that lies on the chassis anchor right now. With unrotated bodies,
  // the chassis at (0, 0), anchor (1, -0.5) and the wheel at (1, -1), it is (0, 0.5). The flag
  // keeps this result when the joint is rebuilt for another reason, since by then the suspension
  // may have moved the wheel.
  if (j->auto_anchor_ && !j->anchor_worked_out_) {
    j->connected_anchor_ = from_b2(bb->GetLocalPoint(ba->GetWorldPoint(to_b2(j->anchor_))));
    j->anchor_worked_out_ = true;
  }
  // The direction is given in world space now and kept in the chassis's frame.
  const float local_deg = j->suspension_.angle - ba->GetAngle() * kRad2Deg;
  b2WheelJointDef def;
  def.bodyA = ba;
  def.bodyB = bb;
  def.localAnchorA = to_b2(j->anchor_);
  def.localAnchorB = to_b2(j->connected_anchor_);
  // A suspension angle of 90 on a chassis turned by 30 gives a local angle of 60 and the axis
  // (0.5, 0.87).
  def.localAxisA.Set(std::cos(local_deg * kDeg2Rad), std::sin(local_deg * kDeg2Rad));
  def.enableMotor = j->use_motor_;
  def.motorSpeed = j->motor_.motor_speed * kDeg2Rad;
  def.maxMotorTorque = j->motor_.max_motor_torque;
  def.collideConnected = j->enable_collision_;
  def.userData.pointer = reinterpret_cast<uintptr_t>(j);
  b2LinearStiffness(def.stiffness, def.damping, j->suspension_.frequency,
                    j->suspension_.damping_ratio, ba, bb);
  j->joint_ = world.CreateJoint(&def);
  // Recorded so that refresh_joints does not work out the same spring again at the next sync.
  j->mass_a_ = ba->GetMass();
  j->mass_b_ = bb->GetMass();
  j->waiting_logged_ = false;
}

}  // namespace eng
