#pragma once
// Which touches hold a touch button on a 3D overlay: a touch that begins on the button's box
// collider (hit by a ray from the overlay camera above it) holds it until that touch is released
// or vanishes. Shared by the buttons that read touches themselves.
#include <engine/component.h>

#include <vector>

namespace eng {
class BoxCollider3D;
class Camera;
}  // namespace eng

namespace ui_touch {

class ColliderTouchHold {
 public:
  /// Reads this frame's touches against `owner`'s collider and camera (found on first use);
  /// returns +1 when the first touch went down, -1 when the last one let go, else 0.
  int update(eng::GameObject* owner);
  bool held() const { return !holders_.empty(); }
  void clear() { holders_.clear(); }

 private:
  std::vector<int> holders_;  // touch ids that went down on the collider
  eng::BoxCollider3D* collider_ = nullptr;
  eng::Camera* camera_ = nullptr;
};

}  // namespace ui_touch
