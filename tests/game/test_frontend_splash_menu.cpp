// The splash scene and the main menu: consent and first-run grants, first menu start, the
// sound toggle, the coin text and the ways Play leads to the race.
#include <engine/scene.h>
#include <engine/time.h>
#include <engine/ui_image.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "frontend/level_selection.h"
#include "frontend/mode_selection.h"
#include "frontend/multiplayerpage.h"
#include "race/game_manager.h"
#include "services/remote_config.h"
#include "state/my_save_data.h"
#include "state/pref_keys.h"
#include "state/race_choice.h"
#include "test_frontend_fixture.h"

namespace {

using namespace pref_keys;

TEST_F(FrontendTest, FreshStoreShowsOnlyThePrivacyPanelUntilOk) {
  load_scene("Splash");
  // Eight seconds is longer than the five the loading overlay takes after consent, so a splash
  // that did not wait for the button would have reached the menu by now.
  run_game(8);
  EXPECT_EQ(eng::SceneManager::active_name(), "Splash");
  EXPECT_TRUE(active("privacypol"));
  EXPECT_FALSE(active("loading"));
  EXPECT_FALSE(privacy.present());
  EXPECT_FALSE(spinavailabe.present());

  tap("privacyOkBtn");
  EXPECT_EQ(privacy.get(), 1);
  EXPECT_EQ(spinavailabe.get(), 1);
  EXPECT_EQ(lotteryavailabe.get(), 1);
  EXPECT_EQ(cardavailble.get(), 1);
  EXPECT_EQ(MenuTutorial.get(), 1);
  EXPECT_TRUE(active("loading"));
  // The two waits bracket the change of scene: still the splash after 4.8 s, the menu after 5.1 s.
  run_game(4.8);
  EXPECT_EQ(eng::SceneManager::active_name(), "Splash");
  run_game(0.3);
  EXPECT_EQ(eng::SceneManager::active_name(), "MainMenu");
}

TEST_F(FrontendTest, LaterStartGoesStraightToTheLoadingOverlayAndTheMenu) {
  privacy.set(1);
  // Zero is a marker: consent writes 1 here, so a second round of grants at this start would show
  // in the last checks.
  spinavailabe.set(0);
  load_scene("Splash");
  frames(2);
  EXPECT_FALSE(active("privacypol"));
  EXPECT_TRUE(active("loading"));
  run_game(5.1);
  EXPECT_EQ(eng::SceneManager::active_name(), "MainMenu");
  EXPECT_EQ(spinavailabe.get(), 0) << "the grants are made once, at consent";
  EXPECT_TRUE(active("MainMenu"));
}

TEST_F(FrontendTest, FirstMenuStartOpensLevelOneOfEveryRaceSizeOnce) {
  struct Case {
    int first_user;
    int before[3];
    int after[3];
  };
  // With FirstUser 0 the menu's start puts every race size back to level 1, even from 7, 3 and 15;
  // with FirstUser 1 the same numbers stay as they are.
  const Case cases[] = {
      {0, {7, 3, 15}, {1, 1, 1}},
      {1, {7, 3, 15}, {7, 3, 15}},
  };
  // The order here is the column order of before and after: two, four, then six players.
  const IntKey* keys[3] = {&levelUnlocked_twoPlayers, &levelUnlocked_fourPlayers,
                           &levelUnlocked_sixPlayers};
  for (const Case& c : cases) {
    FirstUser.set(c.first_user);
    for (int i = 0; i < 3; ++i) keys[i]->set(c.before[i]);
    open_menu();
    EXPECT_EQ(FirstUser.get(), 1);
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(keys[i]->get(), c.after[i]) << "FirstUser " << c.first_user << ", size " << i;
  }
}

TEST_F(FrontendTest, SoundToggleFollowsSoundStatusAndLeavesOtherValuesAlone) {
  struct Case {
    int status;
    float volume_on_open;
    const char* picture_on_open;
    int status_after_toggle;
    float volume_after_toggle;
    const char* picture_after_toggle;
  };
  // Sound on is the saved master volume ("volume" 0.8 here), never a forced full volume.
  const Case cases[] = {
      {0, 0.8f, "speaker_on", 1, 0, "speaker_off"},
      {1, 0, "speaker_off", 0, 0.8f, "speaker_on"},
      {2, 0.37f, "speaker_on", 2, 0.37f, "speaker_on"},
  };
  for (const Case& c : cases) {
    SoundStatus.set(c.status);
    volume.set(0.8f);
    // 0.37 is neither silence nor the saved 0.8, so finding it after open_menu proves that nothing
    // set the volume.
    eng::AudioListener::volume = 0.37f;
    open_menu();
    // The icon is looked up again at each call, so the lambda reads the menu that is open now and
    // not one from an earlier case.
    auto picture = [] {
      return eng::ui::image_of(object("SoundToggleButton")->child("Icon"))->sprite.name;
    };
    EXPECT_FLOAT_EQ(eng::AudioListener::volume, c.volume_on_open) << "status " << c.status;
    EXPECT_EQ(picture(), c.picture_on_open) << "status " << c.status;
    tap("SoundToggleButton");
    EXPECT_EQ(SoundStatus.get(), c.status_after_toggle);
    EXPECT_FLOAT_EQ(eng::AudioListener::volume, c.volume_after_toggle) << "status " << c.status;
    EXPECT_EQ(picture(), c.picture_after_toggle) << "status " << c.status;
  }
}

// The backdrop's jumping rider shows with the main menu only: the other pages' panels would
// have it half hidden behind them (the level page's grid, the settings and exit dialogs).
TEST_F(FrontendTest, TheBackdropsRiderShowsWithTheMainMenuOnly) {
  open_menu();
  eng::Image* backdrop = eng::ui::image_of(object("Backdrop"));
  ASSERT_NE(backdrop, nullptr);
  EXPECT_EQ(backdrop->sprite.name, "backdrop_no_rider");
  EXPECT_TRUE(active("BackdropRider"));
  // Each pair is the button that leaves the main menu and the button on the opened page that comes
  // back to it.
  const char* pages[][2] = {{"SettingsButton", "SettingsBackButton"},
                            {"ExitButton", "ExitNoButton"},
                            {"PlayButton", "ModesBackButton"}};
  for (auto& p : pages) {
    SCOPED_TRACE(p[0]);
    tap(p[0]);
    run_game(1.5);
    // The backdrop itself stays on behind the other pages; only the rider, an object of its own,
    // is switched off.
    EXPECT_TRUE(active("Backdrop"));
    EXPECT_FALSE(active("BackdropRider"));
    tap(p[1]);
    run_game(1.5);
    EXPECT_TRUE(active("BackdropRider"));
  }
}

// The cases cover zero, a large number without digit grouping, a minus sign and the largest 32-bit
// int.
TEST_F(FrontendTest, CoinTextIsPlainDecimalDigits) {
  const std::pair<int, const char*> cases[] = {
      {0, "0"}, {1234567, "1234567"}, {-250, "-250"}, {2147483647, "2147483647"}};
  for (auto [coins, shown] : cases) {
    totalCoins.set(coins);
    open_menu();
    EXPECT_EQ(text("totalCoinsText"), shown);
  }
}

TEST_F(FrontendTest, EscapeIsEachPagesBackButton) {
  open_menu();
  // The key is released again each time, so every call is a separate press and one press cannot
  // run through several pages.
  auto escape = [this] {
    eng::Input::get()->inject_key("Escape", true);
    frames(2);
    eng::Input::get()->inject_key("Escape", false);
    frames(2);
  };
  tap("SettingsButton");
  escape();
  EXPECT_TRUE(active("MainMenu"));
  EXPECT_FALSE(active("SettingsPanel"));
  to_level_page("FourPlayersButton");
  escape();
  // When the garage page is in use it lies between the level page and the mode page, so the way
  // back takes one more Escape.
  if (menu_pages::kGaragePageReady) {
    EXPECT_TRUE(active("BikeSelection"));
    escape();
  }
  EXPECT_TRUE(active("ModeSelection"));
  escape();
  EXPECT_TRUE(active("MainMenu"));
  // The main menu has no page behind it, so Escape opens the exit question there. A second Escape
  // answers No: the menu is back and the engine is not quitting.
  escape();
  EXPECT_TRUE(active("ExitPanel"));
  EXPECT_FALSE(active("MainMenu"));
  escape();
  EXPECT_TRUE(active("MainMenu"));
  EXPECT_FALSE(eng::Engine::get().quitting());
  tap("ExitButton");
  tap("ExitYesButton");
  EXPECT_TRUE(eng::Engine::get().quitting());
}

// Return presses the visible page's main button: Play on the main menu, Back on the settings,
// Yes on the exit confirmation.
TEST_F(FrontendTest, ReturnIsEachPagesMainButton) {
  open_menu();
  auto enter = [this] {
    eng::Input::get()->inject_key("Return", true);
    frames(2);
    eng::Input::get()->inject_key("Return", false);
    frames(3);
  };
  tap("SettingsButton");
  enter();
  EXPECT_TRUE(active("MainMenu"));
  EXPECT_FALSE(active("SettingsPanel"));
  tap("ExitButton");
  ASSERT_TRUE(active("ExitPanel"));
  // Checked before Return is pressed, so that the quit seen below comes from the key and not from
  // opening the panel.
  EXPECT_FALSE(eng::Engine::get().quitting());
  enter();
  EXPECT_TRUE(eng::Engine::get().quitting());
}

TEST_F(FrontendTest, CoinTextFollowsCoinWritesWhileTheMenuIsOpen) {
  open_menu();
  // No frame runs between this write and the check, so the display has to follow the write itself
  // and not a later update.
  my_SaveData::Coins = 750;
  EXPECT_EQ(text("totalCoinsText"), "750");
  // Once the menu scene is gone, coin writes reach no stale display.
  load_scene("Splash");
  frames(2);
  // A display still subscribed after its scene is gone would be called on the next coin write,
  // with its text object already destroyed.
  EXPECT_FALSE(my_SaveData::allCashUpdate.has_subscribers());
}

// Play's route depends on a remote switch, so these tests feed RemoteConfig from a temporary file,
// which goes away with each test.
class PlayPathTest : public FrontendTest {
 protected:
  void TearDown() override {
    // Removing a file that does not exist is no error, so tests that never call remote_flags can
    // share this.
    std::filesystem::remove(flags_file_);
    FrontendTest::TearDown();
  }
  // Makes the remote configuration supply `json` (as a fetch from the service would).
  void remote_flags(const std::string& json) {
    // The unnamed stream is closed at the end of the statement, before the fetch reads the file.
    // Call this after open_menu, as RemoteConfig::instance has to exist, and before the tap that
    // reads the switch.
    std::ofstream(flags_file_) << json;
    ASSERT_TRUE(RemoteConfig::instance);
    RemoteConfig::instance->path = flags_file_;
    ASSERT_TRUE(RemoteConfig::instance->FetchDataAsync());
  }
  std::string flags_file_ =
      (std::filesystem::temp_directory_path() / ("dirtline-flags-" + std::to_string(getpid())))
          .string();
};

TEST_F(PlayPathTest, WithoutTheLoadingSwitchPlayChangesPageAtOnce) {
  open_menu();
  tap("PlayButton");
  EXPECT_TRUE(active("ModeSelection"));
  EXPECT_FALSE(active("MainMenu"));
  EXPECT_FALSE(active("menuLoading"));
}

TEST_F(PlayPathTest, WithTheLoadingSwitchPlayShowsTheOverlayForSixRealSeconds) {
  open_menu();
  remote_flags(R"({"vako_loading_mainmenu_race": true})");
  tap("PlayButton");
  EXPECT_TRUE(active("menuLoading"));
  // The main menu stays active under the overlay; the page changes only when the overlay ends.
  EXPECT_TRUE(active("MainMenu"));
  eng::time().time_scale = 0;  // the overlay runs on real time
  // With game time stopped only real time can end the overlay. The mode page is still closed after
  // 5.8 s and open after 6.1 s.
  run_real(5.8);
  EXPECT_FALSE(active("ModeSelection"));
  run_real(0.3);
  EXPECT_TRUE(active("ModeSelection"));
  EXPECT_FALSE(active("MainMenu"));
  EXPECT_FALSE(active("menuLoading"));
}

TEST_F(PlayPathTest, RaceSizeLeadsToTheLevelPageAndPlayToTheRace) {
  // The second number is the race size without the player: two players give 1 opponent, six give
  // 5.
  const std::pair<const char*, size_t> sizes[] = {{"TwoPlayersButton", 1}, {"SixPlayersButton", 5}};
  for (auto [button, opponents] : sizes) {
    open_menu();
    tap("PlayButton");
    tap(button);
    // The garage page has a camera of its own, which replaces gameCam while the page is open;
    // SelectBtn leads on to the level page, where gameCam is back.
    if (menu_pages::kGaragePageReady) {
      EXPECT_TRUE(active("BikeSelection")) << button;
      EXPECT_TRUE(active("garrageCam"));
      EXPECT_FALSE(active("gameCam"));
      frames(30);
      tap("SelectBtn");
    }
    EXPECT_TRUE(active("LevelSelection")) << button;
    EXPECT_FALSE(active("ModeSelection"));
    EXPECT_TRUE(active("gameCam"));
    tap("LevelSelection/playBtn");
    run_game(0.35);
    // The loop allows 600 frames, 10 s at 60 frames a second, which covers the search of up to 7 s
    // and the wait after it. It ends early once the scene changes.
    if (menu_pages::kOpponentSearchReady) {
      EXPECT_TRUE(active("multiPlayerConnectingPage"));
      // Every opponent connects within 7 s; the race follows the next check and 1 s more.
      for (int i = 0; i < 600 && eng::SceneManager::active_name() == "MainMenu"; ++i) frames(1);
    }
    ASSERT_TRUE(Multiplayerpage::_instance.has_value());
    // Asserted, not just expected, because the loop below indexes the list up to this count.
    ASSERT_GE(Multiplayerpage::_instance->ais.size(), opponents) << button;
    for (size_t k = 0; k < opponents; ++k)
      EXPECT_FALSE(Multiplayerpage::_instance->ais[k]->name.empty());
    EXPECT_EQ(LevelSelection::_instance->levelNumber, 1);
    // Without an InGame scene there is nothing to load, so the checks for this size end with the
    // chosen opponents and level.
    if (!eng::SceneManager::has_scene("InGame")) continue;
    if (!menu_pages::kOpponentSearchReady) {
      // Counting loads shows that no scene was loaded at all in the 0.9 s; the 0.2 s after that
      // take the wait past its end.
      int loads = eng::SceneManager::load_count();
      run_game(0.9);
      EXPECT_EQ(eng::SceneManager::load_count(), loads) << "the race follows one second later";
      run_game(0.2);
    }
    EXPECT_EQ(eng::SceneManager::active_name(), "InGame");
    EXPECT_TRUE(race_choice::cameFromMenu);
  }
}

TEST_F(FrontendTest, UnconfirmedProfileOpensTheMenuOnTheProfilePage) {
  pref_keys::AvatarSelectionComplete.set(0);
  open_menu();
  // Both checks hang on the same constant, so exactly one of the two pages is open, whether or not
  // the profile page is in use.
  EXPECT_EQ(active("avatarSelectionPage"), menu_pages::kProfilePageReady);
  EXPECT_EQ(active("MainMenu"), !menu_pages::kProfilePageReady);
}

}  // namespace
