#pragma once
// Where a tween puts an element: a UI element (one with a RectTransform) by its anchored
// position in canvas units, any other object by its local position. The tweened behaviours
// remember and put back their elements' rest poses through these, so they agree with what a
// "move" tween drives.
#include <engine/math.h>

namespace eng {
class GameObject;
}

namespace tween_pose {

/// The element's position as a move tween with "islocal" reads it (z is 0 for UI elements).
eng::Vec3 local_position(const eng::GameObject& obj);
/// Puts the element there (a UI element takes x and y as its anchored position).
void set_local_position(eng::GameObject& obj, eng::Vec3 p);

}  // namespace tween_pose
