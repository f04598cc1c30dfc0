/*
 * Finds the active card whose screen span holds the pointer's middle and turns its digit tag into
 * a prize. The late update does so when the card changes, Clear drops the result for a new play,
 * and Settle records the resting card even if it was already noted.
 */
#include "rewards/triggering_script.h"

#include <engine/ui_builders.h>
#include <engine/ui_image.h>
#include <engine/ui_rect_transform.h>

#include "rewards/lottery_horizontal.h"

void TriggeringScript::on_create() { Instance = this; }

eng::GameObject* TriggeringScript::card_under_pointer() const {
  const eng::RectTransform* me = eng::ui::rect_of(game_object());
  if (!me) return nullptr;
  const eng::Rect r = me->screen_rect();
  const float x = r.x + r.w / 2;
  for (eng::GameObject* c : cards) {
    if (!c || !c->active_in_hierarchy()) continue;
    const eng::Rect cr = eng::ui::rect_of(c)->screen_rect();
    // The right edge is excluded, so a pointer exactly between two touching cards belongs to the
    // right one.
    if (x >= cr.x && x < cr.x + cr.w) return c;
  }
  return nullptr;
}

void TriggeringScript::on_late_update() {
  eng::GameObject* now = card_under_pointer();
  if (now && now != under_) Enter(now->tag);
  // Stored even when null, so a card that returns after a gap counts as a new entry.
  under_ = now;
}

void TriggeringScript::Enter(const std::string& tag) {
  if (tag.size() != 1 || tag[0] < '0' || tag[0] > '9') return;
  const int index = tag[0] - '0';
  prize = index;
  rewardprize = kPrizes[index];
  if (LotteryHorizontal::Instance) LotteryHorizontal::Instance->ShowCard(index);
}

void TriggeringScript::Clear() {
  prize = -1;
  rewardprize = 0;
  under_ = nullptr;
  if (LotteryHorizontal::Instance) LotteryHorizontal::Instance->ShowCard(-1);
}

void TriggeringScript::Settle() {
  if (eng::GameObject* c = card_under_pointer()) {
    Enter(c->tag);
    under_ = c;
  }
}
