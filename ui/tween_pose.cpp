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

void set_rest_scale(eng::GameObject& obj, float s) {
  if (s <= 0) return;
  if (auto* rect = obj.get_component<eng::RectTransform>()) {
    const eng::Vec2 pivot = rect->pivot(), built = rect->size();
    rect->set_pivot_keep_rect({0.5f, 0.5f});
    // The centre of the look-size rect lies (s - 1) times the built half-size further from
    // the pivot than the built rect's centre.
    const eng::Vec2 shift{(0.5f - pivot.x) * built.x * (s - 1),
                          (0.5f - pivot.y) * built.y * (s - 1)};
    rect->set_anchored_position(rect->anchored_position() + shift);
  }
  obj.transform().set_local_scale({s, s, 1});
}

}  // namespace tween_pose
