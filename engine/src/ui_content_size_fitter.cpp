#include "engine/ui_content_size_fitter.h"

#include "engine/object.h"
#include "engine/ui_layout_element.h"
#include "engine/ui_rect_transform.h"

namespace eng {

void ContentSizeFitter::apply() {
  GameObject* o = game_object();
  RectTransform* rt = o ? o->get_component<RectTransform>() : nullptr;
  if (!rt) return;
  const Vec2 pref = LayoutElement::content_size_of(o);
  Vec2 s = rt->size();
  if (horizontal_fit == FitMode::preferred) s.x = pref.x;
  if (vertical_fit == FitMode::preferred) s.y = pref.y;
  rt->set_size(s);
}

}  // namespace eng
