#pragma once
// Rider portraits drawn by our code: a helmeted rider's head and shoulders in a round frame,
// three-quarter view facing right. The profile's avatars and the opponents' pictures are all
// made from these, each with its own colours and helmet pattern.
#include <engine/math.h>
#include <engine/ui_image.h>

#include <string>
#include <vector>

/// How one portrait looks.
struct PortraitStyle {
  enum class Pattern { stripe, twin_stripes, two_tone, stars, flames };
  eng::Color backdrop;  ///< the round frame's fill (its rim is darker)
  eng::Color helmet;    ///< shell
  eng::Color accent;    ///< the helmet pattern and the jersey trim
  eng::Color lens;      ///< goggle lens
  eng::Color jersey;    ///< shoulders
  Pattern pattern = Pattern::stripe;
  int number = 1;  ///< race number on the jersey (0: none)
};

/// A picture named `name` that paints the portrait into its rect (square, aspect 1).
eng::Sprite rider_portrait(const std::string& name, const PortraitStyle& style);

/// The profile's avatars, in avatar-number order (avatar n is entry n − 1).
const std::vector<PortraitStyle>& avatar_styles();
/// The opponents' picture set: portraits unlike the avatars.
const std::vector<PortraitStyle>& opponent_styles();
/// A neutral portrait for a slot that has no picture to show.
PortraitStyle unknown_rider_style();
