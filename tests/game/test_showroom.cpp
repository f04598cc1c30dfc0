// The showroom through the real menu scene: its first showing, stepping with the 0.5 s timed
// calls, buying with exactly the price and one coin short, the free unlock of the vehicle in
// view, Select to the level page (the garage's bike untouched) and the hand pointer shown
// once per installation.
#include <engine/input.h>
#include <engine/ui_image.h>
#include <engine/ui_text.h>

#include <string>

#include "frontend/upgrade.h"
#include "services/analytics_service.h"
#include "state/my_save_data.h"
#include "state/pref_keys.h"
#include "test_frontend_fixture.h"

namespace {

using namespace pref_keys;

class ShowroomTest : public FrontendTest {
 protected:
  /// The menu, Play, two racers, then the garage's SHOWROOM button.
  void open_showroom() {
    open_menu();
    tap("PlayButton");
    tap("TwoPlayersButton");
    frames(2);
    tap("showroomBtn");
    frames(2);
    ASSERT_TRUE(active("Upgrade"));
    ASSERT_TRUE(Upgrade::_instance);
  }
  static Upgrade& up() { return *Upgrade::_instance; }
  /// Steps to vehicle `k` with the Next button, one step at a time.
  void step_to(int k) {
    while (up().carIndex < k) {
      tap("upgradeNextBtn");
      run_game(0.55);
    }
  }
};

TEST_F(ShowroomTest, FirstShowingStepsAfterHalfASecond) {
  open_showroom();
  EXPECT_EQ(bike.get(0), 1);
  EXPECT_FALSE(active("upgradePreviousBtn"));
  EXPECT_TRUE(active("upgradeNextBtn"));
  EXPECT_TRUE(active("car0"));
  EXPECT_TRUE(active("upgradeSelectBtn"));  // vehicle 0 is owned
  EXPECT_TRUE(active("showroomWorld"));
  EXPECT_FALSE(active("BikeSelection/infoPanel"));  // the garage's controls step aside
  const float bar0 = up().bikeSpeed->fill_amount();

  tap("upgradeNextBtn");
  run_game(0.3);
  EXPECT_EQ(up().carIndex, 0);  // not yet: the step runs 0.5 s after the click
  EXPECT_TRUE(active("upgradePreviousBtn"));
  EXPECT_NEAR(up().bikeSpeed->fill_amount(), bar0 + 0.05f, 1e-5);
  run_game(0.3);
  EXPECT_EQ(up().carIndex, 1);
  EXPECT_TRUE(active("car1"));
  EXPECT_FALSE(active("car0"));
  EXPECT_EQ(text("upgradePriceText"), std::to_string(up().vehicleCostArray[1]));
  EXPECT_EQ(text("vehicleNameTxt"), up().vehicleName[1]);
  EXPECT_TRUE(active("upgradeBuyBtn"));
  EXPECT_TRUE(active("GetFreeBtn"));
  EXPECT_TRUE(active("showroomNote"));  // "Showroom model" before a purchase
  EXPECT_FALSE(active("upgradeSelectBtn"));

  // Quick clicks queue steps; each stops at the ends of the row.
  tap("upgradePreviousBtn");
  tap("upgradePreviousBtn");
  tap("upgradePreviousBtn");
  run_game(0.6);
  EXPECT_EQ(up().carIndex, 0);
  EXPECT_FALSE(active("upgradePreviousBtn"));
  EXPECT_TRUE(active("car0"));
}

TEST_F(ShowroomTest, NamesAreOurOwnWithTheFirstOnesTrailingBlank) {
  open_showroom();
  ASSERT_EQ(up().vehicleName.size(), 30u);
  ASSERT_EQ(up().myCars.size(), 30u);
  EXPECT_EQ(up().vehicleName[0].back(), ' ');
  EXPECT_EQ(up().vehicleCostArray.size(), 30u);
  for (size_t i = 1; i < up().vehicleCostArray.size(); ++i)
    EXPECT_GT(up().vehicleCostArray[i], up().vehicleCostArray[i - 1]) << i;
}

// Exactly the price buys vehicle 2 and leaves 0; one coin short shows the message for 1 s
// and changes nothing.
TEST_F(ShowroomTest, BuyingWithExactlyThePriceAndOneCoinShort) {
  open_showroom();
  step_to(2);
  const int price = up().vehicleCostArray[2];
  int notices = 0;
  const auto sub = my_SaveData::allCashUpdate.subscribe([&notices] { ++notices; });

  my_SaveData::Coins = price - 1;
  notices = 0;
  tap("upgradeBuyBtn");
  EXPECT_TRUE(active("upgradeNotEnoughCoins"));
  run_game(0.8);
  EXPECT_TRUE(active("upgradeNotEnoughCoins"));
  run_game(0.3);
  EXPECT_FALSE(active("upgradeNotEnoughCoins"));
  EXPECT_EQ(my_SaveData::Coins.get(), price - 1);
  EXPECT_EQ(bike.get(2), 0);
  EXPECT_TRUE(active("upgradeBuyBtn"));
  EXPECT_EQ(notices, 0);

  my_SaveData::Coins = price;
  notices = 0;
  tap("upgradeBuyBtn");
  EXPECT_EQ(my_SaveData::Coins.get(), 0);
  EXPECT_EQ(bike.get(2), 1);
  EXPECT_EQ(notices, 1);  // the coin displays hear of it
  EXPECT_TRUE(active("upgradeSelectBtn"));
  EXPECT_FALSE(active("upgradeBuyBtn"));
  EXPECT_FALSE(active("showroomNote"));
  frames(2);
  EXPECT_EQ(text("upgradeCoinsText"), "0");
  my_SaveData::allCashUpdate.unsubscribe(sub);
}

TEST_F(ShowroomTest, FreeUnlocksTheVehicleInView) {
  open_showroom();
  step_to(5);
  tap("GetFreeBtn");
  EXPECT_EQ(bike.get(5), 1);
  EXPECT_EQ(bike.get(1), 0);
  EXPECT_TRUE(active("upgradeSelectBtn"));
  EXPECT_FALSE(active("GetFreeBtn"));
}

// Select opens the level page, logs "bike_selection" and leaves the garage's bike alone.
TEST_F(ShowroomTest, SelectOpensTheLevelPageAndKeepsTheGarageBike) {
  open_showroom();
  const int garage_bike = selectedPlayer.get();
  step_to(3);
  tap("GetFreeBtn");
  AnalyticsService::clear_sent();
  tap("upgradeSelectBtn");
  frames(2);
  EXPECT_TRUE(active("LevelSelection"));
  EXPECT_FALSE(active("BikeSelection"));
  EXPECT_FALSE(active("Upgrade"));
  EXPECT_FALSE(active("showroomWorld"));
  EXPECT_EQ(selectedPlayer.get(), garage_bike);
  int logged = 0;
  for (const auto& e : AnalyticsService::sent()) logged += e.name == "bike_selection";
  EXPECT_EQ(logged, 1);
}

TEST_F(ShowroomTest, CloseGoesBackToTheGarageOnTheFirstVehicle) {
  open_showroom();
  step_to(2);
  tap("upgradeCloseBtn");
  EXPECT_FALSE(active("Upgrade"));
  EXPECT_TRUE(active("BikeSelection"));
  EXPECT_TRUE(active("BikeSelection/infoPanel"));
  EXPECT_EQ(up().carIndex, 0);
  tap("showroomBtn");
  EXPECT_TRUE(active("car0"));
  EXPECT_FALSE(active("car2"));
  EXPECT_FALSE(active("upgradePreviousBtn"));
}

// The keyboard (and a pad) works the showroom like its buttons, before the menu's own keys.
TEST_F(ShowroomTest, KeysStepBuyAndClose) {
  open_showroom();
  eng::Input* in = eng::Input::get();
  auto press = [this, in](const char* key) {
    in->inject_key(key, true);
    frames(1);
    in->inject_key(key, false);
    frames(1);
  };
  press("Right");
  run_game(0.6);
  EXPECT_EQ(up().carIndex, 1);
  my_SaveData::Coins = up().vehicleCostArray[1];
  press("Return");
  EXPECT_EQ(bike.get(1), 1);
  EXPECT_EQ(my_SaveData::Coins.get(), 0);
  press("Left");
  run_game(0.6);
  EXPECT_EQ(up().carIndex, 0);
  press("Escape");
  EXPECT_FALSE(active("Upgrade"));
  EXPECT_TRUE(active("BikeSelection"));  // the garage, not the page before it
}

// The hand shows on the first showing of an installation only; deleting "handhelp" brings
// it back.
TEST_F(ShowroomTest, HandPointerOncePerInstallation) {
  struct Visit {
    bool erase_first;
    bool hand;
  };
  const Visit visits[] = {{false, true}, {false, false}, {true, true}};
  for (const Visit& v : visits) {
    if (v.erase_first) handhelp.erase();
    open_showroom();
    EXPECT_EQ(active("handHelpObj"), v.hand);
    EXPECT_TRUE(handhelp.present());
    run_game(5.2);
    EXPECT_FALSE(active("handHelpObj"));
  }
}

}  // namespace
