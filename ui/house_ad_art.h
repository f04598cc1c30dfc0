#pragma once
// The house ads' pictures, drawn by our code: a level's track seen from the side in its
// theme's colours, and the daily reward calendar. (The garage bike is the garage's own
// picture.) Each is a Sprite an Image paints into its rect.
#include <engine/ui_image.h>

#include "state/level_file.h"

namespace house_ad_art {

/// Level `level`'s whole track in profile under its theme's sky, the start stand on the left
/// and the finish flag on the right. Aspect 2:1.
eng::Sprite level_preview(const LevelFile& level);
/// The seven-day calendar: claimed days ticked, the next one (`reward_day`, 0 to 6) lit, a
/// finished calendar (7 or more) all ticked. Aspect 2:1.
eng::Sprite calendar(int reward_day);
/// A small square "play" badge for the countdown ring's centre.
eng::Sprite gift_icon();

}  // namespace house_ad_art
