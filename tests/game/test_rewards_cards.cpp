// The card lottery through the real menu scene: the prize table, the shuffle that moves the
// cards but keeps their values, the play paid at the start, plays bought or won back, and a
// play cut short.
#include <engine/ui_button.h>
#include <engine/ui_rect_transform.h>

#include <set>
#include <string>
#include <vector>

#include "rewards/card_deck_lottery.h"
#include "rewards/reward_manager.h"
#include "state/my_save_data.h"
#include "state/pref_keys.h"
#include "test_frontend_fixture.h"

namespace {

using namespace pref_keys;

class CardLotteryTest : public FrontendTest {
 protected:
  void open_cards() {
    open_menu();
    tap("CardLotteryButton");
    ASSERT_TRUE(active("cardPannel"));
    ASSERT_TRUE(CardDeckLottery::Instance);
  }
  static CardDeckLottery& lot() { return *CardDeckLottery::Instance; }
  static bool card_open(int a) {
    return eng::ui::button_of(lot().buttons[static_cast<size_t>(a)])->interactable;
  }
  /// Play, and wait out the 4 real seconds of shuffling.
  void play_and_shuffle() {
    tap("cardSpinBtn");
    run_real(4.1);
  }
};

TEST_F(CardLotteryTest, EachCardPaysItsPrizeAndShowsItsText) {
  struct Case {
    int a;
    int coins;        // added
    int plays_after;  // from 1 play before the shuffle
    const char* text;
    bool burst;
  };
  const Case cases[] = {
      {0, 2500, 0, "2500 Coins", true}, {1, 0, 0, "0 Coins", false},
      {2, 500, 0, "500 Coins", true},   {3, 10000, 0, "10000 Coins", true},
      {4, 7500, 0, "7500 Coins", true}, {5, 25000, 0, "25000 Coins", true},
      {6, 0, 1, "1 Spin", false},
  };
  for (const Case& c : cases) {
    fresh_store();
    cardavailble.set(1);
    totalCoins.set(40);
    open_cards();
    play_and_shuffle();
    ASSERT_TRUE(active("TapCardText")) << c.a;
    tap("Card" + std::to_string(c.a));
    EXPECT_EQ(totalCoins.get(), 40 + c.coins) << c.a;
    EXPECT_EQ(cardavailble.get(), c.plays_after) << c.a;
    EXPECT_EQ(text("cardText"), c.text) << c.a;
    EXPECT_TRUE(active("cardRewardPanel"));
    // The play buttons already show the new count under the prize panel.
    EXPECT_EQ(active("cardSpinBtn"), c.plays_after > 0) << c.a;
    EXPECT_EQ(active("cardBuySpin"), c.plays_after == 0) << c.a;
    for (int a = 0; a < 7; ++a) EXPECT_FALSE(card_open(a)) << c.a;
    run_game(2.1);
    EXPECT_EQ(active("cardCoinBurst"), c.burst) << c.a;
    run_game(4.0);
    EXPECT_FALSE(active("cardPannel")) << c.a;
  }
  EXPECT_EQ(CardDeckLottery::PrizeText(7), "");
}

TEST_F(CardLotteryTest, ShuffleMovesTheCardsForFourRealSecondsThenUnlocksThem) {
  cardavailble.set(1);
  open_cards();
  std::vector<eng::Vec2> before;
  for (auto* c : lot().buttons) before.push_back(eng::ui::rect_of(c)->anchored_position());
  tap("cardSpinBtn");
  EXPECT_EQ(cardavailble.get(), 0);  // paid when the shuffle starts
  EXPECT_FALSE(active("cardSpinBtn"));
  EXPECT_FALSE(active("cardBackBtn"));
  run_real(2.0);
  for (int a = 0; a < 7; ++a) EXPECT_FALSE(card_open(a));
  EXPECT_FALSE(active("TapCardText"));
  // Taps on a locked card do nothing.
  lot().Select_Card(5);
  EXPECT_EQ(totalCoins.get(), 0);
  run_real(2.1);
  EXPECT_TRUE(active("TapCardText"));
  for (int a = 0; a < 7; ++a) EXPECT_TRUE(card_open(a)) << a;
  // The places were shuffled among themselves: the same set of places, the cards moved.
  std::set<std::pair<float, float>> was, now;
  int moved = 0;
  for (size_t i = 0; i < before.size(); ++i) {
    const eng::Vec2 p = eng::ui::rect_of(lot().buttons[i])->anchored_position();
    was.insert({before[i].x, before[i].y});
    now.insert({p.x, p.y});
    moved += p.x != before[i].x;
  }
  EXPECT_EQ(was, now);
  EXPECT_GT(moved, 0);
  // The shuffle has stopped: the places hold still.
  std::vector<eng::Vec2> settled;
  for (auto* c : lot().buttons) settled.push_back(eng::ui::rect_of(c)->anchored_position());
  frames(20);
  for (size_t i = 0; i < settled.size(); ++i)
    EXPECT_EQ(eng::ui::rect_of(lot().buttons[i])->anchored_position().x, settled[i].x);
}

TEST_F(CardLotteryTest, BuyingAPlayNeedsAThousandCoins) {
  struct Case {
    int coins, coins_after, plays_after;
  };
  const Case cases[] = {{999, 999, 0}, {1000, 0, 1}};
  for (const Case& c : cases) {
    fresh_store();
    totalCoins.set(c.coins);
    open_cards();
    EXPECT_FALSE(active("cardSpinBtn"));
    EXPECT_TRUE(active("cardGetSpin"));
    tap("cardBuySpin");
    EXPECT_EQ(totalCoins.get(), c.coins_after) << c.coins;
    EXPECT_EQ(cardavailble.get(), c.plays_after) << c.coins;
    EXPECT_EQ(active("cardSpinBtn"), c.plays_after > 0) << c.coins;
  }
}

TEST_F(CardLotteryTest, AWatchedVideoAddsAPlayWhileThePanelIsOpen) {
  open_cards();
  EXPECT_FALSE(active("cardSpinBtn"));
  RewardManager::ensure().Pay(RewardManager::kCardPlay);
  EXPECT_EQ(cardavailble.get(), 1);
  EXPECT_TRUE(active("cardSpinBtn"));
}

TEST_F(CardLotteryTest, APlayCutShortBeforeThePickIsGivenBack) {
  cardavailble.set(1);
  open_cards();
  tap("cardSpinBtn");
  run_real(1.0);
  EXPECT_EQ(cardavailble.get(), 0);
  find("cardPannel")->set_active(false);
  EXPECT_EQ(cardavailble.get(), 1);
  tap("CardLotteryButton");
  EXPECT_TRUE(active("cardSpinBtn"));
  play_and_shuffle();
  tap("Card2");
  EXPECT_EQ(totalCoins.get(), 500);
  EXPECT_EQ(cardavailble.get(), 0);
}

}  // namespace
