#include "engine/ui_layout_group.h"

#include <algorithm>

#include "engine/object.h"
#include "engine/ui_canvas.h"
#include "engine/ui_content_size_fitter.h"
#include "engine/ui_layout_element.h"
#include "engine/ui_rect_transform.h"

namespace eng {

namespace {

float& at(Vec2& v, int i) { return i == 0 ? v.x : v.y; }
float at(const Vec2& v, int i) { return i == 0 ? v.x : v.y; }

float flexible_of(const GameObject* o, int axis) {
  const LayoutElement* e = o->get_component<LayoutElement>();
  if (!e || !e->enabled()) return 0;
  return std::max(0.0f, axis == 0 ? e->flexible_width : e->flexible_height);
}

// Puts a child's rect with its top-left corner `top_left` units right of and below the
// parent's top-left corner, sized `size`; the child's pivot is kept.
void place(RectTransform& rt, Vec2 top_left, Vec2 size) {
  rt.set_anchors({0, 1}, {0, 1});
  const Vec2 p = rt.pivot();
  rt.set_size_delta(size);
  rt.set_anchored_position({top_left.x + size.x * p.x, -top_left.y - size.y * (1 - p.y)});
}

void fit_pass(GameObject* o) {
  for (Transform* t : o->transform().children()) {
    GameObject* ch = t->game_object();
    if (ch && ch->active_in_hierarchy() && !ch->get_component<Canvas>()) fit_pass(ch);
  }
  if (ContentSizeFitter* f = o->get_component<ContentSizeFitter>(); f && f->enabled()) f->apply();
}

void group_pass(GameObject* o) {
  if (LayoutGroup* g = o->get_component<LayoutGroup>(); g && g->enabled()) g->apply();
  for (Transform* t : o->transform().children()) {
    GameObject* ch = t->game_object();
    if (ch && ch->active_in_hierarchy() && !ch->get_component<Canvas>()) group_pass(ch);
  }
}

}  // namespace

void LayoutGroup::layout_tree(GameObject* root) {
  if (!root || !root->active_in_hierarchy()) return;
  fit_pass(root);
  group_pass(root);
}

std::vector<GameObject*> LayoutGroup::laid_out_children() const {
  std::vector<GameObject*> out;
  const GameObject* self = game_object();
  if (!self) return out;
  for (Transform* t : self->transform().children()) {
    GameObject* ch = t->game_object();
    if (!ch || ch->destroyed() || !ch->active_self()) continue;
    if (!ch->get_component<RectTransform>()) continue;
    if (const LayoutElement* e = ch->get_component<LayoutElement>();
        e && e->enabled() && e->ignore_layout)
      continue;
    out.push_back(ch);
  }
  if (reverse_arrangement) std::reverse(out.begin(), out.end());
  return out;
}

Vec2 LayoutGroup::preferred_size() const {
  const int main = axis_, cross = 1 - axis_;
  const bool control[2] = {control_child_width, control_child_height};
  Vec2 total{};
  const auto kids = laid_out_children();
  for (GameObject* ch : kids) {
    const RectTransform* rt = ch->get_component<RectTransform>();
    const Vec2 pref = LayoutElement::preferred_size_of(ch);
    const Vec2 cur = rt->size();
    Vec2 s{control[0] ? pref.x : cur.x, control[1] ? pref.y : cur.y};
    at(total, main) += at(s, main);
    at(total, cross) = std::max(at(total, cross), at(s, cross));
  }
  if (!kids.empty()) at(total, main) += spacing * static_cast<float>(kids.size() - 1);
  return {total.x + padding.left + padding.right, total.y + padding.top + padding.bottom};
}

void LayoutGroup::apply() {
  GameObject* self = game_object();
  RectTransform* rt = self ? self->get_component<RectTransform>() : nullptr;
  if (!rt) return;
  const auto kids = laid_out_children();
  if (kids.empty()) return;
  const int main = axis_, cross = 1 - axis_;
  const Rect r = rt->rect();
  const Vec2 inner{r.w - padding.left - padding.right, r.h - padding.top - padding.bottom};
  const bool control[2] = {control_child_width, control_child_height};
  const bool expand[2] = {child_force_expand_width, child_force_expand_height};

  std::vector<Vec2> sizes;
  std::vector<float> slots;
  float used = spacing * static_cast<float>(kids.size() - 1);
  float weights = 0;
  for (GameObject* ch : kids) {
    const Vec2 pref = LayoutElement::preferred_size_of(ch);
    const Vec2 cur = ch->get_component<RectTransform>()->size();
    Vec2 s{control[0] ? pref.x : cur.x, control[1] ? pref.y : cur.y};
    if (control[cross] && expand[cross]) at(s, cross) = at(inner, cross);
    sizes.push_back(s);
    slots.push_back(at(s, main));
    used += at(s, main);
    const float flex = flexible_of(ch, main);
    weights += flex > 0 ? flex : (expand[main] ? 1.0f : 0.0f);
  }
  // Spare room goes to flexible children (or all, when force-expanding): their slots grow,
  // and so do the children whose size the group controls.
  float spare = at(inner, main) - used;
  if (spare > 0 && weights > 0) {
    for (size_t i = 0; i < kids.size(); ++i) {
      const float flex = flexible_of(kids[i], main);
      const float w = flex > 0 ? flex : (expand[main] ? 1.0f : 0.0f);
      const float extra = spare * w / weights;
      slots[i] += extra;
      if (control[main]) at(sizes[i], main) += extra;
    }
    spare = 0;
  }
  const float main_align = main == 0 ? align_x(child_alignment) : align_y_from_top(child_alignment);
  const float cross_align =
      cross == 0 ? align_x(child_alignment) : align_y_from_top(child_alignment);
  float cursor = std::max(0.0f, spare) * main_align;
  for (size_t i = 0; i < kids.size(); ++i) {
    const Vec2 s = sizes[i];
    Vec2 top_left{padding.left, padding.top};
    at(top_left, main) += cursor + (slots[i] - at(s, main)) * main_align;
    at(top_left, cross) += (at(inner, cross) - at(s, cross)) * cross_align;
    place(*kids[i]->get_component<RectTransform>(), top_left, s);
    cursor += slots[i] + spacing;
  }
}

}  // namespace eng
