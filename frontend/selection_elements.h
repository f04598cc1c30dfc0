#pragma once
// Selection_Elements: the garage's info panel and controls, set by the garage builder. The
// four bars are filled images; the groups `BuySpec` and `startSpec` hold the buying and the
// start controls.
#include <engine/object.h>

struct Selection_Elements {
  /// Filled images (horizontal fill) of the four figures.
  eng::GameObject* enginePowerbar = nullptr;
  eng::GameObject* vehicleSpeedbar = nullptr;
  eng::GameObject* vehicleGripbar = nullptr;
  eng::GameObject* Weightbar = nullptr;
  eng::GameObject* SelectBtn = nullptr;
  eng::GameObject* playBtn = nullptr;
  eng::GameObject* NextBtn = nullptr;
  eng::GameObject* PrevBtn = nullptr;
  eng::GameObject* BuyButton = nullptr;
  /// The rewarded-video unlock button.
  eng::GameObject* unlockFree = nullptr;
  /// The group of buying controls.
  eng::GameObject* BuySpec = nullptr;
  /// The group of start controls.
  eng::GameObject* startSpec = nullptr;
  /// Texts.
  eng::GameObject* bikePrice = nullptr;
  eng::GameObject* bike_Name = nullptr;
  eng::GameObject* bikeTotalPower = nullptr;
  eng::GameObject* bikeMaxPower = nullptr;
  /// The price display.
  eng::GameObject* priceObj = nullptr;
};
