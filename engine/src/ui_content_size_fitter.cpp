/*
 * Resizes an object to its content along the axes set to preferred and keeps the current size on
 * the others. Enabled fitters are counted through LayoutGroup, whose layout_tree() does nothing
 * while that count is zero and otherwise calls apply_for() on children before parents.
 */
#include "engine/ui_content_size_fitter.h"

#include "engine/object.h"
#include "engine/ui_layout_group.h"
#include "engine/ui_layout_element.h"
#include "engine/ui_rect_transform.h"

namespace eng {

void ContentSizeFitter::on_enable() { LayoutGroup::count_live(1); }
void ContentSizeFitter::on_disable() { LayoutGroup::count_live(-1); }

void ContentSizeFitter::apply() {
  GameObject* o = game_object();
  RectTransform* rt = o ? o->get_component<RectTransform>() : nullptr;
  if (rt) apply_for(rt->parent_size());
}

void ContentSizeFitter::apply_for(Vec2 parent_size) {
  GameObject* o = game_object();
  RectTransform* rt = o ? o->get_component<RectTransform>() : nullptr;
  if (!rt) return;
  // Measures the content alone, so preferred sizes set on this object's own LayoutElement do not
  // affect the fit.
  const Vec2 pref = LayoutElement::content_size_of(o, parent_size);
  Vec2 s = rt->size_for(parent_size);
  if (horizontal_fit == FitMode::preferred) s.x = pref.x;
  if (vertical_fit == FitMode::preferred) s.y = pref.y;
  rt->set_size_for(s, parent_size);
}

}  // namespace eng
