/*
 * Arranges children in a row or column and runs layout over a whole tree. layout_tree() makes two
 * passes: size fitters from the leaves up, then layout groups from the root down, so groups see
 * fitted sizes and nested groups see the size their parent gave them. Each pass hands the parent's
 * size down through the calls, and nested canvases are left out. One code path serves both
 * directions by indexing x as axis 0 and y as axis 1.
 */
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

// Gives 0 without an enabled LayoutElement and treats negative weights as 0, so the sum of weights
// cannot be pulled down.
float flexible_of(const GameObject* o, int axis) {
  const RectTransform* rt = o->get_component<RectTransform>();
  const LayoutElement* e = rt ? rt->parts().element : nullptr;
  if (!e || !e->enabled()) return 0;
  return std::max(0.0f, axis == 0 ? e->flexible_width : e->flexible_height);
}

// Puts a child's rect with its top-left corner `top_left` units right of and below the
// parent's top-left corner, sized `size`; the child's pivot is kept.
void place(RectTransform& rt, Vec2 top_left, Vec2 size) {
  rt.set_anchors({0, 1}, {0, 1});
  const Vec2 p = rt.pivot();
  rt.set_size_delta(size);
  // Converts a top-left corner measured downwards into a pivot position measured upwards. A child
  // 40 high, 10 below the corner, with pivot y 0.5, goes to -10 - 20 = -30.
  rt.set_anchored_position({top_left.x + size.x * p.x, -top_left.y - size.y * (1 - p.y)});
}

// The size an object's children are laid out in: a canvas's rect, an element's own rect,
// or (no RectTransform) the rect around it.
Vec2 inner_size_of(const GameObject* o, const RectTransform* rt, Vec2 parent_size) {
  if (rt) {
    if (rt->parts().canvas) return rt->parts().canvas->size();
    return rt->size_for(parent_size);
  }
  if (const Canvas* c = o->get_component<Canvas>()) return c->size();
  return parent_size;
}

// Children a layout pass goes into: active, and not a canvas of their own.
template <class Fn>
void for_laid_out_children(GameObject* o, Fn&& fn) {
  for (Transform* t : o->transform().children()) {
    GameObject* ch = t->game_object();
    if (!ch || !ch->active_in_hierarchy()) continue;
    const RectTransform* rt = ch->get_component<RectTransform>();
    // The rect's cached parts are used where there is a rect; otherwise the component is looked
    // up.
    if (rt ? rt->parts().canvas != nullptr : ch->get_component<Canvas>() != nullptr) continue;
    fn(ch, rt);
  }
}

// Size fitters, leaves first (a fitted parent needs its children's sizes).
void fit_pass(GameObject* o, const RectTransform* rt, Vec2 parent_size) {
  // Taken before this object's own fitter runs, so children that stretch with it are measured
  // against its size before fitting.
  const Vec2 own = inner_size_of(o, rt, parent_size);
  for_laid_out_children(o,
                        [&](GameObject* ch, const RectTransform* crt) { fit_pass(ch, crt, own); });
  ContentSizeFitter* f = rt ? rt->parts().fitter : o->get_component<ContentSizeFitter>();
  if (f && f->enabled()) f->apply_for(parent_size);
}

// Layout groups, top first (a group sizes its children before they place theirs).
void group_pass(GameObject* o, const RectTransform* rt, Vec2 parent_size) {
  // Read after the parent's group has placed this object, so it already includes any size that
  // group assigned.
  const Vec2 own = inner_size_of(o, rt, parent_size);
  LayoutGroup* g = rt ? rt->parts().layout : o->get_component<LayoutGroup>();
  if (g && g->enabled()) g->apply_for(own);
  for_laid_out_children(
      o, [&](GameObject* ch, const RectTransform* crt) { group_pass(ch, crt, own); });
}

}  // namespace

// Does nothing while no layout component is counted as live, which spares the tree walk for
// canvases without layout.
void LayoutGroup::layout_tree(GameObject* root) {
  if (live_count() <= 0 || !root || !root->active_in_hierarchy()) return;
  // The size of the rect the root sits in (unused for a canvas, which has its own).
  Vec2 parent{};
  if (const RectTransform* rt = root->get_component<RectTransform>()) {
    if (!root->get_component<Canvas>()) parent = rt->parent_size();
  } else {
    // Without a RectTransform on the root, the nearest ancestor that is a canvas or has a rect
    // supplies the surrounding size. If there is none, it stays zero.
    for (const GameObject* o = root->parent(); o; o = o->parent()) {
      if (const Canvas* c = o->get_component<Canvas>()) {
        parent = c->size();
        break;
      }
      if (const RectTransform* prt = o->get_component<RectTransform>()) {
        parent = prt->size();
        break;
      }
    }
  }
  const RectTransform* root_rt = root->get_component<RectTransform>();
  // Groups read their children's sizes, so fitting has to come first.
  fit_pass(root, root_rt, parent);
  group_pass(root, root_rt, parent);
}

Vec2 LayoutGroup::own_size() const {
  const GameObject* self = game_object();
  const RectTransform* rt = self ? self->get_component<RectTransform>() : nullptr;
  return rt ? rt->size() : Vec2{};
}

void LayoutGroup::apply() { apply_for(own_size()); }

Vec2 LayoutGroup::preferred_size() const { return preferred_size_for(own_size()); }

// The children a group arranges, in order. Only a child's own active flag is tested, so sizes can
// also be measured under an inactive parent. Each entry has a RectTransform, which callers
// dereference without a check.
std::vector<GameObject*> LayoutGroup::laid_out_children() const {
  std::vector<GameObject*> out;
  const GameObject* self = game_object();
  if (!self) return out;
  for (Transform* t : self->transform().children()) {
    GameObject* ch = t->game_object();
    if (!ch || ch->destroyed() || !ch->active_self()) continue;
    const RectTransform* rt = ch->get_component<RectTransform>();
    if (!rt) continue;
    if (const LayoutElement* e = rt->parts().element; e && e->enabled() && e->ignore_layout)
      continue;
    out.push_back(ch);
  }
  if (reverse_arrangement) std::reverse(out.begin(), out.end());
  return out;
}

// Adds sizes along the main axis and takes the largest across it. Children 50 and 70 wide in a row
// with spacing 10 and padding 5 on each side ask for 50 + 70 + 10 + 10 = 140.
Vec2 LayoutGroup::preferred_size_for(Vec2 own) const {
  const int main = axis_, cross = 1 - axis_;
  const bool control[2] = {control_child_width, control_child_height};
  Vec2 total{};
  const auto kids = laid_out_children();
  for (GameObject* ch : kids) {
    const Vec2 pref = LayoutElement::preferred_size_of(ch, own);
    const Vec2 cur = ch->get_component<RectTransform>()->size_for(own);
    // On an axis the group does not control, the child's current size counts, matching what
    // apply_for() will place.
    Vec2 s{control[0] ? pref.x : cur.x, control[1] ? pref.y : cur.y};
    at(total, main) += at(s, main);
    at(total, cross) = std::max(at(total, cross), at(s, cross));
  }
  if (!kids.empty()) at(total, main) += spacing * static_cast<float>(kids.size() - 1);
  return {total.x + padding.left + padding.right, total.y + padding.top + padding.bottom};
}

// Each child gets a slot along the main axis, which may be larger than the child. Sizes and slots
// are worked out first because sharing the spare room needs the total of all of them.
void LayoutGroup::apply_for(Vec2 own) {
  const auto kids = laid_out_children();
  if (kids.empty()) return;
  const int main = axis_, cross = 1 - axis_;
  const Vec2 inner{own.x - padding.left - padding.right, own.y - padding.top - padding.bottom};
  const bool control[2] = {control_child_width, control_child_height};
  const bool expand[2] = {child_force_expand_width, child_force_expand_height};

  std::vector<Vec2> sizes;
  std::vector<float> slots;
  float used = spacing * static_cast<float>(kids.size() - 1);
  float weights = 0;
  for (GameObject* ch : kids) {
    const Vec2 pref = LayoutElement::preferred_size_of(ch, own);
    const Vec2 cur = ch->get_component<RectTransform>()->size_for(own);
    Vec2 s{control[0] ? pref.x : cur.x, control[1] ? pref.y : cur.y};
    // Filling the cross axis needs both flags: without control the child keeps its size and is
    // only aligned.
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
      // Must follow the same rule as the sum above, or the shares would not add up to the spare
      // room. With 300 inside, children of 80 and 100 and spacing 20, 100 is spare; weights 1 and
      // 3 give slots of 105 and 175.
      const float w = flex > 0 ? flex : (expand[main] ? 1.0f : 0.0f);
      const float extra = spare * w / weights;
      slots[i] += extra;
      if (control[main]) at(sizes[i], main) += extra;
    }
    // The slots now fill the space, so the row must not be shifted as well.
    spare = 0;
  }
  const float main_align = main == 0 ? align_x(child_alignment) : align_y_from_top(child_alignment);
  const float cross_align =
      cross == 0 ? align_x(child_alignment) : align_y_from_top(child_alignment);
  // When children overflow, spare is negative and the row starts at the padding whatever the
  // alignment, running out at the far end.
  float cursor = std::max(0.0f, spare) * main_align;
  for (size_t i = 0; i < kids.size(); ++i) {
    const Vec2 s = sizes[i];
    Vec2 top_left{padding.left, padding.top};
    // A child that did not grow with its slot is aligned inside it.
    at(top_left, main) += cursor + (slots[i] - at(s, main)) * main_align;
    // A child larger than the space across gives a negative remainder, so it overhangs according
    // to the alignment.
    at(top_left, cross) += (at(inner, cross) - at(s, cross)) * cross_align;
    place(*kids[i]->get_component<RectTransform>(), top_left, s);
    cursor += slots[i] + spacing;
  }
}

}  // namespace eng
