#pragma once
// RewardManager: pays the rewards of rewarded videos. A rewarded-video button asks through
// Ask(reward number) — that records what the player asked for at that moment (the garage bike
// in view, the race size of the level page) — and when the ad facade reports the video as
// watched to the end it calls Pay with the same number (or OnEndRewardedAds, which pays
// `_ID`). So one watched video pays exactly the reward of the button that asked, even if the
// player has scrolled to another bike meanwhile.
//
// Reward numbers: 0 = 500 coins, 1 = the garage bike asked about, 2 = the next level of the
// race size asked about (never past 15), 3 = the race reward doubled, 4 = one card play,
// 5 = one slot-lottery ticket, 6 = one wheel spin. Any other number pays nothing.
//
// The manager lives for the whole run (its object survives scene loads); ensure() makes it.
#include <engine/component.h>
#include <engine/world.h>

/// What the screens a reward reaches install as the program starts (the garage, the level
/// page, the results page), so the rewards need none of them. An unset hook is a screen that
/// was never made.
struct RewardScreens {
  /// The garage: the bike in view, or -1.
  int (*shownBike)() = nullptr;
  /// The garage: unlocks `bike` with its own redraw when it is still in view; true if so.
  bool (*unlockShownBike)(int bike) = nullptr;
  /// The garage and the bike badges redraw after a bike was unlocked out of view.
  void (*bikeUnlocked)() = nullptr;
  /// The level page redraws after a level was opened.
  void (*levelOpened)() = nullptr;
  /// The results page doubles the race reward.
  void (*doubleRaceReward)() = nullptr;
};

class RewardManager : public eng::Component {
 public:
  static constexpr int kCoinGift = 0;
  static constexpr int kUnlockBike = 1;
  static constexpr int kNextLevel = 2;
  static constexpr int kDoubleRaceReward = 3;
  static constexpr int kCardPlay = 4;
  static constexpr int kLotteryTicket = 5;
  static constexpr int kWheelSpin = 6;
  /// Coins of reward 0.
  static constexpr int kCoinGiftAmount = 500;
  /// The unlock count reward 2 never goes beyond.
  static constexpr int kMaxLevels = 15;

  /// The dispatcher (set when it is created).
  static inline eng::InstanceSlot<RewardManager> Instance;

  /// The screens a reward reaches.
  static inline RewardScreens screens;

  /// The reward number of the rewarded video in progress.
  int _ID = 0;
  /// Garage index of the bike the last reward-1 request asked about; -1: none.
  int askedBike = -1;
  /// Race size (ModeSelection::NoOfRacers value) of the last reward-2 request; -1: none.
  int askedRaceSize = -1;

  /// Makes the run-wide manager if there is none; returns it.
  static RewardManager& ensure();

  void on_create() override;

  /// A button asks for the rewarded video of `rewardId`: `_ID` := it, and what it is about
  /// (bike in view, race size) is recorded now.
  void Ask(int rewardId);
  /// Pays reward `_ID`.
  void OnEndRewardedAds();
  /// Pays reward `rewardId` once, with what was recorded when it was asked for.
  void Pay(int rewardId);

 private:
  void unlock_bike();
  void open_next_level();
};
