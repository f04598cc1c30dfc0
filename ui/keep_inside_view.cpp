/*
 * Collects the texts and pictures below the content once at the start, then sets each one's group
 * alpha every frame from how far its screen rect sticks out of the view's. Elements added later,
 * or images given a sprite later, are not in the list.
 */
#include "ui/keep_inside_view.h"

#include <engine/ui_builders.h>
#include <engine/ui_canvas_group.h>
#include <engine/ui_image.h>
#include <engine/ui_rect_transform.h>
#include <engine/ui_text.h>

#include <algorithm>

namespace {

bool painted(eng::GameObject* o) {
  if (o->get_component<eng::Text>()) return true;
  const eng::Image* img = o->get_component<eng::Image>();
  // An image without a sprite is left out, so plain shapes are not faded here.
  return img && static_cast<bool>(img->sprite);
}

void collect(eng::GameObject* o, std::vector<eng::CanvasGroup*>& out) {
  for (eng::GameObject* child : o->children()) {
    if (painted(child)) {
      auto* group = child->get_component<eng::CanvasGroup>();
      out.push_back(group ? group : &child->add_component<eng::CanvasGroup>());
    }
    collect(child, out);
  }
}

}  // namespace

void KeepInsideView::on_start() {
  faded_.clear();
  if (content) collect(content, faded_);
}

void KeepInsideView::on_late_update() {
  const eng::RectTransform* view = eng::ui::rect_of(game_object());
  if (!view) return;
  const eng::Rect v = view->screen_rect();
  for (eng::CanvasGroup* g : faded_) {
    eng::GameObject* o = g->game_object();
    if (!o || !o->active_in_hierarchy()) continue;
    const eng::RectTransform* rt = eng::ui::rect_of(o);
    if (!rt) continue;
    const eng::Rect r = rt->screen_rect();
    // The largest overshoot of the four sides, or 0 when fully inside.
    const float out =
        std::max({v.x - r.x, r.x + r.w - (v.x + v.w), v.y - r.y, r.y + r.h - (v.y + v.h), 0.0f});
    const float room = std::max(1.0f, fade_share * r.w);
    // With a share of 0.2, an element 100 wide that is 10 out has room 20 and alpha 0.5; at 20 out
    // it is gone.
    g->alpha = std::clamp(1 - out / room, 0.0f, 1.0f);
  }
}
