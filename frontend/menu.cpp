#include "frontend/menu.h"

#include <engine/audio.h>
#include <engine/engine.h>
#include <engine/input.h>
#include <engine/platform.h>
#include <engine/ui_builders.h>
#include <engine/ui_image.h>
#include <engine/ui_system.h>

#include <string>

#include "audio/master_volume.h"
#include "frontend/controls_page.h"
#include "frontend/level_selection.h"
#include "frontend/menu_hooks.h"
#include "frontend/menu_names.h"
#include "frontend/menu_pages.h"
#include "frontend/multiplayerpage.h"
#include "frontend/page_names.h"
#include "frontend/services_pages.h"
#include "frontend/store_links.h"
#include "frontend/upgrade.h"
#include "rewards/reward_keys.h"
#include "services/analytics_events.h"
#include "services/analytics_service.h"
#include "services/rate_page.h"
#include "services/remote_keys.h"
#include "state/my_save_data.h"
#include "state/pref_keys.h"
#include "state/race_choice.h"
#include "ui/menu_widgets.h"

namespace {

void show(eng::GameObject* o, bool on) {
  if (o) o->set_active(on);
}

bool visible(eng::GameObject* o) { return o && o->active_self(); }

}  // namespace

void Menu::on_create() {
  _instance = this;
  pref_keys::MenuTutorial.set(1);
  show(menuTut, false);
  // The profile page comes first until the player has confirmed it once.
  bool profile_first =
      menu_pages::kProfilePageReady && pref_keys::AvatarSelectionComplete.get() == 0;
  show(avatarSelectionPage, profile_first);
  show(MainMenu, !profile_first);
  CheckForSound();
  if (pref_keys::FirstUser.get() == 0) {
    pref_keys::FirstUser.set(1);
    pref_keys::levelUnlocked_twoPlayers.set(1);
    pref_keys::levelUnlocked_fourPlayers.set(1);
    pref_keys::levelUnlocked_sixPlayers.set(1);
  }
}

void Menu::on_start() {
  menu_hooks::show_app_open_once();
  menu_hooks::menu_music();
  UpdateCoinText();
  race_choice::cameFromMenu = true;
  menu_hooks::show_top_banner();
  menu_hooks::fetch_remote_flags();
}

void Menu::on_enable() {
  // Coins spent or won on the menu's own pages (garage, rewards) show at once.
  coin_subscription_ = my_SaveData::allCashUpdate.subscribe([this] { UpdateCoinText(); });
}

void Menu::on_disable() { my_SaveData::allCashUpdate.unsubscribe(coin_subscription_); }

void Menu::on_destroy() { my_SaveData::allCashUpdate.unsubscribe(coin_subscription_); }

void Menu::on_update() {
  menu_hooks::top_banner_on_main_page(visible(MainMenu));
  // The first arrow or Tab on the level page and the garage goes to PLAY / SELECT (not to a
  // free-level badge or the bike's close-up nearer the middle).
  if (eng::UiSystem* ui = eng::UiSystem::get()) {
    eng::GameObject* main = nullptr;
    if (visible(LevelSelection))
      main = kept(level_play_, LevelSelection, menu_names::playBtn);
    else if (visible(BikeSelection) && !garage_close_up_open())
      main = kept(garage_select_, BikeSelection, page_names::SelectBtn);
    ui->first_focus = main ? main->weak_from_this() : std::weak_ptr<eng::GameObject>();
  }
  eng::Input* in = eng::Input::get();
  if (!in) return;
  // The Controls page takes every key for itself (a key for a slot, Escape to close).
  if (ControlsPage::instance() && ControlsPage::instance()->is_open()) return;
  if (in->get_key_down("Escape") || in->controller_button_down("b"))
    back_from_visible_page();
  else if (in->get_key_down("Return") || in->get_key_down("Keypad Enter") ||
           in->controller_button_down("a"))
    confirm_on_visible_page();
}

void Menu::confirm_on_visible_page() {
  if (menu_hooks::ad_on_screen()) return;  // the ad's own keys
  if (visible(menuLoading) || visible(bikeLoading) || visible(levelLoading)) return;
  if (::LevelSelection::_instance &&
      visible(::LevelSelection::_instance->multiPlayerConnectingPage))
    return;
  if (reward_keys::confirm()) return;  // a reward screen over the page takes the key
  // A tap on the page's own button, so the key goes exactly the way a finger would.
  auto press = [](eng::GameObject* page, std::string_view button) {
    eng::GameObject* b = page ? page->find_descendant(std::string(button)) : nullptr;
    if (b && b->active_in_hierarchy())
      if (eng::Input* in = eng::Input::get()) in->tap(b);
  };
  if (::Upgrade::_instance && visible(::Upgrade::_instance->game_object()))
    return ::Upgrade::_instance->Confirm();
  if (visible(ExitPanel)) return press(ExitPanel, menu_names::ExitYesButton);
  if (visible(avatarSelectionPage)) return press(avatarSelectionPage, page_names::ContinueBtn);
  if (visible(SettingsPanel)) return press(SettingsPanel, menu_names::SettingsBackButton);
  if (visible(LevelSelection)) return press(LevelSelection, menu_names::playBtn);
  if (garage_close_up_open()) return press(BikeSelection, page_names::playBtn);
  if (visible(BikeSelection)) return press(BikeSelection, page_names::SelectBtn);
  if (visible(MainMenu)) return press(MainMenu, menu_names::PlayButton);
  // The race-size page has no one main button: Return shows the focus ring on the first card
  // (two racers), and the next Return picks it.
  if (visible(ModeSelection)) {
    eng::GameObject* card =
        ModeSelection->find_descendant(std::string(menu_names::TwoPlayersButton));
    if (eng::UiSystem* ui = eng::UiSystem::get(); ui && card && card->active_in_hierarchy())
      ui->set_key_focus(card);
  }
}

bool Menu::garage_close_up_open() const {
  if (!visible(BikeSelection)) return false;
  eng::GameObject* spec = kept(garage_spec_, BikeSelection, page_names::specPanel);
  return spec && spec->active_in_hierarchy();
}

eng::GameObject* Menu::kept(eng::Handle<eng::GameObject>& slot, eng::GameObject* page,
                            std::string_view name) {
  if (!slot.get() && page) slot = page->find_descendant(std::string(name));
  return slot.get();
}

void Menu::back_from_visible_page() {
  // An ad takes Escape for itself (its card closes).
  if (menu_hooks::ad_on_screen()) return;
  if (close_services_popup()) return;
  // Overlays and dialogs first: they sit over a page.
  if (visible(menuLoading) || visible(bikeLoading) || visible(levelLoading)) return;
  // The opponent search goes back to the level page, no race started.
  if (::LevelSelection::_instance &&
      visible(::LevelSelection::_instance->multiPlayerConnectingPage)) {
    if (Multiplayerpage::_instance) Multiplayerpage::_instance->Cancel();
    return;
  }
  if (reward_keys::back()) return;  // a reward screen over the page takes the key
  if (::Upgrade::_instance && visible(::Upgrade::_instance->game_object()))
    return ::Upgrade::_instance->cross();
  if (visible(ExitPanel)) return ExitNoButton();
  if (visible(SettingsPanel)) return SettingsBackButton();
  if (visible(LevelSelection)) return LevelSelectionBackButton();
  // The bike's close-up goes back to the garage, as its own back button does.
  if (garage_close_up_open()) {
    eng::GameObject* b = BikeSelection->find_descendant(std::string(page_names::specBackBtn));
    if (b && b->active_in_hierarchy())
      if (eng::Input* in = eng::Input::get()) in->tap(b);
    return;
  }
  if (visible(BikeSelection)) return BikeSelectionBackButton();
  if (visible(ModeSelection)) return ModesSelectionBackButton();
  if (visible(MainMenu)) return ExitButton();
}

void Menu::PlayClick() {
  BtnClickSound();
  if (menu_hooks::remote_flag(remote_keys::vako_loading_mainmenu_race)) {
    show(menuLoading, true);
    Menu_Loading();
    show(modeTut, false);
  } else {
    show(ModeSelection, true);
    show(MainMenu, false);
    show(menuLoading, false);
    menu_hooks::show_interstitial();
  }
  AnalyticsService::LogEvent(analytics_events::playbutton_mainmenu);
}

void Menu::Menu_Loading() { start_sequence(MenuLoadingSteps()); }

eng::Sequence Menu::MenuLoadingSteps() {
  co_await eng::wait_realtime(kMenuLoadingSeconds);
  menu_hooks::show_interstitial();
  co_await eng::wait_realtime(kMenuLoadingAdSeconds);
  show(ModeSelection, true);
  show(MainMenu, false);
  show(menuLoading, false);
}

void Menu::SettingButton() {
  BtnClickSound();
  show(MainMenu, false);
  show(SettingsPanel, true);
}

void Menu::SettingsBackButton() {
  BackClickSound();
  show(SettingsPanel, false);
  show(MainMenu, true);
  CheckForSound();  // the settings screen's sound button may have flipped it
}

void Menu::ModesSelectionBackButton() {
  BackClickSound();
  show(ModeSelection, false);
  show(MainMenu, true);
}

void Menu::BikeSelectionBackButton() {
  BackClickSound();
  show(BikeSelection, false);
  show(All_Bikes, false);
  show(garrageCam, false);
  show(ModeSelection, true);
  show(gameCam, true);
}

void Menu::LevelSelectionBackButton() {
  if (!menu_pages::kGaragePageReady) {
    // No garage yet: the level page came straight from the race-size page.
    BackClickSound();
    show(LevelSelection, false);
    show(ModeSelection, true);
    return;
  }
  BackClickSound();
  show(LevelSelection, false);
  show(gameCam, false);
  show(BikeSelection, true);
  show(All_Bikes, true);
  show(garrageCam, true);
}

void Menu::ExitButton() {
  BtnClickSound();
  show(MainMenu, false);
  show(ExitPanel, true);
  if (menu_hooks::remote_flag(remote_keys::vako_int_ad_exit)) menu_hooks::show_interstitial();
}

void Menu::ExitNoButton() {
  BackClickSound();
  show(MainMenu, true);
  show(ExitPanel, false);
}

void Menu::ExitYesButton() {
  BtnClickSound();
  eng::Engine::get().quit();
}

void Menu::ToggleSound() {
  if (master_volume::toggle()) set_sound_picture(!master_volume::muted());
}

void Menu::CheckForSound() {
  // Sound on is the saved master volume, never a forced full volume; other stored values
  // leave the toggle and the volume as they are.
  const int status = pref_keys::SoundStatus.get();
  if (status != 0 && status != 1) return;
  set_sound_picture(status == 0);
  master_volume::apply();
}

void Menu::set_sound_picture(bool on) {
  eng::GameObject* icon = SoundToggleButton ? SoundToggleButton->child("Icon") : nullptr;
  eng::Image* img = eng::ui::image_of(icon ? icon : SoundToggleButton);
  if (!img) return;
  // The settings screen's switch is drawn the same way (menu_widgets::show_sound_switch).
  if (icon) menu_widgets::show_sound_switch(SoundToggleButton, on);
  img->sprite = on ? SoundOn_Sprite : SoundOff_Sprite;
}

void Menu::RateUs() {
  BtnClickSound();
  // The rating pop-up sends satisfied players on to the store page.
  if (RatePage::instance)
    RatePage::instance->Open();
  else
    eng::platform::open_url(StoreLinks::get().rateUs);
}

void Menu::MoreGames() {
  BtnClickSound();
  eng::platform::open_url(StoreLinks::get().moreGames);
}

void Menu::PrivacyPolicy() {
  BtnClickSound();
  eng::platform::open_url(StoreLinks::get().privacyPolicy);
}

void Menu::SetRewardConfirmationStatusTrue() { menu_hooks::set_reward_confirmation(); }

void Menu::BtnClickSound() { menu_hooks::button_click_sound(); }

void Menu::BackClickSound() { menu_hooks::back_click_sound(); }

void Menu::UpdateCoinText() {
  eng::ui::set_text(totalCoinsText, std::to_string(pref_keys::totalCoins.get()));
}
