#pragma once
// SkyMaterial: a theme's sky, a vertical gradient behind everything (top, a middle band, the
// horizon), handed to the scene's render settings.
#include <engine/math.h>

#include <string>

struct SkyMaterial {
  std::string name;
  eng::Color top;
  eng::Color middle;
  eng::Color bottom;
};
