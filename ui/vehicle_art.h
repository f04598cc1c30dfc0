#pragma once
// The showroom's vehicles, drawn by our code in the garage's style: thirty side views facing
// right — fifteen motocross bikes (the garage's bike drawing in the vehicle's own colours),
// then cars and trucks built from one body plan per kind (hatchback, saloon, coupe, pickup,
// off-roader, van, limousine, dune buggy, monster truck, lorry) with their own trim: a taxi
// sign and chequer band, a police light bar, a roof rack.
#include <engine/math.h>
#include <engine/render.h>

#include "ui/pen.h"

namespace vehicle_art {

inline constexpr int kVehicles = 30;
/// Vehicles 0 .. kBikes − 1 are motocross bikes, the rest cars and trucks.
inline constexpr int kBikes = 15;

/// Draws showroom vehicle `index` (0 .. 29; others draw vehicle 0) through `pen`: in the
/// pen's frame it faces +x with its wheels on y = 0, centred on x = 0. Bikes are about 2.3
/// units long, cars 3.6 to 4.6 (the limousine and the lorry the longest). `wheel_turn` turns
/// the wheels, degrees.
void draw(art::Pen pen, int index, float wheel_turn = 0);
/// Length of vehicle `index` in its frame (for fitting it to a view).
float length(int index);

}  // namespace vehicle_art
