// The slot lottery through the real menu scene: the stop detector's tags, the strip's wrap,
// the ticket taken at the start, the result's count-up that pays once, a play that shows no
// card, and a play cut short.
#include <engine/time.h>
#include <engine/ui_scroll_view.h>

#include <string>

#include "rewards/lottery_horizontal.h"
#include "rewards/number_count_animation.h"
#include "rewards/reward_manager.h"
#include "rewards/triggering_script.h"
#include "state/my_save_data.h"
#include "state/pref_keys.h"
#include "test_frontend_fixture.h"

namespace {

using namespace pref_keys;

class SlotLotteryTest : public FrontendTest {
 protected:
  void open_slot() {
    open_menu();
    tap("SlotLotteryButton");
    ASSERT_TRUE(active("horizentalPannel"));
    ASSERT_TRUE(LotteryHorizontal::Instance);
    ASSERT_TRUE(TriggeringScript::Instance);
  }
  static LotteryHorizontal& lot() { return *LotteryHorizontal::Instance; }
  static TriggeringScript& detector() { return *TriggeringScript::Instance; }
  /// Frames until the result panel shows (the strip's 4 s and the 2 real seconds after).
  void until_result() {
    for (int i = 0; i < 900 && !active("ResultantPanel"); ++i) frames(1);
  }
};

TEST_F(SlotLotteryTest, DetectorRecordsDigitTagsOnly) {
  open_slot();
  const int prizes[10] = {1000, 50, 2500, 100, 5000, 250, 10000, 500, 750, 25000};
  for (int i = 0; i < 10; ++i) {
    detector().Enter(std::to_string(i));
    EXPECT_EQ(detector().prize, i);
    EXPECT_EQ(detector().rewardprize, prizes[i]) << i;
  }
  for (const char* tag : {"Untagged", "", "10", "a", "-1"}) {
    detector().Enter(tag);
    EXPECT_EQ(detector().prize, 9) << tag;
    EXPECT_EQ(detector().rewardprize, 25000) << tag;
  }
}

TEST_F(SlotLotteryTest, AWrapBackToTheStartLengthensThePlayByTheOvershoot) {
  lotteryavailabe.set(1);
  open_slot();
  frames(2);
  lot().scrollSpeed = 2700;
  lot().scrollRect->set_horizontal_normalized_position(0.99f);
  tap("startlotery");
  lot().timer = 0;
  lot().scrollRect->set_horizontal_normalized_position(0.99f);
  const float width = 2700;  // the strip's content
  frames(1);
  const float dt = eng::time().delta_time;
  const float overshoot = 0.99f + dt * 2700 / width - 1;
  ASSERT_GT(overshoot, 0);
  EXPECT_NEAR(lot().timer, dt - overshoot * lot().scrollDuration, 1e-4);
  EXPECT_LT(lot().scrollRect->horizontal_normalized_position(), 0.01f);
}

TEST_F(SlotLotteryTest, TicketGoesAtTheStartAndTheStartButtonStaysHiddenUntilDone) {
  lotteryavailabe.set(2);
  open_slot();
  EXPECT_TRUE(active("startlotery"));
  tap("startlotery");
  EXPECT_EQ(lotteryavailabe.get(), 1);  // taken now
  EXPECT_FALSE(active("startlotery"));
  EXPECT_FALSE(active("lotteryBackBtn"));
  until_result();
  ASSERT_TRUE(active("ResultantPanel"));
  EXPECT_FALSE(active("startlotery"));
  frames(130);
  ASSERT_TRUE(active("lotteryDone"));
  tap("lotteryDone");
  EXPECT_EQ(lotteryavailabe.get(), 1);  // Done takes nothing
  EXPECT_FALSE(active("horizentalPannel"));
  tap("SlotLotteryButton");
  EXPECT_TRUE(active("startlotery"));
}

TEST_F(SlotLotteryTest, ResultCountsUpAndPaysOnceWhenShown) {
  lotteryavailabe.set(1);
  open_slot();
  tap("startlotery");
  for (int i = 0; i < 900 && lot().isScrolling; ++i) frames(1);
  // The card under the pointer when the strip stopped is the prize.
  detector().Enter("0");  // make it a 1000-coin result
  EXPECT_EQ(totalCoins.get(), 0);
  until_result();
  ASSERT_TRUE(active("ResultantPanel"));
  EXPECT_EQ(totalCoins.get(), 1000);  // paid as the count starts
  EXPECT_EQ(text("countText"), "0 $");
  run_real(1.0);
  const int half = std::stoi(text("countText"));
  EXPECT_NEAR(half, 500, 20);
  run_real(1.1);
  EXPECT_EQ(text("countText"), "1000 $");
  EXPECT_TRUE(active("lotteryDone"));
  // Showing the panel again counts again but pays nothing more.
  find("ResultantPanel")->set_active(false);
  find("ResultantPanel")->set_active(true);
  frames(2);
  EXPECT_EQ(totalCoins.get(), 1000);
  EXPECT_EQ(NumberCountAnimation::shown_at(1000, 1.0f, 2.0f), 500);
  EXPECT_EQ(NumberCountAnimation::shown_at(5, 1.0f, 2.0f), 2);  // 2.5 goes to the even 2
  EXPECT_EQ(NumberCountAnimation::shown_at(7, 1.0f, 2.0f), 4);  // 3.5 goes to 4
}

TEST_F(SlotLotteryTest, APlayThatShowsNoCardPaysNothingNotAnEarlierAmount) {
  lotteryavailabe.set(1);
  open_slot();
  detector().Enter("9");                                             // an earlier play's 25000
  for (eng::GameObject* c : detector().cards) c->set_active(false);  // nothing can cross
  tap("startlotery");
  until_result();
  frames(130);
  EXPECT_EQ(totalCoins.get(), 0);
  EXPECT_EQ(text("countText"), "0 $");
}

TEST_F(SlotLotteryTest, APlayCutShortIsPaidWhereTheStripStandsAndLeavesNoLock) {
  lotteryavailabe.set(2);
  open_slot();
  tap("startlotery");
  frames(60);
  ASSERT_TRUE(lot().isScrolling);
  find("horizentalPannel")->set_active(false);
  const int paid = totalCoins.get();
  EXPECT_GT(paid, 0);
  EXPECT_EQ(paid, detector().rewardprize);
  EXPECT_EQ(lotteryavailabe.get(), 1);
  tap("SlotLotteryButton");
  EXPECT_TRUE(active("startlotery"));
  EXPECT_TRUE(active("lotteryBackBtn"));
  EXPECT_FALSE(active("ResultantPanel"));
}

TEST_F(SlotLotteryTest, TicketsFromCoinsAndFromAWatchedVideo) {
  totalCoins.set(1500);
  open_slot();
  EXPECT_FALSE(active("startlotery"));
  tap("lotteryBuy");
  EXPECT_EQ(totalCoins.get(), 500);
  EXPECT_EQ(lotteryavailabe.get(), 1);
  EXPECT_EQ(text("timeText"), "Get Reward!!");
  RewardManager::ensure().Pay(RewardManager::kLotteryTicket);
  EXPECT_EQ(lotteryavailabe.get(), 2);
  EXPECT_EQ(text("timeText"), "Get Reward!");
  EXPECT_EQ(text("lotteryAvailableText"), "2");
  // 500 coins buy nothing.
  lot().BuyLottery();
  EXPECT_EQ(totalCoins.get(), 500);
  EXPECT_EQ(lotteryavailabe.get(), 2);
}

}  // namespace
