#pragma once
// DailyRewardNew: the main menu's calendar of seven rewards. One reward is claimed at a time;
// each claim starts a 24-hour wait counted from the claim. Days 0, 2, 4 pay coins, days 1, 3,
// 5 a prize bike, day 6 unlocks every bike and every level; then the calendar is finished and
// its menu button hides. Missing a day costs nothing.
//
// The wait lives only in "SavedDate" (UTC ISO 8601, see reward_clock.h), so it survives
// restarts and is recomputed from the game's clock each time the calendar starts. A clock
// set back never makes a day pay twice: a claim pays only when its moment has come by the
// clock at the tap, and a wait that reads longer than 24 hours (the clock went back) is cut to
// 24 hours from now.
//
// When a wait ends while the calendar is open, its claim button comes back at once.
//
// The component sits on an object that stays active with the main menu page; the calendar
// panel `daily_rewardpannel` is shown and hidden under it (it opens by itself when a reward is
// waiting).
#include <engine/component.h>
#include <engine/object.h>
#include <engine/ui_image.h>
#include <engine/world.h>

#include <array>
#include <string>
#include <vector>

#include "rewards/reward_clock.h"

class DailyRewardNew : public eng::Component {
 public:
  static constexpr int kDays = 7;
  /// Minutes from a claim to the next claimable moment.
  static constexpr int kClaimMinutes = 1440;
  /// Coins of days 0, 2 and 4; the prize bikes of days 1, 3 and 5 (garage indexes).
  static constexpr std::array<int, kDays> kCoins = {1000, 0, 5000, 0, 10000, 0, 0};
  static constexpr std::array<int, kDays> kBikes = {-1, 5, -1, 9, -1, 8, -1};
  static constexpr int kGarageBikes = 10;
  static constexpr int kAllLevels = 15;

  /// The calendar of the menu scene (set when it is created).
  static inline eng::InstanceSlot<DailyRewardNew> Instance;

  // --- scene-set ---
  /// The seven day tiles: child 0 is the "next reward" highlight, child 4 the claimed mark.
  std::vector<eng::GameObject*> daysReward;
  /// One picture per day, shown in `TargetSprite` for the next reward.
  std::vector<eng::Sprite> rewardSprite;
  eng::GameObject* TargetSprite = nullptr;
  /// The countdown text and the message of the reward just claimed.
  eng::GameObject* timeDues = nullptr;
  eng::GameObject* rewardText = nullptr;
  eng::GameObject* claim = nullptr;
  eng::GameObject* backBtn = nullptr;
  eng::GameObject* daily_rewardpannel = nullptr;
  eng::GameObject* rewardPannel = nullptr;
  /// The pop-up's picture of the reward just claimed (optional).
  eng::GameObject* rewardPicture = nullptr;
  /// The coin burst (its child 1 is the particle emitter).
  eng::GameObject* coincollectingParticle = nullptr;
  /// The main menu's button that opens the calendar.
  eng::GameObject* dailyRewardBtn = nullptr;
  /// The garage's bike names by garage index (for the prize messages).
  std::array<std::string, kGarageBikes> bikeNames;

  void on_create() override;
  /// updateUi, then CheckTimer (each time the main menu shows, so the wait is read afresh).
  void on_enable() override;

  // --- bound to buttons ---
  /// The claim button.
  void onCalim();
  /// The reward pop-up's close button.
  void CloseReward();
  /// The calendar's close button.
  void CloseRewardPannel();
  /// Developer tool (scripts and debug builds only): the next reward becomes claimable now.
  void Advance1day();

  /// Tiles: earlier days ticked, the next day highlighted; hides the menu button when done.
  void updateUi();
  eng::Sequence CheckTimer();
  eng::Sequence ClaimTimer();
  eng::Sequence ClaimClosed();
  /// The final grant's two halves: all ten bikes; all levels of every race size.
  void Unlock_Bikes();
  void Unlock_Level();

  /// True when the next reward may be claimed now (and the calendar is not finished).
  static bool claimable_now();
  /// Time until the next reward (zero or less when claimable); a wait longer than a day (the
  /// clock was set back) is first cut to a day from now.
  static reward_clock::Clock::duration remaining();
  /// remaining() in whole seconds rounded down, never below 0.
  static long long seconds_left();
  /// "H:M:S" without leading zeros ("5:3:9").
  static std::string countdown_text(long long seconds);
  /// The message of reward `index` (0–6) with the garage's bike names.
  static std::string reward_message(int index, const std::array<std::string, kGarageBikes>& names);

 private:
  void claimable_state(bool open_panel);
  void show_countdown(long long seconds);
};
