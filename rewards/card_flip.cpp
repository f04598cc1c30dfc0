/*
 * Flip only stores the new picture and restarts the clock; on_update then turns the card frame by
 * frame, and a negative t_ means no turn is running.
 */
#include "rewards/card_flip.h"

#include <engine/object.h>
#include <engine/time.h>

#include <algorithm>
#include <cmath>

void CardFlip::Flip(eng::Sprite face, eng::Color tint) {
  face_ = std::move(face);
  tint_ = tint;
  t_ = 0;
  swapped_ = false;
}

void CardFlip::on_update() {
  if (t_ < 0) return;
  t_ += eng::time().unscaled_delta_time;
  const float u = std::clamp(t_ / seconds, 0.0f, 1.0f);
  if (u >= 0.5f && !swapped_) {
    if (auto* img = game_object()->get_component<eng::Image>()) {
      img->sprite = face_;
      img->color = tint_;
    }
    swapped_ = true;
  }
  // The width goes 1, 0, 1 as u goes 0, 0.5, 1.
  const float width = std::fabs(std::cos(u * 3.14159265f));
  game_object()->transform().set_local_scale({std::max(width, 0.02f), 1, 1});
  if (u >= 1) {
    game_object()->transform().set_local_scale({1, 1, 1});
    t_ = -1;
  }
}

// Completes an interrupted turn, so the card is not left narrow or with its old picture.
void CardFlip::on_disable() {
  if (t_ < 0) return;
  if (!swapped_)
    if (auto* img = game_object()->get_component<eng::Image>()) {
      img->sprite = face_;
      img->color = tint_;
    }
  game_object()->transform().set_local_scale({1, 1, 1});
  t_ = -1;
}
