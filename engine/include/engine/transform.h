#pragma once
// Transform: position, rotation (Euler degrees) and scale, local to the parent. The side view
// turns things about z; world rotation composes the parent's z turn into positions, and adds
// the x and y angles for drawing.
#include <cstdint>
#include <vector>

#include "engine/math.h"

namespace eng {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject* owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject* game_object() const { return owner_; }
  Transform* parent() const { return parent_; }
  const std::vector<Transform*>& children() const { return children_; }
  /// Re-parents (nullptr: to the scene root). keep_world keeps the world position.
  void set_parent(Transform* parent, bool keep_world = true);

  Vec3 local_position() const { return local_position_; }
  void set_local_position(Vec3 p);
  Vec3 local_euler() const { return local_euler_; }
  void set_local_euler(Vec3 e);
  Vec3 local_scale() const { return local_scale_; }
  void set_local_scale(Vec3 s);

  /// World position in world units.
  Vec3 position() const;
  void set_position(Vec3 p);
  /// World Euler angles in degrees (parents' angles added).
  Vec3 euler() const;
  void set_euler(Vec3 e);
  /// World turn about z, degrees.
  float rotation_z() const { return euler().z; }
  void set_rotation_z(float deg) {
    Vec3 e = euler();
    e.z = deg;
    set_euler(e);
  }
  /// World scale (the parents' scales multiplied in).
  Vec3 lossy_scale() const;

  /// Local point to world.
  Vec3 transform_point(Vec3 local) const;
  /// World point to local.
  Vec3 inverse_transform_point(Vec3 world) const;
  /// The local +x and +y axes in world space (unit length), from the z turn.
  Vec2 right() const;
  Vec2 up() const;

  /// Bumped on every write to this transform or an ancestor (physics uses it to notice
  /// moves made by game code).
  uint64_t version() const;
  /// Counts every write to any transform in the process: a reader that saw the same count
  /// knows no transform moved since.
  static uint64_t write_count() { return write_count_; }
  /// Marks this transform and its ancestors as carrying physics (a body or a collider on it or
  /// below it); a parent it is moved under later is marked too. The mark stays.
  void watch_for_physics();
  /// Counts the writes to marked transforms: a reader that saw the same count knows nothing
  /// the physics world is built from moved since (physics skips its per-query scan then),
  /// however much else moved.
  static uint64_t physics_write_count() { return physics_write_count_; }

 private:
  void touch() {
    ++version_;
    ++write_count_;
    if (physics_) ++physics_write_count_;
  }
  static inline uint64_t write_count_ = 0;
  static inline uint64_t physics_write_count_ = 0;
  bool physics_ = false;
  GameObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 local_position_{};
  Vec3 local_euler_{};
  Vec3 local_scale_{1, 1, 1};
  uint64_t version_ = 0;
};

}  // namespace eng
