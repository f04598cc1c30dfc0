#pragma once
// The game's UI look in one place: palette, corner radii, shadows and type sizes the UI
// builders use. Change theme() before building pages to restyle them all.
#include "engine/math.h"
#include "engine/ui_image.h"

namespace eng::ui {

/// Button colour schemes.
enum class ButtonStyle { primary, secondary, success, danger, dark, light, ghost };

struct Theme {
  Color background = Color::hex(0x141b26);      ///< page backdrop
  Color panel = Color::hex(0x223043);           ///< cards and dialogs
  Color panel_light = Color::hex(0x2f4159);     ///< rows, inner boxes
  Color overlay = Color::hex(0x05080d, 0.72f);  ///< dims the page behind a pop-up
  Color primary = Color::hex(0xff7b1c);         ///< main actions (dirt orange)
  Color secondary = Color::hex(0x2f8fff);
  Color success = Color::hex(0x2fbf62);
  Color danger = Color::hex(0xe5484d);
  Color dark = Color::hex(0x1a2433);
  Color light = Color::hex(0xf1f4f8);
  Color gold = Color::hex(0xffc93c);  ///< coins, stars, rewards
  Color text = Color::hex(0xffffff);
  Color text_dim = Color::hex(0xa9b6c8);
  Color text_dark = Color::hex(0x1a2433);

  float corner_radius = 20;  ///< panels, canvas units
  float button_radius = 24;
  float button_lip = 7;  ///< depth of a button's darker bottom edge
  DropShadow panel_shadow{Color(0, 0, 0, 0.38f), {0, -10}, 26, 0};

  float font_size = 30;  ///< body text, canvas units
  float title_size = 58;
  float button_font_size = 34;

  /// Face colour of a button style.
  Color button_color(ButtonStyle s) const;
  /// Label colour that reads on that face.
  Color button_text_color(ButtonStyle s) const;
};

/// The theme the builders use (one for the program).
Theme& theme();

/// A colour darkened (amount < 0) or lightened (> 0) by a fraction, alpha kept.
Color shade(Color c, float amount);

}  // namespace eng::ui
