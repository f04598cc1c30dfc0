/*
 * Polls the daily reward and the saved play counts and redraws the badges, once when enabled and
 * then whenever a countdown runs out. The countdown uses unscaled time, so slowing or pausing the
 * game doesn't stop it.
 */
#include "rewards/reward_badges.h"

#include <engine/time.h>
#include <engine/ui_builders.h>

#include <string>

#include "rewards/daily_reward_new.h"
#include "state/pref_keys.h"

namespace {

constexpr float kPeriod = 0.5f;  // real seconds between redraws

void show_count(eng::GameObject* badge, int count, bool plain_mark) {
  if (!badge) return;
  // At 0 the badge is hidden and its text stays untouched.
  badge->set_active(count > 0);
  if (count > 0) eng::ui::set_text(badge->child("Count"), plain_mark ? "!" : std::to_string(count));
}

}  // namespace

void RewardBadges::Refresh() {
  show_count(daily, DailyRewardNew::claimable_now() ? 1 : 0, true);
  show_count(wheel, pref_keys::spinavailabe.get(), false);
  show_count(cards, pref_keys::cardavailble.get(), false);
  show_count(slot, pref_keys::lotteryavailabe.get(), false);
}

void RewardBadges::on_enable() {
  Refresh();
  next_ = kPeriod;
}

void RewardBadges::on_update() {
  next_ -= eng::time().unscaled_delta_time;
  if (next_ > 0) return;
  next_ = kPeriod;
  Refresh();
}
