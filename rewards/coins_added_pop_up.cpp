#include "rewards/coins_added_pop_up.h"

#include "rewards/reward_sounds.h"

void CoinsAddedPopUp::on_create() {
  instance = this;
  game_object()->set_active(false);
}

void CoinsAddedPopUp::Close() {
  reward_sounds::button_click();
  game_object()->set_active(false);
}
