/*
 * Holds the one shared UI theme and picks or derives button and shaded colours.
 */
#include "engine/ui_theme.h"

#include <algorithm>

namespace eng::ui {

Theme& theme() {
  static Theme t;
  return t;
}

// Negative amounts darken, positive ones move toward white, and alpha stays: -0.25 turns a channel
// of 0.4 into 0.3, and 0.5 turns it into 0.7. Amounts past 1 either way are clamped.
Color shade(Color c, float amount) {
  if (amount < 0) {
    float k = 1.0f + std::max(amount, -1.0f);
    return {c.r * k, c.g * k, c.b * k, c.a};
  }
  float k = std::min(amount, 1.0f);
  return {c.r + (1 - c.r) * k, c.g + (1 - c.g) * k, c.b + (1 - c.b) * k, c.a};
}

Color Theme::button_color(ButtonStyle s) const {
  switch (s) {
    case ButtonStyle::primary:
      return primary;
    case ButtonStyle::secondary:
      return secondary;
    case ButtonStyle::success:
      return success;
    case ButtonStyle::danger:
      return danger;
    case ButtonStyle::dark:
      return panel_light;
    case ButtonStyle::light:
      return light;
    case ButtonStyle::ghost:
      return Color(1, 1, 1, 0.06f);
  }
  return primary;
}

Color Theme::button_text_color(ButtonStyle s) const {
  return s == ButtonStyle::light ? text_dark : text;
}

}  // namespace eng::ui
