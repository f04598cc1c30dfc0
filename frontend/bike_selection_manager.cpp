/*
 * Turns `current` and the stored unlock keys into what the garage page shows, and writes the store
 * when a bike is bought, won or selected. Steps, purchases and rewards end in GetPlayerInfo, which
 * recomputes `Locked`, sets the controls and then stores an unlocked bike as the selection.
 * CamManager also writes `current` and calls GetPlayerInfo every frame, so a step made here has to
 * move its list as well. Rewarded videos come back through the RewardManager hooks at the end.
 */
#include "frontend/bike_selection_manager.h"

#include <engine/input.h>
#include <engine/time.h>
#include <engine/ui_builders.h>
#include <engine/ui_image.h>
#include <engine/ui_system.h>

#include <algorithm>
#include <string>

#include "frontend/bike_lock_unlock.h"
#include "frontend/cam_manager.h"
#include "frontend/menu.h"
#include "frontend/menu_hooks.h"
#include "frontend/mode_selection.h"
#include "frontend/page_names.h"
#include "frontend/upgrade.h"
#include "rewards/reward_manager.h"
#include "services/analytics_events.h"
#include "services/analytics_service.h"
#include "services/remote_keys.h"
#include "state/my_save_data.h"
#include "state/pref_keys.h"

namespace {

void show(eng::GameObject* o, bool on) {
  if (o) o->set_active(on);
}

// Closes the share `t` of the gap between the shown fill and value / 100, so the steps shrink as
// the bar nears its figure. With a value of 80, a fill of 0.5 and t = 0.3 the bar goes to 0.5 +
// 0.3 * 0.3 = 0.59.
void move_bar(eng::GameObject* bar, int value, float t) {
  eng::Image* img = eng::ui::image_of(bar);
  if (!img) return;
  float target = static_cast<float>(value) / 100.0f;
  img->set_fill_amount(img->fill_amount() + (target - img->fill_amount()) * t);
}

void redraw_badges() {
  for (BikeLockUnlock* badge : eng::find_objects_of_type<BikeLockUnlock>())
    badge->Check_LockUnlock();
}

}  // namespace

void BikeSelectionManager::on_create() { instance = this; }

void BikeSelectionManager::on_start() {
  // The garage may be entered from a paused state; the engine's listener has no pause of
  // its own, so only the time scale needs restoring.
  eng::time().time_scale = 1;
  current = selected_index();
  GetPlayerInfo();
  // checkPlayerPurchasing skips bike 0, but badges read only the stored key, so without this entry
  // the badge with id 0 would show its lock mark.
  pref_keys::UnlockedPlayer.set(0, pref_keys::Purchased);
}

void BikeSelectionManager::on_enable() {
  // The garage opens on the bike the player rides, so entering it changes no selection.
  current = selected_index();
  GetPlayerInfo();
  AnalyticsService::LogEvent(analytics_events::bike_selection);
}

// Turns Left and Right into taps on the step buttons, so a key takes the same path as a click.
// Right is tested first and wins when both go down in one frame.
void BikeSelectionManager::step_keys() {
  eng::Input* in = eng::Input::get();
  if (!in || !game_object()->active_in_hierarchy()) return;
  // The showroom over the garage steps its own row.
  if (::Upgrade::_instance && ::Upgrade::_instance->game_object()->active_in_hierarchy()) return;
  // Keeps the same arrow press from also moving the focus ring; on_disable turns the navigation
  // back on.
  if (eng::UiSystem* ui = eng::UiSystem::get()) ui->arrow_navigation = false;
  // A tap on the arrow button, so a dialog over the garage keeps the key from it.
  auto tap_shown = [in](eng::GameObject* b) {
    if (b && b->active_in_hierarchy()) in->tap(b);
  };
  if (in->get_key_down("Right") || in->controller_button_down("dpright"))
    tap_shown(Selection_UI.NextBtn);
  else if (in->get_key_down("Left") || in->controller_button_down("dpleft"))
    tap_shown(Selection_UI.PrevBtn);
}

void BikeSelectionManager::on_disable() {
  if (eng::UiSystem* ui = eng::UiSystem::get()) ui->arrow_navigation = true;
}

void BikeSelectionManager::on_update() {
  step_keys();
  // The notice is hidden once, on the frame the remaining time crosses 0. Another failed purchase
  // before that starts the full time again.
  if (notice_left_ > 0) {
    notice_left_ -= eng::time().delta_time;
    if (notice_left_ <= 0) show(notEnoughCoins, false);
  }
  update_extras();
  if (!has_current()) return;
  const BikeAttributes& b = Bikes[current];
  // At time scale 0 this share is 0 and the bars stand still.
  const float t = eng::time().time_scale * kBarRate;
  move_bar(Selection_UI.enginePowerbar, b.enginePower, t);
  move_bar(Selection_UI.vehicleSpeedbar, b.vehicleSpeed, t);
  move_bar(Selection_UI.vehicleGripbar, b.vehicleGrip, t);
  move_bar(Selection_UI.Weightbar, b.Weight, t);
  eng::ui::set_text(Selection_UI.bike_Name, b.bikeName);
  eng::ui::set_text(Selection_UI.bikeTotalPower, std::to_string(b.totalPower));
  eng::ui::set_text(Selection_UI.bikeMaxPower, std::to_string(b.maxPower));
}

void BikeSelectionManager::update_extras() {
  eng::ui::set_text(garageCoinsText, std::to_string(my_SaveData::Coins.get()));
  // A prize bike is locked and available but not sold for coins. This reads `Locked` as
  // checkPlayerPurchasing last left it, which is why GetPlayerInfo calls update_extras at its end.
  const bool prize = has_current() && Bikes[current].Locked && !Bikes[current].UnlockThroughCoins &&
                     Bikes[current].available;
  show(prizeNote, prize);
  show(priceChip, !prize);
  show(specLockedNote, has_current() && Bikes[current].Locked);
}

// Sets the price and buying controls from how the bike is sold, then corrects them by whether it
// is owned. A locked bike keeps the controls of the first step and loses the start controls; an
// unlocked one has the buying controls hidden again and becomes the selection. With no valid
// `current` nothing is touched.
void BikeSelectionManager::GetPlayerInfo() {
  if (!has_current()) return;
  Selection_Elements& ui = Selection_UI;
  BikeAttributes& b = Bikes[current];
  if (b.UnlockThroughCoins) {
    show(ui.BuyButton, true);
    show(ui.BuySpec, true);
    show(ui.priceObj, true);
    show(ui.unlockFree, true);
    eng::ui::set_text(ui.bikePrice,
                      std::string(page_names::PricePrefix) + std::to_string(b.CoinsPrice));
  } else {
    show(ui.BuyButton, false);
    show(ui.BuySpec, false);
    show(ui.priceObj, false);
    show(ui.unlockFree, false);
    eng::ui::set_text(ui.bikePrice, std::string(!b.available   ? page_names::PriceUnavailable
                                                : current == 0 ? page_names::PriceFree
                                                               : page_names::PricePurchased));
  }
  // Has to run before `Locked` is read below; `b` refers into `Bikes`, so it sees the new value.
  checkPlayerPurchasing();
  if (b.Locked) {
    show(ui.playBtn, false);
    show(ui.startSpec, false);
  } else {
    show(ui.startSpec, true);
    show(ui.playBtn, true);
    show(ui.BuyButton, false);
    show(ui.BuySpec, false);
    show(ui.priceObj, false);
    show(ui.unlockFree, false);
    // A coin bike the player owns reads as owned, not at its price.
    if (b.UnlockThroughCoins)
      eng::ui::set_text(ui.bikePrice, std::string(page_names::PricePurchased));
    select_current();
  }
  show(ui.PrevBtn, current != 0);
  show(ui.NextBtn, current == 0 || current != static_cast<int>(Bikes.size()) - 1);
  update_extras();
}

int BikeSelectionManager::selected_index() const {
  // The stored selection when it is a bike of the table that the player owns; otherwise the
  // first bike, which is always owned.
  const int sel = my_SaveData::selectedPlayer.get();
  // A negative index, one past the table or an unavailable bike falls back to bike 0 before any
  // unlock key is read.
  if (sel <= 0 || sel >= static_cast<int>(Bikes.size()) || !Bikes[sel].available) return 0;
  return pref_keys::UnlockedPlayer.get(Bikes[sel].bikeID) == pref_keys::Purchased ? sel : 0;
}

void BikeSelectionManager::checkPlayerPurchasing() {
  // Starts at 1, so bike 0 keeps the `Locked` value it already has. An unavailable bike counts as
  // locked even when its key says "Purchased".
  for (size_t i = 1; i < Bikes.size(); ++i)
    Bikes[i].Locked = !Bikes[i].available ||
                      pref_keys::UnlockedPlayer.get(Bikes[i].bikeID) != pref_keys::Purchased;
}

void BikeSelectionManager::buyPlayer() {
  BtnClickSound();
  if (!has_current() || !Bikes[current].UnlockThroughCoins) return;
  const int price = Bikes[current].CoinsPrice;
  // A balance equal to the price is enough: 500 coins buy a bike at 500 and leave 0.
  if (my_SaveData::Coins.get() < price) {
    show(notEnoughCoins, true);
    notice_left_ = kNoticeSeconds;
    return;
  }
  my_SaveData::Coins = my_SaveData::Coins.get() - price;
  unlock_current();
}

// Takes no coins and shows no video itself; it runs after the reward was granted. An unavailable
// bike is left as it is.
void BikeSelectionManager::Unlockwithvideo() {
  BtnClickSound();
  if (!has_current() || !Bikes[current].available) return;
  unlock_current();
}

void BikeSelectionManager::UnlockFreeClick() {
  BtnClickSound();
  menu_hooks::show_rewarded(kUnlockRewardId);
}

// Expects a valid `current`, which both callers check. The key is stored first because the badges
// and GetPlayerInfo read ownership back from the store; the final redraw also makes the bike the
// selected one.
void BikeSelectionManager::unlock_current() {
  pref_keys::UnlockedPlayer.set(Bikes[current].bikeID, pref_keys::Purchased);
  redraw_badges();
  Bikes[current].Locked = false;
  GetPlayerInfo();
}

void BikeSelectionManager::show_step(int step) {
  if (Bikes.empty()) return;
  // Steps stop at the ends instead of wrapping: with 10 bikes, a step of 1 from index 9 stays at
  // 9.
  current = std::clamp(current + step, 0, static_cast<int>(Bikes.size()) - 1);
  GetPlayerInfo();
  // The swipe list sets the bike in view every frame; move it along so the step lasts.
  if (CamManager::Instance) CamManager::Instance->ShowEntry(current);
}

void BikeSelectionManager::Next() {
  BtnClickSound();
  show_step(1);
}

void BikeSelectionManager::Previous() {
  BtnClickSound();
  show_step(-1);
}

// Switches to the game camera, then reaches the level page in one of two ways. With the loading
// flag on, the overlay appears and Bike_Assemble_Loading changes the page later; otherwise the
// page changes at once, and an interstitial follows if its own flag is on.
void BikeSelectionManager::SelectClick() {
  BtnClickSound();
  Menu* menu = Menu::_instance ? Menu::_instance.get() : nullptr;
  if (menu) {
    show(menu->All_Bikes, false);
    show(menu->gameCam, true);
    show(menu->garrageCam, false);
  }
  if (menu_hooks::remote_flag(remote_keys::vako_loading_garage_race)) {
    if (menu) show(menu->bikeLoading, true);
    start_sequence(Bike_Assemble_Loading());
    if (menu) show(menu->levelTut, false);
  } else {
    if (menu) {
      show(menu->LevelSelection, true);
      show(menu->BikeSelection, false);
      show(menu->bikeLoading, false);
    }
    if (menu_hooks::remote_flag(remote_keys::vako_int_ad_garage_race))
      menu_hooks::show_interstitial();
  }
  if (ModeSelection::_instance.has_value())
    AnalyticsService::LogEvent(analytics_events::bike_selected_mode(
        static_cast<int>(ModeSelection::_instance->noOfRacers)));
}

eng::Sequence BikeSelectionManager::Bike_Assemble_Loading() {
  co_await eng::wait_realtime(kLoadingSeconds);
  if (menu_hooks::remote_flag(remote_keys::vako_int_ad_garage_race))
    menu_hooks::show_interstitial();
  co_await eng::wait_realtime(kLoadingAdSeconds);
  // Tested again here because six real seconds have passed since SelectClick looked the menu up.
  if (Menu::_instance) {
    Menu& m = *Menu::_instance;
    show(m.LevelSelection, true);
    show(m.BikeSelection, false);
    show(m.bikeLoading, false);
  }
}

void BikeSelectionManager::PlayLevel() {
  BtnClickSound();
  // `Locked` is the value from the last redraw; a locked bike plays the click but leaves the
  // selection alone.
  if (has_current() && !Bikes[current].Locked) select_current();
}

// The present() test gets the key written even when get() already returns `current` with nothing
// stored.
void BikeSelectionManager::select_current() {
  // The redraw runs every frame: the store is written only when the selection changes.
  if (!pref_keys::selectedPlayer.present() || my_SaveData::selectedPlayer.get() != current)
    my_SaveData::selectedPlayer = current;
}

void BikeSelectionManager::BtnClickSound() { menu_hooks::button_click_sound(); }

void BikeSelectionManager::BackClickSound() { menu_hooks::back_click_sound(); }

namespace {
// A bike won with a rewarded video reaches the garage through these.
[[maybe_unused]] const bool kRewardHooks = [] {
  // Gives the bike's id, not its index in `Bikes`, or -1 when there is no garage or no valid bike
  // in view.
  RewardManager::screens.shownBike = []() -> int {
    const auto& g = BikeSelectionManager::instance;
    if (!g || g->current < 0 || g->current >= static_cast<int>(g->Bikes.size())) return -1;
    return g->Bikes[g->current].bikeID;
  };
  // The view can change between the request and the reward, so the unlock goes ahead only if the
  // bike now in view still has the given id; otherwise it returns false and changes nothing.
  RewardManager::screens.unlockShownBike = [](int bike) -> bool {
    const auto& g = BikeSelectionManager::instance;
    if (!g || g->current < 0 || g->current >= static_cast<int>(g->Bikes.size()) ||
        g->Bikes[g->current].bikeID != bike)
      return false;
    g->Unlockwithvideo();
    return true;
  };
  // Writes no unlock key, only rereads the keys. The separate recompute matters when no bike is in
  // view, since GetPlayerInfo then returns before reaching its own.
  RewardManager::screens.bikeUnlocked = [] {
    if (const auto& g = BikeSelectionManager::instance) {
      g->checkPlayerPurchasing();
      g->GetPlayerInfo();
    }
    for (BikeLockUnlock* badge : eng::find_objects_of_type<BikeLockUnlock>())
      badge->Check_LockUnlock();
  };
  return true;
}();
}  // namespace
