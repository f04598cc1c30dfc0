/*
 * on_enable starts Celebrate, which looks for the burst only after the wait and does nothing if
 * none is found.
 */
#include "rewards/coins_anim.h"

#include <engine/object.h>

#include "rewards/coin_burst.h"

void CoinsAnim::on_enable() { start_sequence(Celebrate()); }

eng::Sequence CoinsAnim::Celebrate() {
  co_await eng::wait(kDelay);
  CoinBurst* burst =
      happyParticle ? happyParticle : game_object()->get_component_in_children<CoinBurst>();
  if (burst) burst->Play();
}
