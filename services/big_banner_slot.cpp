/*
 * Ties the big banner to a panel's slot object: enabling the slot requests the banner from the
 * facade and disabling it takes the banner down. add_big_banner_slot builds the slot under a panel
 * and gives it to a CheckBigBanner on that panel, along with the kind of panel it is.
 */
#include "services/big_banner_slot.h"

#include <engine/object.h>

#include "services/banner_bg_manager.h"
#include "services/check_big_banner.h"

void BigBannerSlot::on_start() { instance = this; }

void BigBannerSlot::on_enable() {
  switch (bannerstyle) {
    case adsize::banner:
      size = {320, 50};
      break;
    case adsize::smartbanner:
      // With kUnitsPerDp at 1 this is 1280 wide, the full reference canvas.
      size = {1280 / BannerBgManager::kUnitsPerDp, 50};
      break;
    case adsize::bigbanner:
      size = {300, 250};
      break;
  }
  // Without a facade the slot still has its size but requests nothing.
  if (!AdsManager::Instance) return;
  AdsManager::Instance->bigBanneradPosition = adPosition;
  AdsManager::Instance->Show_Big_Banner();
}

void BigBannerSlot::on_disable() {
  if (AdsManager::Instance) AdsManager::Instance->DestorybIGBanner();
}

CheckBigBanner& add_big_banner_slot(eng::GameObject* panel, BigBannerPanel kind) {
  eng::GameObject* slot = eng::GameObject::create("BigBannerSlot", panel);
  slot->add_component<BigBannerSlot>();
  // The slot is left inactive because enabling it is what requests the banner.
  slot->set_active(false);
  auto& check = panel->add_component<CheckBigBanner>();
  check.bigBanner = slot;
  // The five comparisons turn the one kind into flags, so at most one is true:
  // BigBannerPanel::pause sets pause and clears the other four.
  check.settings = kind == BigBannerPanel::settings;
  check.exit = kind == BigBannerPanel::exit;
  check.pause = kind == BigBannerPanel::pause;
  check.fail = kind == BigBannerPanel::fail;
  check.complete = kind == BigBannerPanel::complete;
  return check;
}
