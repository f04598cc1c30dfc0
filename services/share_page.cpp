/*
 * Shows and hides the share pop-up by switching its whole game object, restarting both entrance
 * tweens at each opening.
 */
#include "services/share_page.h"

#include <engine/object.h>
#include <engine/tween.h>
#include <engine/ui_rect_transform.h>

#include "state/pref_keys.h"

void SharePage::on_create() {
  instance = this;
  // The page starts hidden; instance is already set, so other code can still reach it to call
  // Open.
  game_object()->set_active(false);
}

void SharePage::Open() {
  game_object()->set_active(true);
  if (PopUp) {
    // The resting position is restored first because the tween ends wherever PopUp stands when it
    // starts.
    if (auto* rt = PopUp->get_component<eng::RectTransform>())
      rt->set_anchored_position({0, 0});
    else
      PopUp->transform().set_local_position({0, 0, 0});
    eng::tween::move_from(
        PopUp, eng::tween::args("y", 1000, "time", 0.4, "easetype", "spring", "islocal", true));
  }
  if (CloseBtn) {
    CloseBtn->transform().set_local_scale({1, 1, 1});
    eng::tween::scale_from(CloseBtn, eng::tween::args("x", 0, "y", 0, "time", kCloseGrow, "delay",
                                                      kCloseDelay, "easetype", "spring"));
  }
}

void SharePage::ShareClick() {
  pref_keys::IsFBShared.set(pref_keys::True);
  Close();
}

void SharePage::Close() { game_object()->set_active(false); }
