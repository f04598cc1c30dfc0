/*
 * Pays rewards in two steps: Ask stores the reward number and its subject, and Pay later acts on
 * them. Coins and level or bike unlocks go to the saved state, and the hooks in `screens` let the
 * affected pages redraw. Plays, tickets and spins go to their screen when it is active, or else to
 * the saved count. The remembered bike and race size are cleared as they are used.
 */
#include "rewards/reward_manager.h"

#include <engine/log.h>
#include <engine/object.h>

#include <string>

#include "rewards/card_deck_lottery.h"
#include "rewards/coins_added_pop_up.h"
#include "rewards/lottery_horizontal.h"
#include "rewards/spin_wheel_manager.h"
#include "state/my_save_data.h"
#include "state/pref_keys.h"
#include "state/race_choice.h"

RewardManager& RewardManager::ensure() {
  if (Instance) return *Instance;
  auto* o = eng::GameObject::create("RewardManager");
  o->dont_destroy_on_load();
  RewardManager& m = o->add_component<RewardManager>();
  Instance = &m;  // at once, also when made inside a scene build
  return m;
}

void RewardManager::on_create() { Instance = this; }

void RewardManager::Ask(int rewardId) {
  _ID = rewardId;
  // Other reward numbers leave the recorded bike and race size as they were.
  if (rewardId == kUnlockBike) {
    askedBike = screens.shownBike ? screens.shownBike() : -1;
  } else if (rewardId == kNextLevel) {
    askedRaceSize = race_choice::noOfRacers();
  }
}

void RewardManager::OnEndRewardedAds() { Pay(_ID); }

void RewardManager::Pay(int rewardId) {
  switch (rewardId) {
    case kCoinGift:
      my_SaveData::Coins += kCoinGiftAmount;
      if (CoinsAddedPopUp::instance) CoinsAddedPopUp::instance->Show(kCoinGiftAmount);
      break;
    case kUnlockBike:
      unlock_bike();
      break;
    case kNextLevel:
      open_next_level();
      break;
    case kDoubleRaceReward:
      if (screens.doubleRaceReward) screens.doubleRaceReward();
      break;
    // A play, ticket or spin won while its screen is closed is kept for when it opens.
    case kCardPlay:
      // An existing instance isn't enough, since it may be inactive; then the saved count is
      // raised directly. The ticket and spin cases work the same way.
      if (CardDeckLottery::Instance && CardDeckLottery::Instance->is_active_and_enabled())
        CardDeckLottery::Instance->GetSpinFree();
      else
        pref_keys::cardavailble.set(pref_keys::cardavailble.get() + 1);
      break;
    case kLotteryTicket:
      if (LotteryHorizontal::Instance && LotteryHorizontal::Instance->is_active_and_enabled())
        LotteryHorizontal::Instance->watchAdforlottery();
      else
        pref_keys::lotteryavailabe.set(pref_keys::lotteryavailabe.get() + 1);
      break;
    case kWheelSpin:
      if (SpinWheelManager::Instance && SpinWheelManager::Instance->is_active_and_enabled())
        SpinWheelManager::Instance->WatchAdSpin();
      else
        pref_keys::spinavailabe.set(pref_keys::spinavailabe.get() + 1);
      break;
    default:
      eng::debug_log("rewarded video: reward " + std::to_string(rewardId) + " pays nothing");
      break;
  }
}

void RewardManager::unlock_bike() {
  const int bike = askedBike;
  // Cleared before anything is unlocked, so a second payment without a new Ask finds -1 and
  // unlocks nothing.
  askedBike = -1;
  if (bike < 0) {
    eng::debug_log("rewarded video: no bike was asked about, nothing unlocked");
    return;
  }
  // Still in view: the garage's own unlock, with its redraw.
  if (screens.unlockShownBike && screens.unlockShownBike(bike)) return;
  pref_keys::UnlockedPlayer.set(bike, pref_keys::Purchased);
  if (screens.bikeUnlocked) screens.bikeUnlocked();
}

void RewardManager::open_next_level() {
  int size = askedRaceSize;
  askedRaceSize = -1;
  // Paid without a recorded request, the reward falls back to the race size chosen now.
  if (size < 0) size = race_choice::noOfRacers();
  const pref_keys::IntKey* key = pref_keys::level_unlocked_key_for_race_size(size);
  if (!key) return;
  const int open = pref_keys::open_level_count(*key);
  // With 14 levels open the count becomes 15; at 15 nothing is written and no redraw is asked for.
  if (open >= kMaxLevels) return;
  key->set(open + 1);
  if (screens.levelOpened) screens.levelOpened();
}
