/*
 * Runs the showroom page around carIndex, the vehicle in view. A Next or Previous click moves the
 * bars at once and schedules the step by name; the step swaps the visible vehicle, then calls
 * CheckBuyBtn and ChangeTruckDetails to refresh the price, controls and texts. Ownership is read
 * from and written to the stored "bike" entries, and CarUnlockCheck turns it into visible buttons,
 * which Confirm in turn reads to decide what to do.
 */
#include "frontend/upgrade.h"

#include <engine/input.h>
#include <engine/object.h>
#include <engine/sequence.h>
#include <engine/ui_builders.h>
#include <engine/ui_image.h>
#include <engine/ui_system.h>
#include <engine/ui_text.h>

#include <string>

#include "frontend/menu_hooks.h"
#include "frontend/upgrade_names.h"
#include "services/analytics_events.h"
#include "services/analytics_service.h"
#include "state/my_save_data.h"
#include "state/pref_keys.h"

namespace un = upgrade_names;

namespace {
// References that are unset or already destroyed are passed over, so callers need no checks of
// their own.
void show(eng::GameObject* o, bool on) {
  if (o && !o->destroyed()) o->set_active(on);
}
}  // namespace

// The position in this list is the vehicle index, so its order has to match myCars and
// vehicleCostArray.
Upgrade::Upgrade()
    : vehicleName{"DUSTLINE DX450R ",
                  "RIDGEWAY FR450",
                  "450_TR-X",
                  "KESTREL 450TX-R",
                  "SAWTOOTH RZ-450",
                  "TERRA RACING MX450",
                  "YARROW YX450F",
                  "RIDGEWAY FR350",
                  "KESTREL 350TX-R",
                  "TERRA RACING MX300",
                  "DUSTLINE DX250R",
                  "RIDGEWAY FR250",
                  "RIDGEWAY TR250",
                  "KOBALT KX250S",
                  "KESTREL 250TX-R",
                  "Rondel",
                  "Hugo",
                  "Crestline",
                  "Amberly",
                  "Taxi Cab",
                  "Quarry Rover",
                  "Crestline",
                  "Blue Star",
                  "Quarry Rover",
                  "Dunelo",
                  "Tinker",
                  "Flapjack",
                  "Rorvik",
                  "Police Car",
                  "Luxury lane"} {}

void Upgrade::on_create() {
  pref_keys::bike.set(0, 1);  // the first vehicle is always owned
  // invoke finds the delayed steps by these names, so they are registered before a click can ask
  // for them.
  register_operation(std::string(un::ChangeNextCar), [this] { ChangeNextCar(); });
  register_operation(std::string(un::ChangePreviousCar), [this] { ChangePreviousCar(); });
}

void Upgrade::on_start() {
  _instance = this;
  show(previousBtn, false);
  if (vehicleNumberTxt)
    vehicleNumberTxt->text = "1 / " + std::to_string(static_cast<int>(myCars.size()));
}

void Upgrade::on_enable() { show(world, true); }

void Upgrade::on_disable() {
  show(world, false);
  show(notEnoughCoins, false);
  // on_update switches arrow navigation off on every frame, so it has to be handed back when the
  // page closes.
  if (eng::UiSystem* ui = eng::UiSystem::get()) ui->arrow_navigation = true;
}

void Upgrade::on_update() {
  // Left and Right step through the bikes here; Tab moves over the page's buttons.
  if (eng::UiSystem* ui = eng::UiSystem::get()) ui->arrow_navigation = false;
  eng::Input* in = eng::Input::get();
  if (!in) return;
  // A key works only while its button is visible, so hiding a button at the end of the row also
  // stops its key.
  auto shown = [](eng::GameObject* o) { return o && o->active_in_hierarchy(); };
  if ((in->get_key_down("Right") || in->controller_button_down("dpright")) && shown(nextBtn))
    NextClick();
  else if ((in->get_key_down("Left") || in->controller_button_down("dpleft")) && shown(previousBtn))
    PreviousClick();
}

void Upgrade::Confirm() {
  if (selectBtn && selectBtn->active_in_hierarchy())
    SelectClick();
  else if (buyBtn && buyBtn->active_in_hierarchy())
    BuyClick();
}

// Visits the whole row, so it also repairs a state where several vehicles are showing.
void Upgrade::show_only(int index) {
  for (int i = 0; i < static_cast<int>(myCars.size()); ++i) show(myCars[i], i == index);
}

void Upgrade::NextClick() {
  menu_hooks::button_click_sound();
  // The bars move by a fixed amount per click; they are not read from the vehicle.
  FillBikeDetails(kBarStep);
  show(previousBtn, true);
  invoke(std::string(un::ChangeNextCar), kStepDelay);
}

void Upgrade::ChangeNextCar() {
  const int last = static_cast<int>(myCars.size()) - 1;
  // A delayed step can arrive when the row is already at its end, so the limit is checked here and
  // not only by hiding the button. An empty row gives last = -1 and also returns.
  if (carIndex >= last) return;
  show(myCars[carIndex], false);
  ++carIndex;
  show(previousBtn, true);
  show(myCars[carIndex], true);
  // With 30 vehicles, the step from 28 to 29 hides Next.
  if (carIndex == last) show(nextBtn, false);
  CheckBuyBtn();
  ChangeTruckDetails();
}

void Upgrade::PreviousClick() {
  menu_hooks::button_click_sound();
  DecreaseBikeDetails(kBarStep);
  show(nextBtn, true);
  invoke(std::string(un::ChangePreviousCar), kStepDelay);
}

void Upgrade::ChangePreviousCar() {
  menu_hooks::button_click_sound();
  if (carIndex <= 0) return;
  // Guards the hide in case carIndex lies beyond the row.
  if (carIndex < static_cast<int>(myCars.size())) show(myCars[carIndex], false);
  --carIndex;
  show(nextBtn, true);
  show(myCars[carIndex], true);
  if (carIndex == 0) show(previousBtn, false);
  CheckBuyBtn();
  ChangeTruckDetails();
}

void Upgrade::FillBikeDetails(float value) {
  for (eng::Image* bar : {bikePerformance, bikeSpeed, bikeAcceleration})
    if (bar) bar->set_fill_amount(bar->fill_amount() + value);
}

void Upgrade::DecreaseBikeDetails(float value) { FillBikeDetails(-value); }

void Upgrade::CheckBuyBtn() {
  // An index outside the price list gets a cost of 0 instead of reading past its end.
  vehicleCost = carIndex >= 0 && carIndex < static_cast<int>(vehicleCostArray.size())
                    ? vehicleCostArray[static_cast<size_t>(carIndex)]
                    : 0;
  if (priceText) priceText->text = std::to_string(vehicleCost);
  CarUnlockCheck(carIndex);
}

// Shows either the select controls or the buying controls, never both, from the stored value of
// the given index. Call it after a change of ownership, or the old buttons stay.
bool Upgrade::CarUnlockCheck(int index) {
  const bool owned = pref_keys::bike.get(index) == 1;
  show(selectBtn, owned);
  show(clickToStart, owned);
  show(buyBtn, !owned);
  show(GetFreeBtn, !owned);
  show(showroomNote, !owned);
  return owned;
}

void Upgrade::ChangeTruckDetails() {
  if (vehicleNameTxt && carIndex >= 0 && carIndex < static_cast<int>(vehicleName.size()))
    vehicleNameTxt->text = vehicleName[static_cast<size_t>(carIndex)];
  if (vehicleNumberTxt)
    vehicleNumberTxt->text =
        std::to_string(carIndex + 1) + " / " + std::to_string(static_cast<int>(myCars.size()));
}

void Upgrade::BuyClick() {
  // Reads the balance afresh, since coins may have changed since this screen last used them.
  totalCoins = my_SaveData::Coins.get();
  // An exact balance is enough: 500 coins buy a vehicle costing 500 and leave 0.
  if (totalCoins < vehicleCost) {
    NotEnoughCoin();
    return;
  }
  pref_keys::bike.set(carIndex, 1);
  totalCoins -= vehicleCost;
  my_SaveData::Coins = totalCoins;  // through the accessor: every coin display follows
  CarUnlockCheck(carIndex);
}

void Upgrade::NotEnoughCoin() { start_sequence(message()); }

// The wait suspends this sequence only; the page stays usable while the message is up.
eng::Sequence Upgrade::message() {
  show(notEnoughCoins, true);
  co_await eng::wait(kMessageTime);
  show(notEnoughCoins, false);
}

void Upgrade::FreeClick(int index) {
  // The index comes from the caller and need not be carIndex, so it is checked before ownership is
  // stored under it.
  if (index < 0 || index >= static_cast<int>(myCars.size())) return;
  pref_keys::bike.set(index, 1);
  CarUnlockCheck(index);
}

void Upgrade::SelectClick() {
  menu_hooks::button_click_sound();
  show(levelPage, true);
  show(garagePage, false);
  // The showroom sits over the garage: it closes too, so the level page is what shows.
  show(game_object(), false);
  AnalyticsService::LogEvent(analytics_events::bike_selection);
}

// Pending steps are cancelled before the reset; otherwise a click made less than 0.5 s earlier
// could still move carIndex off 0 after the page has closed.
void Upgrade::cross() {
  menu_hooks::back_click_sound();
  // Back to the first vehicle, so the row and its controls agree on the next visit.
  cancel_invoke();
  carIndex = 0;
  show_only(0);
  show(previousBtn, false);
  // A row of one vehicle has nowhere to step, so Next stays hidden.
  show(nextBtn, myCars.size() > 1);
  CheckBuyBtn();
  ChangeTruckDetails();
  show(game_object(), false);
}
