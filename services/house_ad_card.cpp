/*
 * Runs one ad at a time on a full-screen card, from Present through a countdown in on_update to
 * finish. The stored end callback doubles as the running flag: showing() is true exactly while it
 * is held. Close, the keys and the timer all end through finish, so the callback runs once.
 */
#include "services/house_ad_card.h"

#include <engine/input.h>
#include <engine/object.h>
#include <engine/time.h>
#include <engine/ui_image.h>
#include <engine/ui_text.h>

#include <algorithm>
#include <cmath>
#include <string>

void HouseAdCard::on_start() {
  // An ad may already have been presented before on_start runs, and must stay visible.
  if (root && !showing()) root->set_active(false);
}

void HouseAdCard::Present(const HouseAd& ad, float seconds, std::function<void(AdEnd)> on_end) {
  ad_ = ad;
  // The floor of 0.1 keeps the divisions by `seconds_` in refresh_timer away from zero.
  seconds_ = std::max(0.1f, seconds);
  remaining_ = seconds_;
  on_end_ = std::move(on_end);
  if (fill) fill(*this, ad);
  refresh_timer();
  if (root) root->set_active(true);
}

void HouseAdCard::Close() {
  if (showing()) finish(AdEnd::skipped);
}

void HouseAdCard::refresh_timer() {
  const float left = std::max(0.0f, remaining_);
  // Rounded up, so 5.2 seconds left reads 6 and 0 appears only at the end.
  if (countdown) countdown->text = std::to_string(static_cast<int>(std::ceil(left)));
  if (ring) ring->set_fill_amount(left / seconds_);
  if (bar) bar->set_fill_amount(1 - left / seconds_);
}

void HouseAdCard::on_update() {
  if (!showing()) return;
  eng::Input* in = eng::Input::get();
  if (in && (in->get_key_down("Escape") || in->controller_button_down("b"))) {
    finish(AdEnd::skipped);
    return;
  }
  remaining_ -= eng::time().unscaled_delta_time;
  refresh_timer();
  if (remaining_ <= 0) finish(AdEnd::completed);
}

void HouseAdCard::finish(AdEnd end) {
  if (root) root->set_active(false);
  // The callback is taken out and the card hidden before the call, so the callback can present
  // another ad without finish then clearing or hiding it.
  auto done = std::move(on_end_);
  on_end_ = nullptr;
  if (done) done(end);
}
