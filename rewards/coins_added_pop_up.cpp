/*
 * Show writes the amount before activating the object, so the pop-up never opens with an old
 * figure; on_create and Close deactivate it.
 */
#include "rewards/coins_added_pop_up.h"

#include <engine/ui_builders.h>

#include <string>

#include "rewards/reward_sounds.h"

void CoinsAddedPopUp::on_create() {
  instance = this;
  game_object()->set_active(false);
}

void CoinsAddedPopUp::Close() {
  reward_sounds::button_click();
  game_object()->set_active(false);
}

void CoinsAddedPopUp::Show(int coins) {
  eng::ui::set_text(RewardDesc, "+" + std::to_string(coins));
  game_object()->set_active(true);
  reward_sounds::get_coin();
}
