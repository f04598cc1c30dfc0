#pragma once
// SpinItem: one slice of the prize wheel.
#include <engine/math.h>
#include <engine/ui_image.h>

#include <string>

struct SpinItem {
  /// The slice's label ("item " + index when empty).
  std::string text;
  /// Its picture (the wheel's circle picture when empty).
  eng::Sprite icon;
  /// Weight in the draw; never negative. A slice of chance 0 is never drawn.
  int chance = 1;
  eng::Color color{1, 1, 1, 1};
};
