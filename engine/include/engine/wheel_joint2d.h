#pragma once
// WheelJoint2D: holds a wheel body to this object's body on a sprung suspension. The wheel
// turns freely about the anchor and slides along the suspension direction against the spring.
// It sits on the chassis object (which needs a Rigidbody2D); the connected body is the wheel.
// The joint is made when enabled and both bodies exist, and goes with either of them.
#include <memory>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/physics_types.h"

class b2Joint;

namespace eng {

class Rigidbody2D;
class PhysicsWorld;

class WheelJoint2D : public Component {
 public:
  WheelJoint2D() = default;
  ~WheelJoint2D() override;

  /// The wheel's body.
  Rigidbody2D* connected_body() const;
  void set_connected_body(Rigidbody2D* body);
  /// Joint point in this body's local frame, world units (default 0, 0).
  Vec2 anchor() const { return anchor_; }
  void set_anchor(Vec2 a);
  /// Joint point in the wheel's local frame. While auto-configured (default) it is worked out
  /// from the anchor when the joint is first made (and again after the anchor or the
  /// connected body change), and reads back that value afterwards.
  Vec2 connected_anchor() const { return connected_anchor_; }
  void set_connected_anchor(Vec2 a);
  bool auto_configure_connected_anchor() const { return auto_anchor_; }
  void set_auto_configure_connected_anchor(bool on);

  /// The spring as one value: direction (degrees), frequency (Hz) and damping ratio.
  JointSuspension2D suspension() const { return suspension_; }
  /// Writes the spring; a new direction remakes the joint, the rest applies in place.
  void set_suspension(JointSuspension2D s);

  /// Drive the wheel with the motor (off by default).
  bool use_motor() const { return use_motor_; }
  void set_use_motor(bool on);
  JointMotor2D motor() const { return motor_; }
  void set_motor(JointMotor2D m);

  /// Whether the two bodies may still collide with each other (default false).
  bool enable_collision() const { return enable_collision_; }
  void set_enable_collision(bool on);

  /// How far the wheel sits along the suspension from its rest point, world units.
  float joint_translation() const;
  /// The wheel's spin relative to this body, degrees per second.
  float joint_speed() const;
  /// The Box2D joint, or nullptr when not made. For tests and engine tools only.
  b2Joint* b2_joint() const { return joint_; }

 protected:
  void on_enable() override;
  void on_disable() override;

 private:
  friend class PhysicsWorld;
  void remake();

  std::weak_ptr<Rigidbody2D> connected_;
  Vec2 anchor_;
  Vec2 connected_anchor_;
  bool auto_anchor_ = true;
  bool anchor_worked_out_ = false;  // the auto anchor holds for the current anchor and body
  JointSuspension2D suspension_;
  bool use_motor_ = false;
  JointMotor2D motor_;
  bool enable_collision_ = false;

  // Kept by the physics world.
  b2Joint* joint_ = nullptr;
  bool registered_ = false;
  bool waiting_logged_ = false;
  float mass_a_ = -1, mass_b_ = -1;  // masses the spring was worked out for
};

}  // namespace eng
