/*
 * Each enable starts the flight afresh: it cancels the one held in flight_, parks the object, then
 * stores the id of the new tween. X and Y use a move tween in local coordinates, while Z drives
 * the transform through a value tween.
 */
#include "ui/move_from_script.h"

#include <engine/object.h>

#include <memory>

#include "ui/tween_pose.h"

void MoveFromScript::on_enable() {
  eng::GameObject* o = game_object();
  // Without this, a flight left from an earlier enable would keep writing the position alongside
  // the new one.
  eng::tween::cancel(flight_);
  eng::Vec3 p = tween_pose::local_position(*o);
  switch (moveAxis) {
    case moveFromAxis::X:
      // This case also sets z to 0; the other two change their own axis only.
      p = {kParked, p.y, 0};
      break;
    case moveFromAxis::Y:
      p.y = kParked;
      break;
    case moveFromAxis::Z:
      p.z = kParked;
      break;
  }
  tween_pose::set_local_position(*o, p);
  const auto common = [this](const char* key) {
    return eng::tween::args(key, moveTo, "time", moveTime, "delay", moveDelay, "islocal", true,
                            "easetype", eng::EaseType::easeInBack);
  };
  if (moveAxis == moveFromAxis::X) {
    flight_ = eng::tween::move_to(o, common("x"));
  } else if (moveAxis == moveFromAxis::Y) {
    flight_ = eng::tween::move_to(o, common("y"));
  } else {
    // Depth is not part of a UI element's anchored position: move the transform's z itself.
    std::weak_ptr<eng::GameObject> alive = o->weak_from_this();
    // The callback holds a weak pointer, so a tick that comes after the object is gone changes
    // nothing.
    flight_ = eng::tween::value(
        kParked, moveTo, moveTime,
        [alive](float z) {
          if (auto obj = alive.lock(); obj && !obj->destroyed()) {
            eng::Vec3 q = obj->transform().local_position();
            q.z = z;
            obj->transform().set_local_position(q);
          }
        },
        eng::tween::args("delay", moveDelay, "easetype", eng::EaseType::easeInBack), o);
  }
}
