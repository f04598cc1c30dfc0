#pragma once
// LightingProfile: one theme's light, as the lighting manager applies it. The lights handler
// reads the ambient colour, the fog colour and the fog intensity itself; the lighting manager
// applies the rest (the sun the terrain and the scenery are shaded by).
#include <engine/math.h>

#include <string>

struct LightingProfile {
  std::string name;
  eng::Color ambientColor{1, 1, 1, 1};  ///< multiplies every world colour
  eng::Color fogColor{0.8f, 0.85f, 0.9f, 1};
  float fogIntensity = 0.004f;  ///< exponential-squared fog density, per world unit
  /// Direction toward the sun in the side view (x right, y up), unit length.
  eng::Vec2 sunDirection{-0.45f, 0.89f};
  /// Strength of the sun's shading on slopes: 0 flat, 1 strong.
  float sunShading = 0.35f;
  /// Tint of the lit side of shapes (multiplied in by the shading).
  eng::Color sunColor{1, 1, 1, 1};
};
