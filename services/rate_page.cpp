/*
 * Drives the rating pop-up from Open through a star choice to one of two closing buttons. Open
 * clears the stars and both buttons, so nothing carries over from an earlier visit. StarClick may
 * be repeated and redraws the whole choice each time. RateClick and ThankYouClick both store the
 * rated mark, raise the notification and deactivate the object.
 */
#include "services/rate_page.h"

#include <engine/object.h>
#include <engine/platform.h>
#include <engine/tween.h>
#include <engine/ui_rect_transform.h>

#include "state/pref_keys.h"

namespace {
void show(eng::GameObject* o, bool on) {
  if (o) o->set_active(on);
}
// Higher than this many stars sends the player to the store page.
constexpr int kStoreFrom = 3;
}  // namespace

void RatePage::on_create() {
  instance = this;
  // `instance` is set before hiding, so other code can reach the inactive page and call Open.
  game_object()->set_active(false);
}

void RatePage::Open() {
  game_object()->set_active(true);
  for (eng::GameObject* star : FillStars) show(star, false);
  show(ThankYouBtn, false);
  show(RateBtn, false);
  if (PopUp) {
    // Puts the pop-up back at its resting place before each fly-in, so an earlier tween cut short
    // leaves no offset. UI objects are placed by anchored position, others by local position.
    if (auto* rt = PopUp->get_component<eng::RectTransform>())
      rt->set_anchored_position({0, 0});
    else
      PopUp->transform().set_local_position({0, 0, 0});
    // Ignoring the time scale lets the pop-up arrive while the game is paused.
    eng::tween::move_from(PopUp, eng::tween::args("y", 1000, "time", 0.4, "easetype", "spring",
                                                  "islocal", true, "ignoretimescale", true));
  }
}

void RatePage::StarClick(int StarCount) {
  // Both buttons go out first, so changing from 5 stars to 2 swaps the rate button for the
  // thank-you one.
  show(RateBtn, false);
  show(ThankYouBtn, false);
  // Exactly StarCount stars: a lower count after a higher one puts the others out.
  for (size_t i = 0; i < FillStars.size(); ++i) show(FillStars[i], static_cast<int>(i) < StarCount);
  if (StarCount > kStoreFrom)
    show(RateBtn, true);
  else
    show(ThankYouBtn, true);
}

void RatePage::RateClick() {
  // Stored before the notification, so listeners already read the game as rated. This does not
  // depend on whether the store page opened.
  pref_keys::IsRated.set(pref_keys::True);
  eng::platform::open_url(storeUrl);
  RateSuccessCallBack.raise();
  Close();
}

void RatePage::ThankYouClick() {
  pref_keys::IsRated.set(pref_keys::True);
  RateSuccessCallBack.raise();
  Close();
}

void RatePage::Close() { game_object()->set_active(false); }
