// The prize wheel through the real menu scene: the weighted draw, a whole spin to its stop
// angle, the extra-spin slice, the forced first spin, presses while turning, buying, wheels
// that cannot spin, and leaving mid-spin.
#include <engine/ui_button.h>

#include <string>
#include <vector>

#include "rewards/reward_manager.h"
#include "rewards/spin_wheel_manager.h"
#include "rewards/spinner.h"
#include "state/my_save_data.h"
#include "state/pref_keys.h"
#include "test_frontend_fixture.h"

namespace {

using namespace pref_keys;

class WheelTest : public FrontendTest {
 protected:
  // A failed ASSERT in a helper returns from the helper alone and the calling test runs on, so a
  // wheel that did not open shows up again in the steps after it.
  void open_wheel() {
    open_menu();
    tap("SpinWheelButton");
    ASSERT_TRUE(active("spin12Wheel"));
    ASSERT_TRUE(SpinWheelManager::Instance);
  }
  // Dereferences the current instance on each call, so it may be used only after open_wheel() has
  // found one.
  static SpinWheelManager& wheel() { return *SpinWheelManager::Instance; }
  /// Only slice `k` can be drawn.
  static void only(int k) {
    // A weight of 1 against zeros gives slice k the whole range, so the draw is fixed without
    // touching the random source.
    for (size_t i = 0; i < wheel().items.size(); ++i)
      wheel().items[i].chance = static_cast<int>(i) == k ? 1 : 0;
  }
  /// Frames until the wheel stops (at most 30 s of game time).
  void until_stopped() {
    // 1800 frames are 30 s at 60 frames a second. The bound keeps a wheel that never stops from
    // hanging the run; the loop itself reports nothing, so a caller has to check the state
    // afterwards.
    for (int i = 0; i < 1800 && wheel().IsWheelSpinning(); ++i) frames(1);
  }
};

TEST_F(WheelTest, WeightedDrawFollowsTheRunningShares) {
  std::vector<SpinItem> slices(3);
  slices[0].chance = 10;
  slices[1].chance = 0;
  slices[2].chance = 30;
  struct Case {
    int r, slice;
  };
  // The chances add up to 40, so slice 0 owns 10/40 of the 1000 draws (0 to 249), slice 1 owns
  // none and slice 2 owns 250 to 999. The cases sit on both sides of that border.
  const Case cases[] = {{0, 0}, {249, 0}, {250, 2}, {600, 2}, {999, 2}};
  for (const Case& c : cases)
    EXPECT_EQ(SpinWheelManager::WeightedPick(slices, c.r), c.slice) << c.r;
  for (int r = 0; r < 1000; ++r) EXPECT_NE(SpinWheelManager::WeightedPick(slices, r), 1) << r;
  // With a total of zero there is no share to fall into, and -1 stands for "no slice".
  for (SpinItem& s : slices) s.chance = 0;
  EXPECT_EQ(SpinWheelManager::WeightedPick(slices, 0), -1);
}

TEST_F(WheelTest, ASpinEndsInTheMiddleOfTheDrawnSliceAndPaysItWhenItStops) {
  struct Case {
    int slice;
    int coins;
    const char* shown;
  };
  const Case cases[] = {{0, 50, "50 $"}, {8, 10000, "10000 $"}, {11, 25000, "25000 $"}};
  for (const Case& c : cases) {
    fresh_store();
    spinavailabe.set(1);
    open_wheel();
    // The weights go in after the wheel exists and before the press, because the press starts a
    // spin with whatever weights it finds.
    only(c.slice);
    tap("spinNow");
    // The spin is charged at the press and the prize is paid at the stop; the checks on either
    // side of until_stopped() keep these two moments apart.
    EXPECT_EQ(spinavailabe.get(), 0);
    EXPECT_TRUE(wheel().IsWheelSpinning());
    EXPECT_EQ(totalCoins.get(), 0);  // nothing before the stop
    until_stopped();
    ASSERT_FALSE(wheel().IsWheelSpinning());
    EXPECT_EQ(wheel().mSpinCount, wheel().spinRounds);
    // Each of the 12 slices spans 30 degrees and the wheel turns to negative angles. The half puts
    // the stop in the middle of the slice: slice 0 stops at -15, slice 8 at -255, slice 11 at
    // -345.
    const float stop = -30.0f * (static_cast<float>(c.slice) + 0.5f);
    EXPECT_FLOAT_EQ(wheel().rotationSpin, stop);
    EXPECT_FLOAT_EQ(find("wheel")->transform().local_euler().z, stop);
    EXPECT_EQ(totalCoins.get(), c.coins);  // paid at the stop, before the pop-up is closed
    EXPECT_EQ(text("rewardedText"), c.shown);
    EXPECT_TRUE(active("spinRewardPannel"));
    EXPECT_EQ(SpinTutorial.get(), 1);
    tap("getNow");
    EXPECT_EQ(totalCoins.get(), c.coins);  // collecting pays nothing more
    // After collecting, the panel closes by itself within 4.2 s of game time and the main menu is
    // back.
    run_game(4.2);
    EXPECT_FALSE(active("spin12Wheel"));
    EXPECT_TRUE(active("MainMenu"));
  }
}

TEST_F(WheelTest, ExtraSpinSliceGivesTheSpinBackAndNoCoins) {
  spinavailabe.set(1);
  // A balance other than zero makes a change in either direction visible.
  totalCoins.set(70);
  open_wheel();
  only(1);
  tap("spinNow");
  until_stopped();
  EXPECT_EQ(text("rewardedText"), "1 Spin");
  EXPECT_EQ(eng::ui::image_of(find("PrizeCoin"))->sprite.name, "wheel");
  // The count goes from 1 to 0 at the press and back to 1 at the stop, which is also why the spin
  // button can be pressed again below.
  EXPECT_EQ(spinavailabe.get(), 1);
  EXPECT_EQ(totalCoins.get(), 70);
  EXPECT_TRUE(eng::ui::button_of(find("spinNow"))->interactable);
}

TEST_F(WheelTest, FirstSpinIsForcedAndPressesWhileTurningCostNothing) {
  spinavailabe.set(2);
  open_wheel();
  EXPECT_FALSE(active("spinBackBtn"));  // the first spin is the tutorial
  tap("spinNow");
  EXPECT_EQ(spinavailabe.get(), 1);
  frames(30);
  // Calls the handler directly instead of tapping, so the press reaches it whatever state the
  // button is in. A second charge would bring the count from 1 to 0.
  wheel().OnSpinButtonClick();
  frames(30);
  wheel().OnSpinButtonClick();
  EXPECT_EQ(spinavailabe.get(), 1);
  EXPECT_FALSE(active("spinBackBtn"));
  until_stopped();
  EXPECT_TRUE(active("spinBackBtn"));
  // With no spin left and the tutorial never finished, the panel can still be left.
  fresh_store();
  // The empty store has no spins and no finished tutorial. Forcing the first spin here would trap
  // the player on a panel where no spin can be started, so the back button has to show.
  open_wheel();
  EXPECT_TRUE(active("spinBackBtn"));
  EXPECT_TRUE(active("buyBtn"));
  EXPECT_TRUE(active("spinAdBtn"));
  EXPECT_FALSE(eng::ui::button_of(find("spinNow"))->interactable);
}

TEST_F(WheelTest, BuyingASpinTakesExactlyAThousandCoins) {
  struct Case {
    int coins, coins_after, spins_after;
  };
  // The exact price, one coin short, and a balance with change left: 2500 - 1000 = 1500. The short
  // balance must lose nothing.
  const Case cases[] = {{1000, 0, 1}, {999, 999, 0}, {2500, 1500, 1}};
  for (const Case& c : cases) {
    fresh_store();
    totalCoins.set(c.coins);
    open_wheel();
    tap("buyBtn");
    EXPECT_EQ(totalCoins.get(), c.coins_after) << c.coins;
    EXPECT_EQ(spinavailabe.get(), c.spins_after) << c.coins;
    // The video offer shows only while there is no spin to use, so a successful purchase has to
    // hide it.
    EXPECT_EQ(active("spinAdBtn"), c.spins_after == 0) << c.coins;
  }
}

TEST_F(WheelTest, VideoButtonSaysSoWhenNoVideoIsReadyAndPaysNothing) {
  open_wheel();
  ASSERT_TRUE(active("spinAdBtn"));
  tap("spinAdBtn");
  EXPECT_TRUE(active("wheelVideoNote"));
  EXPECT_EQ(spinavailabe.get(), 0);
  run_real(2.2);
  EXPECT_FALSE(active("wheelVideoNote"));
  // The request leaves its reward number in _ID even though no video played; the spin count of 0
  // above shows that asking alone does not pay.
  EXPECT_EQ(RewardManager::Instance->_ID, RewardManager::kWheelSpin);  // asked for, not paid
}

TEST_F(WheelTest, AWheelThatCannotDrawTakesNoSpin) {
  struct Case {
    const char* what;
    void (*spoil)(SpinWheelManager&);
  };
  // Each entry spoils one thing the wheel needs: a slice to draw, a slice count it can turn to, or
  // a speed to turn with.
  const Case cases[] = {
      {"all chances 0",
       [](SpinWheelManager& m) {
         for (SpinItem& s : m.items) s.chance = 0;
       }},
      {"13 slices", [](SpinWheelManager& m) { m.items.push_back(m.items.back()); }},
      {"2 slices", [](SpinWheelManager& m) { m.items.resize(2); }},
      {"no speed", [](SpinWheelManager& m) { m.spinSpeed = 0; }},
  };
  for (const Case& c : cases) {
    fresh_store();
    spinavailabe.set(1);
    open_wheel();
    c.spoil(wheel());
    wheel().OnSpinButtonClick();
    EXPECT_FALSE(wheel().IsWheelSpinning()) << c.what;
    // The refusal has to come before the charge, or the player would lose a spin to a wheel that
    // never turned.
    EXPECT_EQ(spinavailabe.get(), 1) << c.what;
  }
}

TEST_F(WheelTest, LeavingMidSpinPaysTheDrawnSliceAndLeavesNoLock) {
  spinavailabe.set(2);
  open_wheel();
  only(3);
  tap("spinNow");
  frames(60);
  ASSERT_TRUE(wheel().IsWheelSpinning());
  // Hiding the panel settles the spin at once: slice 3 pays its 250 coins and the tutorial counts
  // as done, without the wheel reaching its stop angle.
  find("spin12Wheel")->set_active(false);  // the panel goes away mid-spin
  find("MainMenu")->set_active(true);
  EXPECT_FALSE(wheel().IsWheelSpinning());
  EXPECT_EQ(totalCoins.get(), 250);
  EXPECT_EQ(SpinTutorial.get(), 1);
  tap("SpinWheelButton");
  // One spin is left, yet the way back is open because the tutorial was finished by the abandoned
  // spin.
  EXPECT_TRUE(active("spinBackBtn"));
  EXPECT_FALSE(active("spinRewardPannel"));
  tap("spinNow");
  EXPECT_TRUE(wheel().IsWheelSpinning());
  // Two spins at the start, one used by the abandoned turn and one by this press.
  EXPECT_EQ(spinavailabe.get(), 0);
}

}  // namespace

namespace {

class RewardKeysTest : public FrontendTest {
 protected:
  // Holds the key for one frame so that it is seen as a press, then releases it and gives the
  // screens three frames to react before the next key.
  void key(const char* name) {
    eng::Input::get()->inject_key(name, true);
    frames(1);
    eng::Input::get()->inject_key(name, false);
    frames(3);
  }
};

TEST_F(RewardKeysTest, ReturnAndEscapeWorkTheOpenRewardScreenNotThePageUnderIt) {
  using namespace pref_keys;
  // Without a saved date the daily reward is due, so its panel opens over the menu.
  SavedDate.erase();
  spinavailabe.set(1);
  open_menu();
  ASSERT_TRUE(active("daily_rewardpannel"));
  key("Escape");  // nothing to go back to while a reward is due; no exit dialog either
  EXPECT_TRUE(active("daily_rewardpannel"));
  EXPECT_FALSE(active("ExitPanel"));
  key("Return");
  EXPECT_EQ(totalCoins.get(), 1000);
  key("Return");  // collects
  EXPECT_FALSE(active("rewardPannel"));
  run_game(3.2);
  EXPECT_FALSE(active("daily_rewardpannel"));
  tap("SpinWheelButton");
  key("Return");  // spins
  EXPECT_EQ(spinavailabe.get(), 0);
  for (int i = 0; i < 1800 && SpinWheelManager::Instance->IsWheelSpinning(); ++i) frames(1);
  key("Return");  // collects
  run_game(4.2);
  EXPECT_TRUE(active("MainMenu"));
  tap("CardLotteryButton");
  // One press closes just the card panel. If the page under it saw the same key, the exit dialog
  // would open too.
  key("Escape");
  EXPECT_FALSE(active("cardPannel"));
  EXPECT_FALSE(active("ExitPanel"));
}

}  // namespace
