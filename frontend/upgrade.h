#pragma once
// Upgrade: the vehicle showroom beside the garage. Next and Previous step through a row of 30
// vehicles (the step itself runs 0.5 s after the click, as a timed call, while the three bars
// grow or shrink a little); the name, price and ownership controls follow the vehicle in
// view. A vehicle is owned ("bike" + index = 1) by buying it for coins or by the free button;
// vehicle 0 is owned from the start. Select leaves for the level page.
//
// Showroom vehicles are collection pieces: the race always rides the garage's selected bike
// ("selectedPlayer" is never written here), and the screen says so before a purchase. Coins
// are spent through the coin accessor, so every coin display follows a purchase.
#include <engine/component.h>
#include <engine/world.h>

#include <cstdint>
#include <string>
#include <vector>

namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng

class Upgrade : public eng::Component {
 public:
  /// Seconds from a Next / Previous click to the step (game time).
  static constexpr float kStepDelay = 0.5f;
  /// How much each Next adds to (each Previous takes from) the three bars.
  static constexpr float kBarStep = 0.05f;
  /// Game seconds the not-enough-coins message stays up.
  static constexpr float kMessageTime = 1;

  /// Set before the first frame.
  static inline eng::InstanceSlot<Upgrade> _instance;

  std::vector<eng::GameObject*> myCars;  ///< scene-set, index 0 first
  int32_t carIndex = 0;
  eng::GameObject* nextBtn = nullptr;
  eng::GameObject* previousBtn = nullptr;
  eng::GameObject* selectBtn = nullptr;
  eng::GameObject* buyBtn = nullptr;
  eng::GameObject* GetFreeBtn = nullptr;
  eng::GameObject* clickToStart = nullptr;    ///< the start hint
  eng::GameObject* notEnoughCoins = nullptr;  ///< the message
  /// "Showroom model" note, shown with the buying controls.
  eng::GameObject* showroomNote = nullptr;
  eng::Text* priceText = nullptr;
  int32_t vehicleCost = 0;
  std::vector<int32_t> vehicleCostArray;  ///< scene-set, price per vehicle index
  int32_t totalCoins = 0;                 ///< the balance as this screen last used it
  eng::Text* vehicleNameTxt = nullptr;
  /// "n / 30" beside the name (redrawn with it).
  eng::Text* vehicleNumberTxt = nullptr;
  std::vector<std::string> vehicleName;  ///< the 30 names, built at construction
  eng::Image* bikePerformance = nullptr;
  eng::Image* bikeSpeed = nullptr;
  eng::Image* bikeAcceleration = nullptr;
  /// Where the menu's pages are: the level page and the garage page (scene-set).
  eng::GameObject* levelPage = nullptr;
  eng::GameObject* garagePage = nullptr;
  /// The showroom's world (camera, stage, vehicles), shown while this page is.
  eng::GameObject* world = nullptr;

  Upgrade();

  void NextClick();
  void PreviousClick();
  void ChangeNextCar();
  void ChangePreviousCar();
  void FillBikeDetails(float value);
  void DecreaseBikeDetails(float value);
  void CheckBuyBtn();
  bool CarUnlockCheck(int index);
  void ChangeTruckDetails();
  void BuyClick();
  void NotEnoughCoin();
  void FreeClick(int index);
  void SelectClick();
  /// The close button: back to the garage, on vehicle 0 again.
  void cross();

  void on_create() override;
  void on_enable() override;
  void on_start() override;
  void on_disable() override;
  /// Left / Right (or the pad's d-pad) step like Previous / Next.
  void on_update() override;
  /// Return / A on the showroom: Select when the vehicle is owned, else Buy.
  void Confirm();

 private:
  void show_only(int index);
  eng::Sequence message();
};
