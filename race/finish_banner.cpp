/*
 * Plays the finish framing as a function of one clock: on_enable resets it and reads the rank,
 * on_update advances it, and pose places the bars and title for that progress.
 */
#include "race/finish_banner.h"

#include <engine/object.h>
#include <engine/time.h>
#include <engine/ui_rect_transform.h>
#include <engine/ui_text.h>

#include <algorithm>

#include "race/level_complete_trigger.h"

std::string FinishBanner::place_text(int position) {
  if (position <= 0) return "";
  // The tens digit guards the teens: 11 and 111 both give tens 1 and keep "TH", while 22 gives
  // tens 2, ones 2 and "ND".
  const int tens = position % 100 / 10, ones = position % 10;
  const char* suffix = "TH";
  if (tens != 1 && ones == 1) suffix = "ST";
  if (tens != 1 && ones == 2) suffix = "ND";
  if (tens != 1 && ones == 3) suffix = "RD";
  return std::to_string(position) + suffix + " PLACE";
}

void FinishBanner::on_enable() {
  clock_ = 0;
  if (placeText)
    placeText->text = place_text(
        LevelCompleteTrigger::_instance.has_value() ? LevelCompleteTrigger::_instance->myRank : 0);
  pose(0);
}

void FinishBanner::on_update() {
  clock_ += eng::time().unscaled_delta_time;
  pose(std::clamp(clock_ / slideSeconds, 0.0f, 1.0f));
}

void FinishBanner::pose(float t) {
  // Cubic ease-out: at t 0.5, e is 0.875, so an 84-unit bar has only 10.5 units left to slide.
  const float e = 1 - (1 - t) * (1 - t) * (1 - t);
  auto move = [](eng::GameObject* o, eng::Vec2 p) {
    if (auto* rt = o ? o->get_component<eng::RectTransform>() : nullptr)
      rt->set_anchored_position(p);
  };
  move(topBar, {0, barHeight * (1 - e)});
  move(bottomBar, {0, -barHeight * (1 - e)});
  move(title, {0, 60 + 240 * (1 - e)});
  if (title) {
    const float s = 1.25f - 0.25f * e;
    title->transform().set_local_scale({s, s, 1});
  }
}
