/*
 * Scales the cards along a sine wave on unscaled time, so they keep moving while the game is
 * paused.
 */
#include "rewards/card_anims.h"

#include <engine/time.h>

#include <cmath>
#include <numbers>

void CardScaleAnim::on_enable() { t_ = 0; }

void CardScaleAnim::on_update() {
  t_ += eng::time().unscaled_delta_time;
  for (size_t i = 0; i < cards.size(); ++i) {
    // With amount 0.04 the scale runs from 0.96 to 1.04, each card 0.6 radians ahead of the one
    // before.
    const float k = 1 + amount * std::sin(2 * std::numbers::pi_v<float> * rate * t_ +
                                          phase_step * static_cast<float>(i));
    cards[i]->transform().set_local_scale({k, k, 1});
  }
}

void CardScaleAnim::on_disable() {
  for (eng::GameObject* c : cards) c->transform().set_local_scale({1, 1, 1});
}
