#pragma once
// The garage's bike pictures, drawn by our code: a side view of a dirt bike facing right, in
// the bike's own colours, with a model shape that differs per garage bike (tank and tail
// lines, exhaust, wheel size). The same drawing serves the 3D showroom (world units) and the
// small pictures on the list badges (screen pixels).
#include <engine/math.h>
#include <engine/render.h>
#include <engine/ui_image.h>

#include <string>

#include "state/bike_table.h"
#include "ui/pen.h"

/// Draws garage bike `model` (0 to 9; other values draw model 0) with `look` through `pen`: in
/// the pen's frame the bike faces +x, the ground is at y = 0, the bike is centred on x = 0 and
/// about 2.3 units long. `wheel_turn` turns the spokes, degrees.
void draw_bike_art(art::Pen pen, const BikeLook& look, int model, float wheel_turn = 0);

/// A picture of garage bike `model` for the UI (aspect 2:1, the bike fills the width).
eng::Sprite bike_picture(const std::string& name, const BikeLook& look, int model);
