// Rewarded-video payouts: each reward number pays its own reward once, the garage bike that
// was asked about (not the one in view when the video ends), the next level capped at 15.
#include <string>

#include "frontend/bike_selection_manager.h"
#include "frontend/level_selection.h"
#include "rewards/reward_manager.h"
#include "state/my_save_data.h"
#include "state/pref_keys.h"
#include "test_frontend_fixture.h"

namespace {

using namespace pref_keys;

class VideoRewardTest : public FrontendTest {
 protected:
  static RewardManager& rewards() { return RewardManager::ensure(); }
};

TEST_F(VideoRewardTest, EachRewardNumberPaysItsOwnRewardOnce) {
  struct Case {
    int id;
    const IntKey* key;  // what it raises (nullptr: nothing of these)
    int before, after;
    int coins_after;
  };
  const Case cases[] = {
      {0, nullptr, 0, 0, 1500},        // 500 coins on 1000
      {4, &cardavailble, 0, 1, 1000},  // one card play
      {5, &lotteryavailabe, 2, 3, 1000}, {6, &spinavailabe, 0, 1, 1000},
      {7, nullptr, 0, 0, 1000},  // no such reward
      {-1, nullptr, 0, 0, 1000},
  };
  for (const Case& c : cases) {
    eng::prefs().open_memory();
    totalCoins.set(1000);
    if (c.key) c.key->set(c.before);
    int raised = 0;
    auto h = my_SaveData::allCashUpdate.subscribe([&] { ++raised; });
    rewards()._ID = c.id;
    rewards().OnEndRewardedAds();
    my_SaveData::allCashUpdate.unsubscribe(h);
    EXPECT_EQ(totalCoins.get(), c.coins_after) << "reward " << c.id;
    EXPECT_EQ(raised, c.id == 0 ? 1 : 0) << "reward " << c.id;
    for (const IntKey* k : {&cardavailble, &lotteryavailabe, &spinavailabe}) {
      if (k == c.key) {
        EXPECT_EQ(k->get(), c.after) << "reward " << c.id;
      } else {
        EXPECT_EQ(k->get(), 0) << "reward " << c.id << " " << k->name;
      }
    }
  }
}

TEST_F(VideoRewardTest, NextLevelOpensOneLevelOfTheAskedRaceSizeAndStopsAtFifteen) {
  struct Case {
    const char* size_button;
    const IntKey* key;
    int before, after;
  };
  const Case cases[] = {
      {"FourPlayersButton", &levelUnlocked_fourPlayers, 3, 4},
      {"TwoPlayersButton", &levelUnlocked_twoPlayers, 14, 15},
      {"SixPlayersButton", &levelUnlocked_sixPlayers, 15, 15},
  };
  for (const Case& c : cases) {
    fresh_store();
    FirstUser.set(1);
    for (const IntKey* k :
         {&levelUnlocked_twoPlayers, &levelUnlocked_fourPlayers, &levelUnlocked_sixPlayers})
      k->set(2);
    c.key->set(c.before);
    open_menu();
    to_level_page(c.size_button);
    ASSERT_TRUE(active("LevelSelection"));
    LevelSelection::_instance->UnlockFreeLevel();  // the free-unlock button asks for reward 2
    EXPECT_EQ(RewardManager::Instance->_ID, RewardManager::kNextLevel);
    RewardManager::Instance->OnEndRewardedAds();
    EXPECT_EQ(c.key->get(), c.after) << c.size_button;
    for (const IntKey* k :
         {&levelUnlocked_twoPlayers, &levelUnlocked_fourPlayers, &levelUnlocked_sixPlayers}) {
      if (k != c.key) {
        EXPECT_EQ(k->get(), 2) << c.size_button << " " << k->name;
      }
    }
  }
}

TEST_F(VideoRewardTest, BikeVideoUnlocksTheBikeAskedAboutNotTheOneInViewAtTheEnd) {
  open_menu();
  tap("PlayButton");
  tap("TwoPlayersButton");
  frames(2);
  ASSERT_TRUE(BikeSelectionManager::instance);
  BikeSelectionManager& g = *BikeSelectionManager::instance;
  g.Next();
  g.Next();
  frames(5);
  const int asked = g.Bikes[g.current].bikeID;
  ASSERT_NE(UnlockedPlayer.get(asked), Purchased);
  g.UnlockFreeClick();  // asks for reward 1 about the bike in view
  g.Next();
  g.Next();
  frames(5);
  const int in_view = g.Bikes[g.current].bikeID;
  ASSERT_NE(in_view, asked);
  RewardManager::Instance->OnEndRewardedAds();
  EXPECT_EQ(UnlockedPlayer.get(asked), Purchased);
  EXPECT_NE(UnlockedPlayer.get(in_view), Purchased);
  // The same watched video is not paid twice, and never to the bike in view.
  RewardManager::Instance->Pay(RewardManager::kUnlockBike);
  EXPECT_NE(UnlockedPlayer.get(in_view), Purchased);
}

}  // namespace

namespace {

TEST_F(VideoRewardTest, CoinGiftShowsTheCoinsAddedPopUpOnTheMenu) {
  open_menu();
  EXPECT_FALSE(active("CoinsAddedPopUp"));  // hidden from the start
  RewardManager::ensure().Pay(RewardManager::kCoinGift);
  frames(2);
  EXPECT_EQ(pref_keys::totalCoins.get(), 500);
  EXPECT_TRUE(active("CoinsAddedPopUp"));
  EXPECT_EQ(text("RewardDesc"), "+500");
  tap("CoinsAddedClose");
  EXPECT_FALSE(active("CoinsAddedPopUp"));
}

}  // namespace
