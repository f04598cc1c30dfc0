#pragma once
// CollisionTester2D: wheel-contact flags. On the object named "coll_front_wheel" a lasting
// collision raises `front_collided` and sets that object's body to a rotation lock only (in
// scenes whose name contains "Game_") or to no lock; on "coll_rear_wheel" it raises
// `rear_collided`. `front_collided` is lowered every frame; `rear_collided` stays raised.
#include <engine/component.h>

#include <string_view>

class CollisionTester2D : public eng::Component {
 public:
  static constexpr std::string_view kFrontWheel = "coll_front_wheel";
  static constexpr std::string_view kRearWheel = "coll_rear_wheel";
  /// Scenes whose name holds this lock the front wheel's rotation on contact.
  static constexpr std::string_view kLockingScenes = "Game_";

  static inline bool front_collided = false;
  static inline bool rear_collided = false;

  void on_collision_stay(const eng::Collision2D& c) override;
  /// Lowers `front_collided`.
  void on_update() override;
};
