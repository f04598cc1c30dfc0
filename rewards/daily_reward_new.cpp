#include "rewards/daily_reward_new.h"

#include <engine/log.h>
#include <engine/ui_builders.h>

#include "rewards/coin_burst.h"
#include "rewards/reward_names.h"
#include "rewards/reward_sounds.h"
#include "state/my_save_data.h"
#include "state/pref_keys.h"

namespace {

namespace rn = reward_names;
using std::chrono::seconds;

void show(eng::GameObject* o, bool on) {
  if (o) o->set_active(on);
}

void set_child(eng::GameObject* tile, size_t i, bool on) {
  if (!tile) return;
  auto kids = tile->children();
  if (i < kids.size()) kids[i]->set_active(on);
}

constexpr long long kClaimSeconds = DailyRewardNew::kClaimMinutes * 60LL;

}  // namespace

void DailyRewardNew::on_create() { Instance = this; }

void DailyRewardNew::on_enable() {
  updateUi();
  stop_all_sequences();
  start_sequence(CheckTimer());
}

reward_clock::Clock::duration DailyRewardNew::remaining() {
  if (!pref_keys::SavedDate.present()) return {};
  // The stored moment first: a missing or unreadable one reads as "now", which must not come
  // out a hair later than the now it is compared with.
  const auto saved = DateTimeExtension_New::GetSavedDate_New();
  const auto now = reward_clock::now();
  auto left = saved - now;
  if (left > seconds(kClaimSeconds)) {
    // The clock went back past the claim: the wait is never longer than a day from now.
    eng::debug_log("daily reward: clock set back, wait cut to 24 hours");
    DateTimeExtension_New::SaveDate_New(now + seconds(kClaimSeconds), pref_keys::SavedDate);
    left = DateTimeExtension_New::GetSavedDate_New() - now;
  }
  return left;
}

long long DailyRewardNew::seconds_left() {
  // Whole seconds, rounded down: a wait that has just begun reads 23:59:59.
  const long long left = std::chrono::floor<seconds>(remaining()).count();
  return left > 0 ? left : 0;
}

bool DailyRewardNew::claimable_now() {
  return pref_keys::RewardDay.get() < kDays && remaining() <= reward_clock::Clock::duration{};
}

std::string DailyRewardNew::countdown_text(long long s) {
  if (s < 0) s = 0;
  return std::to_string(s / 3600) + ":" + std::to_string(s / 60 % 60) + ":" +
         std::to_string(s % 60);
}

std::string DailyRewardNew::reward_message(int index,
                                           const std::array<std::string, kGarageBikes>& names) {
  if (index < 0 || index >= kDays) return "";
  if (index == kDays - 1) return std::string(rn::AllUnlockedMessage);
  if (kBikes[index] >= 0) {
    return std::string(rn::CongratsPrefix) + "You Got " + names[kBikes[index]] + " Bike";
  }
  return std::string(rn::CongratsPrefix) + "You Got " + std::to_string(kCoins[index]) + " Coins";
}

void DailyRewardNew::updateUi() {
  const int day = pref_keys::RewardDay.get();
  for (int i = 0; i < static_cast<int>(daysReward.size()); ++i) {
    set_child(daysReward[i], 0, false);
    set_child(daysReward[i], 4, false);
    if (i <= day) set_child(daysReward[i], 4, true);
    if (i == day) {
      set_child(daysReward[i], 0, true);
      set_child(daysReward[i], 4, false);
      if (i < static_cast<int>(rewardSprite.size()))
        if (auto* img = eng::ui::image_of(TargetSprite)) img->sprite = rewardSprite[i];
    }
  }
  if (day >= kDays) show(dailyRewardBtn, false);
}

void DailyRewardNew::show_countdown(long long s) { eng::ui::set_text(timeDues, countdown_text(s)); }

void DailyRewardNew::claimable_state(bool open_panel) {
  updateUi();
  const bool left = pref_keys::RewardDay.get() < kDays;
  // The claim button comes back with "Claim Now" (also when the wait ends with the calendar
  // already open, which would otherwise say "Claim Now" with nothing to press); only the
  // calendar's own start opens the panel.
  show(claim, left);
  show(backBtn, !left);
  if (open_panel) show(daily_rewardpannel, left);
  eng::ui::set_text(timeDues, std::string(rn::ClaimNow));
}

eng::Sequence DailyRewardNew::CheckTimer() {
  if (remaining() > reward_clock::Clock::duration{}) {
    show(claim, false);
    show(backBtn, true);
    show(daily_rewardpannel, false);
    for (;;) {
      const bool waiting = remaining() > reward_clock::Clock::duration{};
      show_countdown(seconds_left());
      // Real seconds: the countdown follows the clock, not the game's time scale.
      co_await eng::wait_realtime(1);
      if (!waiting) break;
    }
  }
  claimable_state(true);
}

eng::Sequence DailyRewardNew::ClaimTimer() {
  if (remaining() > reward_clock::Clock::duration{}) {
    show(claim, false);
    show(backBtn, true);
    for (;;) {
      const bool waiting = remaining() > reward_clock::Clock::duration{};
      show_countdown(seconds_left());
      co_await eng::wait_realtime(1);
      if (!waiting) break;
    }
  }
  claimable_state(false);
}

eng::Sequence DailyRewardNew::ClaimClosed() {
  co_await eng::wait(3);
  updateUi();
  show(daily_rewardpannel, false);
}

void DailyRewardNew::onCalim() {
  reward_sounds::button_click();
  // Only a reward whose moment has come pays (a second tap, or a clock set back since the
  // calendar said "Claim Now", pays nothing).
  if (!claimable_now()) {
    stop_all_sequences();
    start_sequence(ClaimTimer());
    return;
  }
  DateTimeExtension_New::SaveDate_New(reward_clock::now() + std::chrono::minutes(kClaimMinutes),
                                      pref_keys::SavedDate);
  const int day = pref_keys::RewardDay.get();
  if (day >= 0 && day < kDays) {
    if (kCoins[day] > 0) my_SaveData::Coins += kCoins[day];
    if (kBikes[day] >= 0) pref_keys::UnlockedPlayer.set(kBikes[day], pref_keys::Purchased);
    if (day == kDays - 1) {
      Unlock_Bikes();
      Unlock_Level();
    }
    eng::ui::set_text(rewardText, reward_message(day, bikeNames));
    if (auto* img = eng::ui::image_of(rewardPicture);
        img && day < static_cast<int>(rewardSprite.size()))
      img->sprite = rewardSprite[day];
  }
  pref_keys::RewardDay.set(day + 1);
  show(rewardPannel, true);
  stop_all_sequences();
  start_sequence(ClaimTimer());
}

void DailyRewardNew::Unlock_Bikes() {
  pref_keys::unlock_all_bikes.set(1);
  for (int i = 0; i < kGarageBikes; ++i) pref_keys::UnlockedPlayer.set(i, pref_keys::Purchased);
}

void DailyRewardNew::Unlock_Level() {
  pref_keys::unlock_all_levels.set(1);
  pref_keys::levelUnlocked_twoPlayers.set(kAllLevels);
  pref_keys::levelUnlocked_fourPlayers.set(kAllLevels);
  pref_keys::levelUnlocked_sixPlayers.set(kAllLevels);
}

void DailyRewardNew::CloseReward() {
  reward_sounds::get_coin();
  const int day = pref_keys::RewardDay.get();
  if (day == 1 || day == 3 || day == 5) {  // the claim just paid coins
    show(coincollectingParticle, true);
    if (coincollectingParticle) {
      auto kids = coincollectingParticle->children();
      if (kids.size() > 1)
        if (auto* burst = kids[1]->get_component<CoinBurst>()) burst->Play();
    }
    show(rewardPannel, false);
    updateUi();
    start_sequence(ClaimClosed());
  } else {
    show(rewardPannel, false);
    show(daily_rewardpannel, false);
    updateUi();  // the tiles and the menu button are right when the calendar next opens
  }
}

void DailyRewardNew::CloseRewardPannel() {
  reward_sounds::button_click();
  show(coincollectingParticle, false);
  show(daily_rewardpannel, false);
}

void DailyRewardNew::Advance1day() {
  pref_keys::SavedDate.erase();
  stop_all_sequences();
  updateUi();
  start_sequence(CheckTimer());
}
