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

/// Gives a UI element a rest scale `s` (press feedback that scales to absolute sizes, such as
/// IngameButtonEffect's 0.8 or ButtonAnimation's 1.7). Build the element at its look size
/// divided by `s` (so its icon and text scale with it); it then looks as big, and sits where,
/// an element of the look size at the same anchor would, and it scales about its centre.
/// Objects without a RectTransform just take the scale.
void set_rest_scale(eng::GameObject& obj, float s);

}  // namespace tween_pose
