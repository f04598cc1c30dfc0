/*
 * Builds the looks of the three themes and hands them out by reference. Each builder fills a fresh
 * ThemeLook with its ground, scenery and decoration colours, then its sky and lighting, and
 * returns it by value. theme_look keeps the three results in one table that callers share
 * read-only, so looking a theme up during drawing builds nothing. The table is indexed by the
 * numeric value of LevelTheme, so its order has to follow that enum.
 */
#include "race/theme_look.h"

namespace {

using eng::Color;

// The sun directions are written as unit vectors and should stay so when edited: here 0.5² +
// 0.866² is about 1, as is 0.6² + 0.8² in the snow look. The desert has the thinnest fog of the
// three (0.0021) and the strongest sun shading (0.38).
ThemeLook desert() {
  ThemeLook t;
  t.track = Color::hex(0xcf9a58);
  t.rut = Color::hex(0xb9834a);
  t.ground = Color::hex(0xe4bd78);
  t.groundFar = Color::hex(0xeccb8c);
  t.edge = Color::hex(0xf6dc9c);
  t.edgeShadow = Color::hex(0xa86d3a);
  t.faceTop = Color::hex(0xc0803f);
  t.faceBottom = Color::hex(0x6e3f22);
  t.strata = Color::hex(0xa8652f);
  t.farRange = Color::hex(0xd9996b);
  t.farCap = Color::hex(0xf0c090);
  t.midRange = Color::hex(0xc98550);
  t.nearHills = Color::hex(0xd6a566);
  t.treeline = Color::hex(0x8d8a4a);
  t.cloud = Color::hex(0xfff4e2, 0.85f);
  t.plant = Color::hex(0x5f8f3a);
  t.plantDark = Color::hex(0x446d28);
  t.trunk = Color::hex(0x7a5232);
  t.rock = Color::hex(0xb77346);
  t.rockDark = Color::hex(0x8a5333);
  t.snowCap = Color::hex(0xf3d9a4);
  t.sky = {"DesertSky", Color::hex(0x2f7fd0), Color::hex(0x86c0ea), Color::hex(0xf6dfb4)};
  t.lighting.name = "DesertLightingProfile";
  t.lighting.ambientColor = Color(1.0f, 0.97f, 0.92f);
  t.lighting.fogColor = Color::hex(0xf1d8ad);
  t.lighting.fogIntensity = 0.0021f;
  t.lighting.sunDirection = eng::Vec2(-0.5f, 0.866f);
  t.lighting.sunShading = 0.38f;
  t.lighting.sunColor = Color(1.0f, 0.96f, 0.88f);
  return t;
}

// Unlike the other two looks, the far ground here is darker than the near ground, and snowCap is a
// light green, so whatever is drawn with that colour gets no white top in this theme.
ThemeLook jungle() {
  ThemeLook t;
  t.track = Color::hex(0x8f6a3f);
  t.rut = Color::hex(0x725230);
  t.ground = Color::hex(0x5c9c38);
  t.groundFar = Color::hex(0x4f8c34);
  t.edge = Color::hex(0x7fc94a);
  t.edgeShadow = Color::hex(0x3c6b22);
  t.faceTop = Color::hex(0x6e4a2c);
  t.faceBottom = Color::hex(0x2e1e12);
  t.strata = Color::hex(0x5a3b22);
  t.farRange = Color::hex(0x5d8f7a);
  t.farCap = Color::hex(0x86b39a);
  t.midRange = Color::hex(0x3f7f4a);
  t.nearHills = Color::hex(0x3f8a3a);
  t.treeline = Color::hex(0x2d6a2e);
  t.cloud = Color::hex(0xffffff, 0.9f);
  t.plant = Color::hex(0x3d9a3c);
  t.plantDark = Color::hex(0x2a6f2a);
  t.trunk = Color::hex(0x6d4c2e);
  t.rock = Color::hex(0x7d8077);
  t.rockDark = Color::hex(0x5a5d55);
  t.snowCap = Color::hex(0x8fd35a);
  t.sky = {"JungleSky", Color::hex(0x3f93db), Color::hex(0x9fd4f0), Color::hex(0xdff2e2)};
  t.lighting.name = "JungleLightingProfile";
  t.lighting.ambientColor = Color(0.96f, 1.0f, 0.95f);
  t.lighting.fogColor = Color::hex(0xc0dccb);
  t.lighting.fogIntensity = 0.0025f;
  t.lighting.sunDirection = eng::Vec2(-0.35f, 0.937f);
  t.lighting.sunShading = 0.32f;
  t.lighting.sunColor = Color(1.0f, 1.0f, 0.92f);
  return t;
}

// The haziest and flattest of the three: fog intensity is highest (0.0029) and sun shading lowest
// (0.28).
ThemeLook snow() {
  ThemeLook t;
  t.track = Color::hex(0xd9e2ec);
  t.rut = Color::hex(0xb8c6d6);
  t.ground = Color::hex(0xf2f6fb);
  t.groundFar = Color::hex(0xf8fbfe);
  t.edge = Color::hex(0xffffff);
  t.edgeShadow = Color::hex(0x9fb3c9);
  t.faceTop = Color::hex(0x8797ad);
  t.faceBottom = Color::hex(0x3b4658);
  t.strata = Color::hex(0x6e7d94);
  t.farRange = Color::hex(0x8fa3c2);
  t.farCap = Color::hex(0xf4f8fd);
  t.midRange = Color::hex(0x7187a8);
  t.nearHills = Color::hex(0xdfe8f2);
  t.treeline = Color::hex(0x2f5a4c);
  t.cloud = Color::hex(0xffffff, 0.8f);
  t.plant = Color::hex(0x2f6b52);
  t.plantDark = Color::hex(0x234f3e);
  t.trunk = Color::hex(0x5e4634);
  t.rock = Color::hex(0x7f8a99);
  t.rockDark = Color::hex(0x5b6573);
  t.snowCap = Color::hex(0xffffff);
  t.sky = {"SnowSky", Color::hex(0x5877b2), Color::hex(0xa7bde0), Color::hex(0xe8eef8)};
  t.lighting.name = "SnowLightingProfile";
  t.lighting.ambientColor = Color(0.93f, 0.96f, 1.0f);
  t.lighting.fogColor = Color::hex(0xdfe7f1);
  t.lighting.fogIntensity = 0.0029f;
  t.lighting.sunDirection = eng::Vec2(-0.6f, 0.8f);
  t.lighting.sunShading = 0.28f;
  t.lighting.sunColor = Color(0.97f, 0.98f, 1.0f);
  return t;
}

}  // namespace

const ThemeLook& theme_look(LevelTheme theme) {
  // Built on the first call and kept until the program ends, so a returned reference stays valid
  // for as long as the game runs.
  static const ThemeLook looks[3] = {desert(), jungle(), snow()};
  int i = static_cast<int>(theme);
  // A value outside 0 to 2 gets the desert look instead of reading past the table.
  return looks[(i >= 0 && i < 3) ? i : 0];
}
