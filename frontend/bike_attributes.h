#pragma once
// BikeAttributes: one garage bike as the garage page shows it: its number and showroom
// object, the four bar values, whether it is locked and how it is unlocked, and the texts of
// its badge. The garage builder fills one per bike from the bike table.
#include <engine/object.h>

#include <string>

struct BikeAttributes {
  /// The bike's number; its unlock key is "UnlockedPlayer" + bikeID.
  int bikeID = 0;
  /// The bike's showroom object.
  eng::GameObject* bikeObject = nullptr;
  /// The four bar values, 0 to 100.
  int enginePower = 0;
  int vehicleSpeed = 0;
  int vehicleGrip = 0;
  int Weight = 0;
  /// Not ridable; recomputed from the unlock key for every bike but the first.
  bool Locked = true;
  /// The bike table describes this bike. Without it (bad bike content) the bike is neither
  /// sold nor ridden, whatever its unlock key says.
  bool available = true;
  /// Bought with coins (or unlocked by a rewarded video).
  bool UnlockThroughCoins = false;
  /// Price in coins.
  int CoinsPrice = 0;
  std::string bikeName;
  /// Engine power and peak power with boost, hp, shown as texts.
  int totalPower = 0;
  int maxPower = 0;
};
