#pragma once
// GameEnum: the class-wide key names that several screens share. Each one is the symbol of
// the key catalogue (state/pref_keys.h) under the name the screens use.
#include <string_view>

#include "state/pref_keys.h"

class GameEnum {
 public:
  static constexpr std::string_view totalCoins = pref_keys::totalCoins.name;
  /// Named only; no screen stores it.
  static constexpr std::string_view vehiclePurchased = pref_keys::vehiclePurchased.name;
  static constexpr std::string_view levelUnlocked_twoPlayers =
      pref_keys::levelUnlocked_twoPlayers.name;
  static constexpr std::string_view levelUnlocked_fourPlayers =
      pref_keys::levelUnlocked_fourPlayers.name;
  static constexpr std::string_view levelUnlocked_sixPlayers =
      pref_keys::levelUnlocked_sixPlayers.name;
  /// Named only; no screen stores it.
  static constexpr std::string_view isShareDone = pref_keys::isShareDone.name;
};
