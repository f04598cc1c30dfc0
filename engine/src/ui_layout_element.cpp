#include "engine/ui_layout_element.h"

#include "engine/object.h"
#include "engine/ui_layout_group.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_text.h"

namespace eng {

Vec2 LayoutElement::content_size_of(const GameObject* obj) {
  const RectTransform* rt = obj->get_component<RectTransform>();
  if (const LayoutGroup* g = obj->get_component<LayoutGroup>(); g && g->enabled())
    return g->preferred_size();
  if (const Text* t = obj->get_component<Text>(); t && t->enabled()) return t->preferred_size();
  return rt ? rt->size() : Vec2{};
}

Vec2 LayoutElement::preferred_size_of(const GameObject* obj) {
  if (!obj) return {};
  Vec2 s = content_size_of(obj);
  if (const LayoutElement* e = obj->get_component<LayoutElement>(); e && e->enabled()) {
    if (e->preferred_width >= 0) s.x = e->preferred_width;
    if (e->preferred_height >= 0) s.y = e->preferred_height;
  }
  return s;
}

}  // namespace eng
