#pragma once
// my_SaveData: the saved-progress accessor over the preference store, for the values most
// screens use. It keeps no copy: every read goes to the store and every write is stored at
// once.
//
// C++ form. The accessor's properties are class-wide members (SavedProperty) that read and
// write like fields:
//
//   int32_t coins = my_SaveData::Coins;     // "totalCoins", 0 when absent
//   my_SaveData::Coins = coins + 500;       // stored, then allCashUpdate is raised
//   my_SaveData::Coins += 10;               // the same read, add and write
//   my_SaveData::selectedPlayer = 2;        // stored; raises nothing
//   my_SaveData::Instance().Coins           // the single instance reaches the same members
//
//   auto h = my_SaveData::allCashUpdate.subscribe([] { redraw_coins(); });
//   my_SaveData::allCashUpdate.unsubscribe(h);   // e.g. when the coin display is disabled
//
// Only writes through `Coins` raise `allCashUpdate`; writing "totalCoins" straight into the
// store raises nothing. `allGemsUpdate` exists beside it and nothing raises it.
#include <cstdint>

#include "state/notification.h"
#include "state/pref_keys.h"
#include "state/saved_property.h"

class my_SaveData {
 public:
  using IntProperty = SavedProperty<pref_keys::IntKey, int32_t>;
  using FloatProperty = SavedProperty<pref_keys::FloatKey, float>;

  /// The single accessor: created on first use, never replaced, alive to the end of the run.
  static my_SaveData& Instance();

  /// Raised after every write through `Coins`; no arguments.
  static inline Notification allCashUpdate;
  /// Declared beside `allCashUpdate`; nothing raises it.
  static inline Notification allGemsUpdate;

  /// Coin balance, "totalCoins" (absent 0). Writes raise `allCashUpdate`.
  static constinit inline IntProperty Coins{pref_keys::totalCoins, &allCashUpdate};
  /// Garage index of the bike the race uses, "selectedPlayer" (absent 0).
  static constinit inline IntProperty selectedPlayer{pref_keys::selectedPlayer};
  /// "music" (absent 0.5).
  static constinit inline FloatProperty music{pref_keys::music};
  /// "Level" (absent 1).
  static constinit inline IntProperty Level{pref_keys::Level};
  /// "Mode2Level" (absent 1).
  static constinit inline IntProperty Mode2Level{pref_keys::Mode2Level};
  /// "playMode" (absent 1).
  static constinit inline IntProperty ModeID{pref_keys::playMode};

  my_SaveData(const my_SaveData&) = delete;
  my_SaveData& operator=(const my_SaveData&) = delete;

 private:
  my_SaveData() = default;
};
