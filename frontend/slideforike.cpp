/*
 * Turns raw touches into bike steps. on_update claims the first touch that begins on the rect and
 * ignores other fingers until that one is released; OnDrag raises isSwiping and OnEndDrag lowers
 * it for the next drag.
 */
#include "frontend/slideforike.h"

#include <engine/input.h>
#include <engine/ui_builders.h>
#include <engine/ui_rect_transform.h>

#include <cmath>

#include "frontend/bikeshandler.h"

void slideforike::on_update() {
  eng::Input* in = eng::Input::get();
  eng::RectTransform* rt = eng::ui::rect_of(game_object());
  if (!in || !rt) return;
  for (const eng::Touch& t : in->touches()) {
    if (!tracking_ && t.phase == eng::TouchPhase::began && rt->contains_screen_point(t.position)) {
      tracking_ = true;
      touch_id_ = t.id;
      continue;
    }
    if (!tracking_ || t.id != touch_id_) continue;
    if (t.phase == eng::TouchPhase::moved) OnDrag(t.delta_position);
    if (t.released()) {
      tracking_ = false;
      OnEndDrag();
    }
  }
}

void slideforike::OnDrag(eng::Vec2 delta) {
  // The threshold applies to each event, not to their sum: at 10, three moves of 4 pixels select
  // nothing.
  if (isSwiping || std::fabs(delta.x) < swipeThreshold) return;
  isSwiping = true;
  if (!bikeshandler::instance) return;
  if (delta.x > 0)
    bikeshandler::instance->SelectPreviousBike();
  else
    bikeshandler::instance->SelectNextBike();
}

void slideforike::OnEndDrag() { isSwiping = false; }
