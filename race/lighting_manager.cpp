#include "race/lighting_manager.h"

void LightingManager::UpdateMainProfile() {
  active_ = mainProfile;
  applied_by_ = this;
}

const LightingProfile& LightingManager::active_profile() { return active_; }

void LightingManager::on_destroy() {
  // The scene that applied the profile is going away: the next scene starts neutral.
  if (applied_by_ == this) {
    active_ = LightingProfile{};
    applied_by_ = nullptr;
  }
}
