#pragma once
// ThemeLook: the colours of one level theme — the track and ground, the scenery layers, the
// sky and the lighting profile. Everything the race scene draws for a theme takes its colours
// from here, so a theme is restyled in one place.
#include <engine/math.h>

#include "race/lighting_profile.h"
#include "race/sky_material.h"
#include "state/level_file.h"

struct ThemeLook {
  // --- the level's ground ---
  eng::Color track;       ///< the ridden band (lanes), top surface
  eng::Color rut;         ///< tyre ruts along each lane
  eng::Color ground;      ///< top surface beyond the track
  eng::Color groundFar;   ///< top surface far behind the track
  eng::Color edge;        ///< the strip along the front edge (sand crest, grass, snow)
  eng::Color edgeShadow;  ///< just under the strip
  eng::Color faceTop;     ///< front face of the ground, top and bottom
  eng::Color faceBottom;
  eng::Color strata;  ///< bands in the front face

  // --- scenery layers, far to near ---
  eng::Color farRange;  ///< distant mountains / mesas / peaks
  eng::Color farCap;    ///< their caps (snow, sunlit rims)
  eng::Color midRange;
  eng::Color nearHills;
  eng::Color treeline;  ///< silhouettes on the near hills
  eng::Color cloud;

  // --- decorations ---
  eng::Color plant;  ///< cactus / palm / pine
  eng::Color plantDark;
  eng::Color trunk;
  eng::Color rock;
  eng::Color rockDark;
  eng::Color snowCap;  ///< snow on things (snow theme), sun-bleached tops elsewhere

  SkyMaterial sky;
  LightingProfile lighting;
};

/// The look of a theme.
const ThemeLook& theme_look(LevelTheme theme);
