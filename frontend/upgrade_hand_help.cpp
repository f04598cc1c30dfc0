/*
 * Creation registers the hiding call by name; start then checks the stored flag and either leaves
 * the hand off or shows it, starts its pulse and schedules that call.
 */
#include "frontend/upgrade_hand_help.h"

#include <engine/object.h>
#include <engine/tween.h>

#include <string>

#include "frontend/upgrade_names.h"
#include "state/pref_keys.h"

void UpgradeHandHelp::on_create() {
  register_operation(std::string(upgrade_names::HideHand), [this] { HideHand(); });
}

void UpgradeHandHelp::on_start() {
  if (!handHelpObj) return;
  const auto kids = handHelpObj->children();
  handImg = kids.empty() ? nullptr : kids.front();
  // Switched off before the flag is checked, so the early return leaves the hand hidden.
  handHelpObj->set_active(false);
  if (pref_keys::handhelp.present()) return;
  handHelpObj->set_active(true);
  pref_keys::handhelp.set(1);
  if (handImg)
    eng::tween::scale_to(
        handImg, eng::tween::args("x", 0.8f, "y", 0.8f, "time", 0.5f, "easetype",
                                  eng::EaseType::linear, "looptype", eng::LoopType::pingPong));
  invoke(std::string(upgrade_names::HideHand), kShowTime);
}

void UpgradeHandHelp::HideHand() {
  // This runs 5 s later, when the object may already have been destroyed.
  if (handHelpObj && !handHelpObj->destroyed()) handHelpObj->set_active(false);
}
