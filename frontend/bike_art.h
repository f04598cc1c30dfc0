#pragma once
// The garage's bike pictures, drawn by our code: a side view of a dirt bike facing right, in
// the bike's own colours, with a model shape that differs per garage bike (tank and tail
// lines, exhaust, wheel size). The same drawing serves the 3D showroom (world units) and the
// small pictures on the list badges (screen pixels).
#include <engine/math.h>
#include <engine/render.h>
#include <engine/ui_image.h>

#include <functional>
#include <string>

#include "state/bike_table.h"

/// Where a bike drawing goes: maps a point of the bike frame (units, x forward, y up, ground
/// at y = 0, the bike centred on x = 0 and about 2.3 units long) to a point of the list.
struct BikeArtFrame {
  std::function<eng::Vec3(eng::Vec2)> map;
  /// List units per bike unit (for line widths and text sizes).
  float scale = 1;
  /// Multiplies every colour (UI tints); white draws the colours as they are.
  eng::Color tint = eng::Color(1, 1, 1, 1);
};

/// Draws garage bike `model` (0 to 9; other values draw model 0) with `look` into `list`.
/// `wheel_turn` turns the spokes, degrees.
void draw_bike_art(eng::DrawList& list, const BikeArtFrame& frame, const BikeLook& look, int model,
                   float wheel_turn = 0);

/// A picture of garage bike `model` for the UI (aspect 2:1, the bike fills the width).
eng::Sprite bike_picture(const std::string& name, const BikeLook& look, int model);
