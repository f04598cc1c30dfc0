#pragma once
// RiderIcons: the racers' icons and the rank rows' backgrounds, drawn by code. An icon is a
// round badge with a helmet in the rider's colours; icons 0 to 4 belong to the computer riders
// in the order they are created, icon 9 to the player. The same drawing serves the rank board
// (a Sprite, screen pixels) and the badge that pops up above a bike (world units).
#include <engine/math.h>
#include <engine/render.h>
#include <engine/ui_image.h>

#include <vector>

class RiderIcons {
 public:
  static constexpr int kIcons = 10;
  static constexpr int kPlayerIcon = 9;

  /// The ten icon sprites ("rider_icon_0" … "rider_icon_9").
  static std::vector<eng::Sprite> icons();
  /// The icon style a sprite made by icons() shows; -1 for any other sprite.
  static int style_of(const eng::Sprite& sprite);
  /// Draws icon `style` as a disc of `radius` at `center`; `y_up` for world lists (screen
  /// lists run y down).
  static void paint(eng::DrawList& list, eng::Vec3 center, float radius, int style, bool y_up);

  /// The rank-board row backgrounds: the player's (bright) and everyone else's (dark).
  static eng::Sprite player_row();
  static eng::Sprite other_row();
  /// The colour a rider is marked with (the route map's markers).
  static eng::Color marker_color(int style);
};
