/*
 * Redraws one bike's badge from its scene-set figures, the stored unlock key and the garage's
 * `current`. Both marks are worked out afresh on each call, so the badge holds no lock state of
 * its own.
 */
#include "frontend/bike_lock_unlock.h"

#include <engine/ui_builders.h>

#include <string>

#include "frontend/bike_selection_manager.h"
#include "state/pref_keys.h"

namespace {

void show(eng::GameObject* o, bool on) {
  if (o) o->set_active(on);
}

}  // namespace

void BikeLockUnlock::on_create() { Instance = this; }

void BikeLockUnlock::on_enable() { Check_LockUnlock(); }

void BikeLockUnlock::Check_LockUnlock() {
  eng::ui::set_text(bikeNameText, bikeName);
  eng::ui::set_text(totalPowerText, std::to_string(totalPower));
  // `bikeID` counts from 0, so id 0 reads as number 1.
  eng::ui::set_text(bikeNumberText, std::to_string(bikeID + 1));
  eng::ui::set_text(maxPowerText, std::to_string(maxPower));
  show(lockedImg, pref_keys::UnlockedPlayer.get(bikeID) != pref_keys::Purchased);
  show(markImg,
       BikeSelectionManager::instance && BikeSelectionManager::instance->current == bikeID);
}
