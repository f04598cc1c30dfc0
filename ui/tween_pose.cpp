#include "ui/tween_pose.h"

#include <engine/object.h>
#include <engine/ui_rect_transform.h>

namespace tween_pose {

eng::Vec3 local_position(const eng::GameObject& obj) {
  if (const auto* rect = obj.get_component<eng::RectTransform>())
    return eng::Vec3{rect->anchored_position(), 0};
  return obj.transform().local_position();
}

void set_local_position(eng::GameObject& obj, eng::Vec3 p) {
  if (auto* rect = obj.get_component<eng::RectTransform>())
    rect->set_anchored_position(p.xy());
  else
    obj.transform().set_local_position(p);
}

}  // namespace tween_pose
