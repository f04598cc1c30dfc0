// The saved-progress accessor and the key catalogue, over an empty in-memory store.
#include <engine/log.h>
#include <engine/prefs.h>

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "state/game_enum.h"
#include "state/my_save_data.h"
#include "state/pref_keys.h"

namespace {

// The store and the two notifications are global and outlive a test, so both ends of the fixture
// reset what the tests change.
class SavedProgressTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::log_set_quiet(true);
    eng::prefs().open_memory();
  }
  void TearDown() override {
    // The tests subscribe lambdas that hold references to their own locals. Left in place, they
    // would be called by a later write to Coins, after those locals are gone.
    my_SaveData::allCashUpdate.clear();
    my_SaveData::allGemsUpdate.clear();
    eng::prefs().open_memory();
  }
  eng::PrefStore& store() { return eng::prefs(); }
};

// Each accessor property: what an empty store reads, and the exact key a write lands under.
struct PropertyCase {
  // Values travel as double so that one table can hold the integer properties and the float one;
  // is_float then picks the store getter that matches the stored type.
  const char* key;
  std::function<double()> read;
  std::function<void(double)> write;
  double absent;
  bool is_float;
};

TEST_F(SavedProgressTest, PropertiesReadTheirDefaultsAndWriteTheirOwnKeys) {
  // A property and its key may differ in name: Coins lands under totalCoins and ModeID under
  // playMode. The default is 1 for the levels and the mode, 0 for coins and player, 0.5 for music.
  const std::vector<PropertyCase> cases = {
      {"totalCoins", [] { return my_SaveData::Coins.get(); },
       [](double v) { my_SaveData::Coins = static_cast<int32_t>(v); }, 0, false},
      {"selectedPlayer", [] { return my_SaveData::selectedPlayer.get(); },
       [](double v) { my_SaveData::selectedPlayer = static_cast<int32_t>(v); }, 0, false},
      {"music", [] { return my_SaveData::music.get(); },
       [](double v) { my_SaveData::music = static_cast<float>(v); }, 0.5, true},
      {"Level", [] { return my_SaveData::Level.get(); },
       [](double v) { my_SaveData::Level = static_cast<int32_t>(v); }, 1, false},
      {"Mode2Level", [] { return my_SaveData::Mode2Level.get(); },
       [](double v) { my_SaveData::Mode2Level = static_cast<int32_t>(v); }, 1, false},
      {"playMode", [] { return my_SaveData::ModeID.get(); },
       [](double v) { my_SaveData::ModeID = static_cast<int32_t>(v); }, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    // This read has to come before the write, while the key is still absent. 0.5 and the whole
    // numbers are exact in float and double, so a strict comparison works.
    EXPECT_DOUBLE_EQ(c.read(), c.absent);
    c.write(7);
    // The fallback of -1 differs from the written 7, so a value stored under some other key fails
    // here.
    if (c.is_float)
      EXPECT_FLOAT_EQ(store().get_float(c.key, -1), 7.0f);
    else
      EXPECT_EQ(store().get_int(c.key, -1), 7);
    EXPECT_DOUBLE_EQ(c.read(), 7);
  }
  // Nothing but those six keys was written.
  EXPECT_EQ(store().entries().size(), cases.size());
}

TEST_F(SavedProgressTest, WritingCoinsStoresThenNotifiesOnce) {
  int calls = 0;
  int32_t seen = -1;
  my_SaveData::allCashUpdate.subscribe([&] {
    ++calls;
    // Reads the store inside the callback: a notification sent before the write would see
    // something other than 250.
    seen = store().get_int("totalCoins");
  });
  my_SaveData::Coins = 250;
  EXPECT_EQ(store().get_int("totalCoins"), 250);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(seen, 250) << "subscribers run after the value is stored";
}

TEST_F(SavedProgressTest, WritingCoinsWithoutSubscribersStillStores) {
  // Makes sure that no subscriber is left from an earlier test; otherwise the write below would
  // not cover the empty list.
  ASSERT_FALSE(my_SaveData::allCashUpdate.has_subscribers());
  my_SaveData::Coins = 250;
  EXPECT_EQ(store().get_int("totalCoins"), 250);
  EXPECT_EQ(int32_t{my_SaveData::Coins}, 250);
}

TEST_F(SavedProgressTest, OnlyWritesThroughCoinsNotify) {
  int cash = 0, gems = 0;
  my_SaveData::allCashUpdate.subscribe([&] { ++cash; });
  my_SaveData::allGemsUpdate.subscribe([&] { ++gems; });
  // These two writes reach the same key as Coins but go around the property, and the notification
  // belongs to the property. Code that needs the coin display refreshed has to write through
  // Coins.
  store().set_int("totalCoins", 99);
  pref_keys::totalCoins.set(98);
  my_SaveData::selectedPlayer = 3;
  my_SaveData::Level = 4;
  my_SaveData::music = 0.25f;
  EXPECT_EQ(cash, 0);
  my_SaveData::Coins = 1;
  EXPECT_EQ(cash, 1);
  EXPECT_EQ(gems, 0) << "nothing raises allGemsUpdate";
}

TEST_F(SavedProgressTest, AddingAndSpendingCoinsIsOneReadAddWrite) {
  int calls = 0;
  my_SaveData::allCashUpdate.subscribe([&] { ++calls; });
  // Set through the store, so this start value adds nothing to the count of calls.
  store().set_int("totalCoins", 100);
  my_SaveData::Coins += 10;
  EXPECT_EQ(store().get_int("totalCoins"), 110);
  my_SaveData::Coins -= 500;  // no bounds: a balance may go below zero
  EXPECT_EQ(store().get_int("totalCoins"), -390);
  // One call for each compound assignment: the read inside += and -= raises nothing and the result
  // is written once.
  EXPECT_EQ(calls, 2);
  // The int range is the only limit; the sum never wraps around.
  my_SaveData::Coins = INT32_MAX - 5;
  // The true sum is INT32_MAX + 5, which does not fit, so the result stays at INT32_MAX instead of
  // turning negative.
  my_SaveData::Coins += 10;
  EXPECT_EQ(store().get_int("totalCoins"), INT32_MAX);
}

TEST_F(SavedProgressTest, SubscribersRunInOrderAndMayLeaveDuringTheCall) {
  std::vector<int> order;
  Notification& n = my_SaveData::allCashUpdate;
  // Declared before the first subscriber because that lambda captures it by reference. The real
  // handle is filled in below, before the first notification runs.
  Notification::Handle second = 0;
  n.subscribe([&] {
    order.push_back(1);
    n.unsubscribe(second);  // removed before its turn: skipped this time already
  });
  second = n.subscribe([&] { order.push_back(2); });
  Notification::Handle third = n.subscribe([&] { order.push_back(3); });
  my_SaveData::Coins = 5;
  // Removing the second entry while the list is being run must not make the third one miss its
  // turn.
  EXPECT_EQ(order, (std::vector<int>{1, 3}));
  EXPECT_TRUE(n.unsubscribe(third));
  // A handle that is already gone gives false and changes nothing. The first subscriber relies on
  // this in the next round, when it removes the second one again.
  EXPECT_FALSE(n.unsubscribe(third));
  order.clear();
  my_SaveData::Coins = 6;
  EXPECT_EQ(order, (std::vector<int>{1}));
}

TEST_F(SavedProgressTest, InstanceIsOneObjectReachingTheSameValues) {
  EXPECT_EQ(&my_SaveData::Instance(), &my_SaveData::Instance());
  // Written through the object and read through the class name: both reach one value.
  my_SaveData::Instance().Coins = 42;
  EXPECT_EQ(int32_t{my_SaveData::Coins}, 42);
}

// Stored keys are spelled letter for letter, odd spellings included.
TEST_F(SavedProgressTest, KeysAreSpelledExactly) {
  const std::vector<std::pair<std::string_view, const char*>> keys = {
      {pref_keys::cardavailble, "cardavailble"},
      {pref_keys::lotteryavailabe, "lotteryavailabe"},
      {pref_keys::spinavailabe, "spinavailabe"},
      {pref_keys::levelUnlocked_twoPlayers, "levelUnlocked_twoPlayers"},
      {pref_keys::level_1_reward, "level_1_reward"},
      {pref_keys::IsGoogleAuthenticate, "IsGoogleAuthenticate"},
      {pref_keys::Hintkey, "Hintkey"},
      {pref_keys::NotifKey, "NotifKey"},
      {GameEnum::totalCoins, "totalCoins"},
      {GameEnum::vehiclePurchased, "vehiclePurchased"},
      {GameEnum::levelUnlocked_fourPlayers, "levelUnlocked_fourPlayers"},
      {GameEnum::levelUnlocked_sixPlayers, "levelUnlocked_sixPlayers"},
      {GameEnum::isShareDone, "isShareDone"},
  };
  // A saved value is found by its key text alone. Correcting an odd spelling would make existing
  // saves read as defaults.
  for (const auto& [symbol, spelled] : keys) EXPECT_EQ(symbol, spelled);
  // The index is appended in plain decimal with no separator or padding, as 2 and 10 show.
  EXPECT_EQ(pref_keys::UnlockedPlayer.name(2), "UnlockedPlayer2");
  EXPECT_EQ(pref_keys::UnlockedPlayer.name(10), "UnlockedPlayer10");
  EXPECT_EQ(pref_keys::bike.name(0), "bike0");
  pref_keys::UnlockedPlayer.set(2, pref_keys::Purchased);
  EXPECT_EQ(store().get_string("UnlockedPlayer2"), "Purchased");
}

TEST_F(SavedProgressTest, AbsentKeysReadTheirCatalogueDefaults) {
  EXPECT_FLOAT_EQ(pref_keys::vol.get(), 0.0f);
  EXPECT_FLOAT_EQ(pref_keys::volume.get(), 0.5f);
  EXPECT_FLOAT_EQ(pref_keys::myMusic.get(), 0.5f);
  EXPECT_EQ(pref_keys::IsGoogleAuthenticate.get(), "false");
  EXPECT_EQ(pref_keys::mkey.get(), 1) << "absent switches count as on";
  // An absent entry reads as an empty string, which differs from Purchased, so a bike without an
  // entry counts as locked.
  EXPECT_EQ(pref_keys::UnlockedPlayer.get(4), "");
  // get() gives a default for an absent key, so present() is the way to tell "never stored" from a
  // stored default.
  EXPECT_FALSE(pref_keys::handhelp.present());
  EXPECT_TRUE(store().entries().empty()) << "reading stores nothing";
}

TEST_F(SavedProgressTest, RaceSizeNamesItsUnlockCountKey) {
  struct Case {
    int no_of_racers;
    const char* key;  // nullptr: no key
  };
  // 0 to 2 are the known sizes; 3 and -1 lie just outside on either end and must give no key.
  for (Case c : {Case{0, "levelUnlocked_twoPlayers"}, Case{1, "levelUnlocked_fourPlayers"},
                 Case{2, "levelUnlocked_sixPlayers"}, Case{3, nullptr}, Case{-1, nullptr}}) {
    SCOPED_TRACE(c.no_of_racers);
    const pref_keys::IntKey* by_size = pref_keys::level_unlocked_key_for_race_size(c.no_of_racers);
    // The race side numbers the same sizes one higher (onePlayer = 0 has no key).
    const pref_keys::IntKey* by_play_vs =
        pref_keys::level_unlocked_key_for_play_vs(c.no_of_racers + 1);
    if (!c.key) {
      EXPECT_EQ(by_size, nullptr);
      EXPECT_EQ(by_play_vs, nullptr);
      continue;
    }
    ASSERT_NE(by_size, nullptr);
    EXPECT_EQ(by_size->name, c.key);
    // Compares addresses: both lookups return the same key object, not two with equal names.
    EXPECT_EQ(by_play_vs, by_size);
  }
  EXPECT_EQ(pref_keys::level_unlocked_key_for_play_vs(0), nullptr);
}

TEST_F(SavedProgressTest, ValuesSurviveReopeningTheStoreFile) {
  // The process id keeps test runs going on at the same time from sharing a file.
  auto path = std::filesystem::temp_directory_path() /
              ("dirtline_saved_progress_" + std::to_string(::getpid()) + ".sqlite");
  std::filesystem::remove(path);
  ASSERT_TRUE(store().open(path.string()));
  my_SaveData::Coins = 250;
  my_SaveData::selectedPlayer = 4;
  store().close();
  // An empty store in between proves that 250 is read back from the file and not from something
  // kept in memory.
  store().open_memory();
  EXPECT_EQ(int32_t{my_SaveData::Coins}, 0);
  ASSERT_TRUE(store().open(path.string()));
  EXPECT_EQ(int32_t{my_SaveData::Coins}, 250);
  EXPECT_EQ(int32_t{my_SaveData::selectedPlayer}, 4);
  // Switches away from the file before it is deleted. SQLite can leave -wal and -shm files beside
  // the database, and removing a file that does not exist is no error.
  store().open_memory();
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path.string() + suffix);
}

}  // namespace
