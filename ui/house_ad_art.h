#pragma once
// The house ads' pictures, drawn by our code: a level's track seen from the side in its
// theme's colours, and the daily reward calendar (the garage bike is the garage's own
// picture); and the icons of the games-service and share buttons. Each is a Sprite an Image
// paints into its rect.
#include <engine/ui_image.h>

#include "state/level_file.h"

namespace house_ad_art {

/// Level `level`'s whole track in profile under its theme's sky, the start stand on the left
/// and the finish flag on the right. Aspect 2:1.
eng::Sprite level_preview(const LevelFile& level);
/// The seven-day calendar: claimed days ticked, the next one (`reward_day`, 0 to 6) lit, a
/// finished calendar (7 or more) all ticked. Aspect 2:1.
eng::Sprite calendar(int reward_day);
/// A wrapped gift (the reward video overlay).
eng::Sprite gift_icon();

// --- the games service's and sharing's icons (square, tinted by the image) ---
/// A cup on a stand (achievements).
eng::Sprite trophy_icon();
/// A stopwatch (best times).
eng::Sprite stopwatch_icon();
/// Three joined dots (share).
eng::Sprite share_icon();

}  // namespace house_ad_art
