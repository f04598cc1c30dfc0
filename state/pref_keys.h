#pragma once
// Every key the game keeps in the preference store, each defined once with its value type
// and the value its readers get when the key is absent. Code names a key by its symbol here,
// never by a string of its own:
//
//   if (pref_keys::GameHelp.get() == 1) ...          // absent reads 0
//   pref_keys::MenuTutorial.set(1);                  // stored at once
//   pref_keys::UnlockedPlayer.set(2, pref_keys::Purchased);   // "UnlockedPlayer2"
//   eng::prefs().get_int(pref_keys::Cam);            // a key also converts to its string
//
// A key carries its type, so each key is always read and written with the same type. The
// symbols are spelled exactly like the stored keys, odd spellings included ("cardavailble",
// "lotteryavailabe", "spinavailabe").
//
// Yes/no values are ints 0 / 1, except "help", "IsRated", "IsFBShared" and
// "IsGoogleAuthenticate", which hold the strings "true" / "false".
#include <engine/prefs.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

namespace pref_keys {

/// An int key. `absent` is what get() returns when the key is not stored.
struct IntKey {
  std::string_view name;
  int32_t absent = 0;

  constexpr operator std::string_view() const { return name; }
  /// The stored value, or `absent` when the key is not stored (or holds another type).
  int32_t get() const { return eng::prefs().get_int(name, absent); }
  /// The stored value, or `def` (a reader's own default).
  int32_t get(int32_t def) const { return eng::prefs().get_int(name, def); }
  /// Stores `value` at once (visible to every later read; persisted by the store).
  void set(int32_t value) const { eng::prefs().set_int(name, value); }
  /// True when the key is stored.
  bool present() const { return eng::prefs().has_key(name); }
  /// Removes the key, so the next read gets `absent`.
  void erase() const { eng::prefs().delete_key(name); }
};

/// A float key.
struct FloatKey {
  std::string_view name;
  float absent = 0.0f;

  constexpr operator std::string_view() const { return name; }
  float get() const { return eng::prefs().get_float(name, absent); }
  float get(float def) const { return eng::prefs().get_float(name, def); }
  void set(float value) const { eng::prefs().set_float(name, value); }
  bool present() const { return eng::prefs().has_key(name); }
  void erase() const { eng::prefs().delete_key(name); }
};

/// A string key.
struct StringKey {
  std::string_view name;
  std::string_view absent = "";

  constexpr operator std::string_view() const { return name; }
  std::string get() const { return eng::prefs().get_string(name, absent); }
  std::string get(std::string_view def) const { return eng::prefs().get_string(name, def); }
  void set(std::string_view value) const { eng::prefs().set_string(name, value); }
  bool present() const { return eng::prefs().has_key(name); }
  void erase() const { eng::prefs().delete_key(name); }
};

/// A key per garage bike: the prefix followed directly by the decimal index, no leading
/// zeros and no separator ("UnlockedPlayer" + 2 = "UnlockedPlayer2").
struct IndexedStringKey {
  std::string_view prefix;
  std::string_view absent = "";

  /// The full key of index `i`.
  std::string name(int i) const { return std::string(prefix) + std::to_string(i); }
  std::string get(int i) const { return eng::prefs().get_string(name(i), absent); }
  void set(int i, std::string_view value) const { eng::prefs().set_string(name(i), value); }
  bool present(int i) const { return eng::prefs().has_key(name(i)); }
};

/// An int key per garage bike ("bike" + 0 = "bike0").
struct IndexedIntKey {
  std::string_view prefix;
  int32_t absent = 0;

  std::string name(int i) const { return std::string(prefix) + std::to_string(i); }
  int32_t get(int i) const { return eng::prefs().get_int(name(i), absent); }
  void set(int i, int32_t value) const { eng::prefs().set_int(name(i), value); }
  bool present(int i) const { return eng::prefs().has_key(name(i)); }
};

// Stored texts with a meaning.
inline constexpr std::string_view Purchased = "Purchased";  ///< an owned garage bike
inline constexpr std::string_view True = "true";
inline constexpr std::string_view False = "false";

// --- Coins, levels and bikes ---------------------------------------------------------------

/// Coin balance; moves both ways, no bounds.
inline constexpr IntKey totalCoins{"totalCoins", 0};
/// Open levels of each race size: levels 1 to the count are open (1 to 15).
inline constexpr IntKey levelUnlocked_twoPlayers{"levelUnlocked_twoPlayers", 0};
inline constexpr IntKey levelUnlocked_fourPlayers{"levelUnlocked_fourPlayers", 0};
inline constexpr IntKey levelUnlocked_sixPlayers{"levelUnlocked_sixPlayers", 0};
/// "Purchased" when garage bike i (0 to 9) is owned; anything else means locked.
inline constexpr IndexedStringKey UnlockedPlayer{"UnlockedPlayer", ""};
/// Garage index of the bike the player races with.
inline constexpr IntKey selectedPlayer{"selectedPlayer", 0};
/// 1 when vehicle i is owned on the upgrade screen.
inline constexpr IndexedIntKey bike{"bike", 0};
/// 1 once the first-race reward (bike 2) has been granted.
inline constexpr IntKey level_1_reward{"level_1_reward", 0};
/// 1 once the reward bike has been put into use on level 2.
inline constexpr IntKey bikereward{"bikereward", 0};
/// 1 after the daily reward's final grant opened every bike / every level.
inline constexpr IntKey unlock_all_bikes{"unlock_all_bikes", 0};
inline constexpr IntKey unlock_all_levels{"unlock_all_levels", 0};
/// Named for a purchase record and a share record; the game stores neither.
inline constexpr IntKey vehiclePurchased{"vehiclePurchased", 0};
inline constexpr IntKey isShareDone{"isShareDone", 0};

// --- The saved-progress accessor's own keys (my_SaveData) ----------------------------------

inline constexpr FloatKey music{"music", 0.5f};
inline constexpr IntKey Level{"Level", 1};
inline constexpr IntKey Mode2Level{"Mode2Level", 1};
inline constexpr IntKey playMode{"playMode", 1};

// --- Race scene ----------------------------------------------------------------------------

/// 1 once the in-race help panel has been shown.
inline constexpr IntKey GameHelp{"GameHelp", 0};
/// Non-zero once the level-1 intro video has played.
inline constexpr IntKey VidFirstTime{"VidFirstTime", 0};
/// "false" once the help panel's continue button has been pressed.
inline constexpr StringKey help{"help", ""};
/// Last race camera choice: 0 first camera (or never pressed), 1 second camera.
inline constexpr IntKey Cam{"Cam", 0};
/// 1: the boost meter does not drain while boosting.
inline constexpr IntKey unlimitedboost{"unlimitedboost", 0};

// --- Menu, profile and first run -----------------------------------------------------------

inline constexpr IntKey privacy{"privacy", 0};
inline constexpr IntKey FirstUser{"FirstUser", 0};
/// Menu tutorial pointers show only while this is not 1.
inline constexpr IntKey MenuTutorial{"MenuTutorial", 0};
/// Menu sound toggle: 0 on, 1 off.
inline constexpr IntKey SoundStatus{"SoundStatus", 0};
inline constexpr IntKey AvatarSelectionComplete{"AvatarSelectionComplete", 0};
inline constexpr StringKey playername{"playername", ""};
/// 1-based avatar index; 0 = none chosen.
inline constexpr IntKey playerimage{"playerimage", 0};
/// Stored as 1 when the upgrade screen's hand pointer first shows; readers test present().
inline constexpr IntKey handhelp{"handhelp", 0};

// --- Rewards -------------------------------------------------------------------------------

/// Index of the next daily reward, 0 to 7.
inline constexpr IntKey RewardDay{"RewardDay", 0};
/// Moment from which the next daily reward may be claimed; readers test present().
inline constexpr StringKey SavedDate{"SavedDate", ""};
inline constexpr IntKey spinavailabe{"spinavailabe", 0};
inline constexpr IntKey SpinTutorial{"SpinTutorial", 0};
inline constexpr IntKey cardavailble{"cardavailble", 0};
inline constexpr IntKey lotteryavailabe{"lotteryavailabe", 0};
/// The last five prizes of the wheel, the card lottery and the slot lottery, newest first,
/// separated by '|' (shown on each screen).
inline constexpr StringKey WheelHistory{"WheelHistory", ""};
inline constexpr StringKey CardHistory{"CardHistory", ""};
inline constexpr StringKey SlotHistory{"SlotHistory", ""};

// --- Sound settings ------------------------------------------------------------------------

/// Last master-volume slider position; its readers pass no default, so absent is 0.0.
inline constexpr FloatKey vol{"vol", 0.0f};
/// Master volume in force, 0 to 1.
inline constexpr FloatKey volume{"volume", 0.5f};
/// Music volume, 0 to 1.
inline constexpr FloatKey myMusic{"myMusic", 0.5f};
/// Music, sound, hint and notification switches: 1 on; absent counts as on.
inline constexpr IntKey mkey{"mkey", 1};
inline constexpr IntKey skey{"skey", 1};
inline constexpr IntKey Hintkey{"Hintkey", 1};
inline constexpr IntKey NotifKey{"NotifKey", 1};
/// The ghost of the player's best run rides along in races and time trials: 1 (absent) on,
/// 0 off.
inline constexpr IntKey Ghost{"Ghost", 1};

// --- Display -------------------------------------------------------------------------------

/// The desktop window's frame cap in frames a second: 0 none, absent (or below 0) the
/// display's refresh rate. `--frame-cap` overrides it for one run.
inline constexpr IntKey FrameCap{"FrameCap", -1};

// --- Services ------------------------------------------------------------------------------

/// "true" once a games-service sign-in has succeeded; its reader's default is "false".
inline constexpr StringKey IsGoogleAuthenticate{"IsGoogleAuthenticate", "false"};
inline constexpr StringKey IsRated{"IsRated", ""};
inline constexpr StringKey IsFBShared{"IsFBShared", ""};
/// The local games service: 1 once achievement i (1 to 10) is unlocked ("achievement_3").
inline constexpr IndexedIntKey achievement{"achievement_", 0};
/// The local games service's leaderboard "leaderboard_best_score": the player's best finishing
/// time in seconds on each level of each race size, e.g. "leaderboard_best_score_four_7";
/// absent until the level has been finished once.
struct BestTimeKey {
  std::string_view prefix;
  /// `race_size` as the menu numbers it (two 0, four 1, six 2), `level` 1 to 15.
  std::string name(int race_size, int level) const {
    static constexpr std::string_view kSizes[] = {"two", "four", "six"};
    const std::string_view size = race_size >= 0 && race_size < 3 ? kSizes[race_size] : "other";
    return std::string(prefix) + "_" + std::string(size) + "_" + std::to_string(level);
  }
  bool present(int race_size, int level) const {
    return eng::prefs().has_key(name(race_size, level));
  }
  float get(int race_size, int level) const {
    return eng::prefs().get_float(name(race_size, level), 0.0f);
  }
  void set(int race_size, int level, float seconds) const {
    eng::prefs().set_float(name(race_size, level), seconds);
  }
};
inline constexpr BestTimeKey leaderboard_best_score{"leaderboard_best_score"};

// --- Race size to unlock count ---------------------------------------------------------------

/// The unlock-count key of a race size given as `ModeSelection.NoOfRacers` (two 0, four 1,
/// six 2); nullptr for any other value.
inline const IntKey* level_unlocked_key_for_race_size(int no_of_racers) {
  switch (no_of_racers) {
    case 0:
      return &levelUnlocked_twoPlayers;
    case 1:
      return &levelUnlocked_fourPlayers;
    case 2:
      return &levelUnlocked_sixPlayers;
    default:
      return nullptr;
  }
}

/// Levels of each race size.
inline constexpr int kLevelsPerRaceSize = 15;

/// The count of open levels under `key`, limited to 1..15: a count never stored, or one a
/// damaged store holds, still opens level 1 and never more levels than there are.
inline int open_level_count(const IntKey& key) {
  return std::clamp(key.get(), 1, kLevelsPerRaceSize);
}

/// The same for a race size given as `GameManager.playVs` (twoPlayers 1, fourPlayers 2,
/// sixPlayers 3); nullptr for onePlayer and any other value.
inline const IntKey* level_unlocked_key_for_play_vs(int play_vs) {
  return level_unlocked_key_for_race_size(play_vs - 1);
}

}  // namespace pref_keys
