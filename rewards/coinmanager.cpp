/*
 * Each update compares the coin total with shown_ and writes the label only when they differ, so
 * an unchanged total costs no new text.
 */
#include "rewards/coinmanager.h"

#include <engine/ui_builders.h>

#include <string>

#include "state/my_save_data.h"

void Coinmanager::FreeCoins() { my_SaveData::Coins += kFreeCoins; }

void Coinmanager::on_enable() {
  subscription_ = my_SaveData::allCashUpdate.subscribe([this] { redraw(); });
  // Makes the redraw below write the label afresh.
  shown_ = -1;
  redraw();
}

void Coinmanager::on_disable() { my_SaveData::allCashUpdate.unsubscribe(subscription_); }

void Coinmanager::on_update() { redraw(); }

void Coinmanager::redraw() {
  const int coins = my_SaveData::Coins.get();
  if (coins == shown_) return;
  shown_ = coins;
  eng::ui::set_text(coinsText, std::to_string(coins));
}
