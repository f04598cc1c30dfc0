#pragma once
// LightingManager: the race scene's lighting manager. It holds the main lighting profile and,
// when asked to update it, makes that profile the one the scene's terrain and scenery are
// shaded by (sun direction, shading strength, sun tint). The fog, ambient colour and sky are
// set by the lights handler from the same profile.
#include <engine/component.h>

#include "race/lighting_profile.h"

class LightingManager : public eng::Component {
 public:
  /// The profile to apply (the main-profile slot).
  LightingProfile mainProfile;

  /// Applies `mainProfile`: from now on active_profile() returns it.
  void UpdateMainProfile();
  /// The profile applied last in this scene; a neutral one before any.
  static const LightingProfile& active_profile();

  void on_destroy() override;

 private:
  static inline LightingProfile active_;
  static inline const LightingManager* applied_by_ = nullptr;
};
