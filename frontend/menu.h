#pragma once
// Menu: the menu scene's controller. It owns the front-end pages (main menu, race-size page,
// garage, level page, settings, exit confirmation, player profile), the two cameras and the
// loading overlays; every other front-end screen switches pages through `_instance`. The main
// menu page shows the coin balance and the sound toggle and carries Play, Settings, Exit,
// Rate, More games and Privacy policy.
//
// Escape (keyboard) or the controller's back button works as each page's back button; on the
// main menu it opens the exit confirmation, and on the exit confirmation it declines. Return
// (or the controller's A) presses the visible page's main button: Play on the main menu,
// Continue on the profile, Select in the garage, Play on the level page, Yes on the exit
// confirmation, Back on the settings.
#include <engine/component.h>
#include <engine/handle.h>
#include <engine/object.h>
#include <engine/ui_image.h>
#include <engine/world.h>

#include <cstdint>
#include <string_view>

class Menu : public eng::Component {
 public:
  /// Real seconds before the main-menu loading overlay requests an interstitial, and after.
  static constexpr float kMenuLoadingSeconds = 4.0f;
  static constexpr float kMenuLoadingAdSeconds = 2.0f;

  /// The controller created last.
  static inline eng::InstanceSlot<Menu> _instance;

  // --- scene-set references ---
  eng::GameObject* totalCoinsText = nullptr;
  /// The sound toggle's image and its two pictures.
  eng::GameObject* SoundToggleButton = nullptr;
  eng::Sprite SoundOn_Sprite;
  eng::Sprite SoundOff_Sprite;
  // Pages, shown or hidden.
  eng::GameObject* MainMenu = nullptr;
  eng::GameObject* ModeSelection = nullptr;
  eng::GameObject* BikeSelection = nullptr;
  eng::GameObject* LevelSelection = nullptr;
  eng::GameObject* SettingsPanel = nullptr;
  eng::GameObject* ExitPanel = nullptr;
  eng::GameObject* avatarSelectionPage = nullptr;
  // Loading overlays.
  eng::GameObject* menuLoading = nullptr;
  eng::GameObject* bikeLoading = nullptr;
  eng::GameObject* levelLoading = nullptr;
  // Garage scenery and cameras.
  eng::GameObject* All_Bikes = nullptr;
  eng::GameObject* gameCam = nullptr;
  eng::GameObject* garrageCam = nullptr;
  // Tutorial pointers (kept hidden).
  eng::GameObject* menuTut = nullptr;
  eng::GameObject* modeTut = nullptr;
  eng::GameObject* garrageTut = nullptr;
  eng::GameObject* levelTut = nullptr;

  /// Registers, stores "MenuTutorial" = 1, picks the first page, applies "SoundStatus" and on
  /// the first menu start opens level 1 of every race size.
  void on_create() override;
  /// App-open ad, menu music, coin text, race_choice::cameFromMenu, banner, remote fetch.
  void on_start() override;
  /// Follows coin writes through my_SaveData::Coins while the menu lives.
  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;
  /// Escape / controller back: the visible page's back button.
  void on_update() override;

  // --- bound to buttons ---
  void PlayClick();
  void SettingButton();
  void SettingsBackButton();
  void ToggleSound();
  void ExitButton();
  void ExitNoButton();
  /// Quits the game.
  void ExitYesButton();
  void ModesSelectionBackButton();
  void BikeSelectionBackButton();
  void LevelSelectionBackButton();
  /// Open the game's store page, the maker's store page and the privacy policy page (their
  /// addresses come from content/links.json).
  void RateUs();
  void MoreGames();
  void PrivacyPolicy();
  void SetRewardConfirmationStatusTrue();
  void BtnClickSound();
  void BackClickSound();

  /// Writes "totalCoins" into `totalCoinsText` in plain decimal digits.
  void UpdateCoinText();
  /// "SoundStatus" 0: on picture, the saved master volume; 1: off picture, volume 0; any
  /// other value changes nothing.
  void CheckForSound();
  /// Starts the main-menu loading sequence (real time): 4 s, interstitial, 2 s, race-size page.
  void Menu_Loading();

 private:
  eng::Sequence MenuLoadingSteps();
  void set_sound_picture(bool on);
  void back_from_visible_page();
  void confirm_on_visible_page();
  // The garage shows a bike's close-up (its details page).
  bool garage_close_up_open() const;
  /// `name` under `page`, looked up once and kept while it lives.
  static eng::GameObject* kept(eng::Handle<eng::GameObject>& slot, eng::GameObject* page,
                               std::string_view name);
  std::uint64_t coin_subscription_ = 0;
  // The level page's PLAY, the garage's SELECT and the garage's close-up panel (per frame).
  eng::Handle<eng::GameObject> level_play_, garage_select_;
  mutable eng::Handle<eng::GameObject> garage_spec_;
};
