/*
 * Answers how large an object wants to be, for the fitters and layout groups. The content gives a
 * first answer, then an enabled LayoutElement may replace either axis.
 */
#include "engine/ui_layout_element.h"

#include "engine/object.h"
#include "engine/ui_layout_group.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_text.h"

namespace eng {

// An enabled layout group takes precedence over text on the same object; with neither, the current
// size stands. The parent size is needed because anchors can stretch the rect.
Vec2 LayoutElement::content_size_of(const GameObject* obj, Vec2 parent_size) {
  const RectTransform* rt = obj->get_component<RectTransform>();
  if (!rt) return {};
  const Vec2 own = rt->size_for(parent_size);
  const UiParts& parts = rt->parts();
  if (parts.layout && parts.layout->enabled()) return parts.layout->preferred_size_for(own);
  if (parts.text && parts.text->enabled()) return parts.text->preferred_size();
  return own;
}

Vec2 LayoutElement::preferred_size_of(const GameObject* obj) {
  if (!obj) return {};
  const RectTransform* rt = obj->get_component<RectTransform>();
  return preferred_size_of(obj, rt ? rt->parent_size() : Vec2{});
}

Vec2 LayoutElement::preferred_size_of(const GameObject* obj, Vec2 parent_size) {
  if (!obj) return {};
  Vec2 s = content_size_of(obj, parent_size);
  const RectTransform* rt = obj->get_component<RectTransform>();
  if (const LayoutElement* e = rt ? rt->parts().element : nullptr; e && e->enabled()) {
    // A negative value means not set, so 0 is a real override that collapses the axis.
    if (e->preferred_width >= 0) s.x = e->preferred_width;
    if (e->preferred_height >= 0) s.y = e->preferred_height;
  }
  return s;
}

}  // namespace eng
