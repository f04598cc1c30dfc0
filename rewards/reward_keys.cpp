/*
 * Routes a back or confirm key to the reward screen that is open. The screens are tested in a
 * fixed order (daily reward, wheel, cards, slot), and the first visible one takes the key, even if
 * no button could be tapped. Within a screen, the candidate buttons are listed by priority and the
 * first one showing is tapped.
 */
#include "rewards/reward_keys.h"

#include <engine/input.h>
#include <engine/object.h>

#include <initializer_list>

#include "rewards/card_deck_lottery.h"
#include "rewards/daily_reward_new.h"
#include "rewards/lottery_horizontal.h"
#include "rewards/spinner.h"

namespace reward_keys {

namespace {

bool visible(const eng::GameObject* o) { return o && o->active_in_hierarchy(); }

// Taps the first of `buttons` that is showing.
void press_first(std::initializer_list<eng::GameObject*> buttons) {
  // Null entries count as not showing, so callers pass nullptr to rule a button out.
  for (eng::GameObject* b : buttons) {
    if (visible(b)) {
      if (eng::Input* in = eng::Input::get()) in->tap(b);
      return;
    }
  }
}

// The open reward screen's buttons for a key; false when no reward screen is open.
bool press(bool confirm_key) {
  if (DailyRewardNew::Instance && visible(DailyRewardNew::Instance->daily_rewardpannel)) {
    DailyRewardNew& d = *DailyRewardNew::Instance;
    eng::GameObject* close =
        d.rewardPannel ? d.rewardPannel->find_descendant("rewardCloseBtn") : nullptr;
    // While the reward panel is up, its close button comes first for both keys, ahead of the claim
    // and back buttons.
    if (confirm_key)
      press_first({visible(d.rewardPannel) ? close : nullptr, d.claim});
    else
      press_first({visible(d.rewardPannel) ? close : nullptr, d.backBtn});
    return true;
  }
  if (Spinner::Instance && visible(Spinner::Instance->spin12Wheel)) {
    Spinner& s = *Spinner::Instance;
    // An open reward panel rules out spinning again and going back, which leaves getNow as the one
    // button a key can reach.
    if (confirm_key)
      press_first({s.getNow, visible(s.rewardPannel) ? nullptr : s.spinNow});
    else if (!visible(s.rewardPannel))
      press_first({s.backbtn});
    return true;
  }
  if (CardDeckLottery::Instance && visible(CardDeckLottery::Instance->cardPannel)) {
    CardDeckLottery& c = *CardDeckLottery::Instance;
    if (confirm_key && !visible(c.rewardPanel))
      press_first({c.spinBtn});
    else if (!confirm_key)
      press_first({c.backBtn});
    return true;
  }
  if (LotteryHorizontal::Instance && visible(LotteryHorizontal::Instance->horizentalPannel)) {
    LotteryHorizontal& l = *LotteryHorizontal::Instance;
    eng::GameObject* done =
        l.ResultantPanel ? l.ResultantPanel->find_descendant("lotteryDone") : nullptr;
    // The result's done button wins over starting another round.
    if (confirm_key)
      press_first({done, l.startlotery});
    else
      press_first({l.backBtn});
    return true;
  }
  return false;
}

}  // namespace

bool back() { return press(false); }
bool confirm() { return press(true); }

}  // namespace reward_keys
