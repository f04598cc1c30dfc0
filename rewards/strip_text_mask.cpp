/*
 * Compares each card's middle with the view's left and right edges in screen coordinates once a
 * frame; a middle exactly on an edge counts as inside.
 */
#include "rewards/strip_text_mask.h"

#include <engine/ui_builders.h>
#include <engine/ui_rect_transform.h>

void StripTextMask::on_late_update() {
  const eng::RectTransform* view = eng::ui::rect_of(game_object());
  if (!view) return;
  const eng::Rect v = view->screen_rect();
  for (eng::GameObject* c : cards) {
    eng::GameObject* amount = c ? c->child("Amount") : nullptr;
    if (!amount) continue;
    const eng::Rect r = eng::ui::rect_of(c)->screen_rect();
    const float mid = r.x + r.w / 2;
    amount->set_active(mid >= v.x && mid <= v.x + v.w);
  }
}
