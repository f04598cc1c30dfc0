#pragma once
// Small value types of the 2D physics layer, in the game's units: world units, degrees,
// degrees per second, seconds; world up is +y.
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/math.h"

namespace eng {

class Collider2D;
class Rigidbody2D;
class GameObject;

/// How a body moves: by forces and contacts, by its velocity alone, or not at all.
enum class BodyType2D { dynamic, kinematic, static_body };

/// How add_force / add_torque apply their argument: as a force over this physics step
/// (N, N·m) or as an instant change of momentum (N·s, N·m·s).
enum class ForceMode2D { force, impulse };

/// Locks on a body's motion. Combine with |.
enum class RigidbodyConstraints2D : uint8_t {
  none = 0,
  freeze_position_x = 1,  ///< x stays where it was when the lock was set (or last teleported)
  freeze_position_y = 2,  ///< the same for y
  freeze_rotation = 4,    ///< the body does not turn
  freeze_position = 3,
  freeze_all = 7,
};
constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
  return static_cast<RigidbodyConstraints2D>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
constexpr RigidbodyConstraints2D operator&(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
  return static_cast<RigidbodyConstraints2D>(static_cast<uint8_t>(a) & static_cast<uint8_t>(b));
}
constexpr bool has_flag(RigidbodyConstraints2D set, RigidbodyConstraints2D flag) {
  return (static_cast<uint8_t>(set) & static_cast<uint8_t>(flag)) != 0;
}

/// Which colliders touch. Two colliders touch when each one's category is in the other's
/// mask, unless they share a group: a shared positive group always touches, a shared
/// negative group never does (every part of every bike uses the same negative group, so
/// bikes pass through each other yet land on the track and hit its objects).
struct CollisionFilter2D {
  uint16_t category = 0x0001;  ///< the bit(s) this collider is
  uint16_t mask = 0xFFFF;      ///< the categories it touches
  int16_t group = 0;           ///< 0: no group
  constexpr bool operator==(const CollisionFilter2D&) const = default;
};

/// The spring of a wheel joint, read and written as one value.
struct JointSuspension2D {
  float angle = 90;            ///< direction the wheel travels, degrees in world space when the
                               ///< joint is made (90: straight up and down for a level body)
  float frequency = 2;         ///< spring frequency, Hz (0: no spring, the wheel slides freely)
  float damping_ratio = 0.7f;  ///< 0: no damping, 1: critical damping
  constexpr bool operator==(const JointSuspension2D&) const = default;
};

/// A wheel joint's motor, turning the connected body relative to its own body.
struct JointMotor2D {
  float motor_speed = 0;           ///< target speed, degrees per second (counter-clockwise > 0)
  float max_motor_torque = 10000;  ///< the most torque it may use, N·m
  constexpr bool operator==(const JointMotor2D&) const = default;
};

/// One point of a contact between two colliders.
struct ContactPoint2D {
  Vec2 point;            ///< world position
  Vec2 normal;           ///< unit, from the other collider toward this one
  float separation = 0;  ///< negative when overlapping, world units
};

/// What a collision callback is told, from the point of view of the receiving side.
struct Collision2D {
  Collider2D* collider = nullptr;        ///< the other collider
  Collider2D* own_collider = nullptr;    ///< the receiving side's collider
  GameObject* game_object = nullptr;     ///< the other collider's object
  Rigidbody2D* rigidbody = nullptr;      ///< the other collider's body (nullptr: static)
  std::vector<ContactPoint2D> contacts;  ///< empty on exit
  Vec2 normal;             ///< first contact's normal, from the other collider toward ours
  Vec2 relative_velocity;  ///< our velocity minus theirs (at the first contact point), units/s
};

/// The first thing a ray met. A miss has collider == nullptr and converts to false.
struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Rigidbody2D* rigidbody = nullptr;  ///< the hit collider's body, nullptr for static ones
  Vec2 point;                        ///< world position of the hit
  Vec2 normal;                       ///< surface normal at the hit, unit
  float distance = 0;                ///< from the origin, world units
  float fraction = 0;                ///< distance / the ray's length
  explicit operator bool() const { return collider != nullptr; }
};

/// Every layer (ray and overlap masks test 1 << object layer).
inline constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
/// "No limit" for ray lengths.
inline constexpr float kInfiniteDistance = std::numeric_limits<float>::infinity();

}  // namespace eng
