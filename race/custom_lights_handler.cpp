/*
 * Picks a profile and a sky by the current level's theme, passes the profile to the lighting
 * manager and then writes the colours and fog into the renderer's settings. The level and manager
 * are looked up again on each call, so a changed level is picked up.
 */
#include "race/custom_lights_handler.h"

#include <engine/object.h>
#include <engine/render.h>
#include <engine/world.h>

#include "race/level_data.h"
#include "race/lighting_manager.h"

void CustomLightsHandler::SetLightingAccordingly() {
  auto managers = eng::find_objects_of_type<LightingManager>();
  mobileLightingHelper = managers.empty() ? nullptr : managers.front();
  currentLevel = LevelData::_instance ? LevelData::_instance.get() : nullptr;
  if (!currentLevel) return;

  const LightingProfile* profile = nullptr;
  const SkyMaterial* sky = nullptr;
  switch (currentLevel->theme) {
    case LevelData::Theme::desert:
      profile = &DesertLightingProfile;
      sky = &desertSkybox;
      break;
    case LevelData::Theme::jungle:
      profile = &JungleLightingProfile;
      sky = &jungleSkybox;
      break;
    case LevelData::Theme::snow:
      profile = &SnowLightingProfile;
      sky = &snowSkybox;
      break;
  }
  if (!profile) return;

  if (mobileLightingHelper) {
    // The profile is copied in before the update call, so that the update finds the new theme's
    // values.
    mobileLightingHelper->mainProfile = *profile;
    mobileLightingHelper->UpdateMainProfile();
  }
  eng::Renderer* renderer = eng::Renderer::get();
  // Without a renderer, the lighting manager has still received its profile.
  if (!renderer) return;
  eng::RenderSettings& s = renderer->settings();
  s.ambient = profile->ambientColor;
  s.fog_color = profile->fogColor;
  s.fog_density = profile->fogIntensity;
  s.sky = true;
  s.sky_top = sky->top;
  s.sky_middle = sky->middle;
  s.sky_bottom = sky->bottom;
}
