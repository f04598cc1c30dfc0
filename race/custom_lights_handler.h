#pragma once
// CustomLightsHandler: gives the race the look of the level's theme. It hands the theme's
// lighting profile to the scene's lighting manager and sets the scene's ambient colour, fog
// and sky from it. The race setup calls it once the level object is active (and turns the
// distance fog on right after).
#include <engine/component.h>

#include "race/lighting_profile.h"
#include "race/sky_material.h"

class LevelData;
class LightingManager;

class CustomLightsHandler : public eng::Component {
 public:
  LevelData* currentLevel = nullptr;                   ///< the level whose theme is applied
  SkyMaterial desertSkybox, snowSkybox, jungleSkybox;  ///< scene-set
  LightingManager* mobileLightingHelper = nullptr;     ///< found when the lighting is set
  LightingProfile DesertLightingProfile, JungleLightingProfile, SnowLightingProfile;  ///< scene-set

  /// Applies the active level's theme: profile into the lighting manager, then ambient
  /// colour, fog colour, fog density and sky into the render settings. A theme outside the
  /// three changes nothing.
  void SetLightingAccordingly();
};
