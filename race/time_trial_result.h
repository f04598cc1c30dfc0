#pragma once
// The time trial's part of the results page: a panel in place of the coin reward that shows
// the ride's time, the medal it won and the best time of the level, and the finish itself —
// the record kept, the "medal won" event, and the page's buttons (Retry and Home; a time
// trial pays nothing and opens no level, so it has no Continue and no doubling video).
#include <engine/component.h>
#include <engine/object.h>
#include <engine/world.h>

class LevelComplete;

namespace eng {
class Image;
class Text;
}  // namespace eng

class TimeTrialResult : public eng::Component {
 public:
  // --- set by the builder ---
  eng::Image* medal = nullptr;
  eng::Text* timeText = nullptr;
  eng::Text* medalText = nullptr;
  eng::Text* bestText = nullptr;
  /// The coin reward box the panel takes the place of.
  eng::GameObject* rewardBox = nullptr;

  /// The player finished a time trial of `level` in `seconds`: records it, fills the panel
  /// and the page (`page`), sends "medal won" when a medal was won.
  void finished(LevelComplete& page, int level, float seconds);
};

namespace time_trial_result {
/// The panel's name on the results card.
inline constexpr const char* kPanel = "timeTrialPanel";
/// Builds the (hidden) panel on the results card, in place of `reward_box`.
void build(eng::GameObject* card, eng::GameObject* reward_box, eng::Vec2 at);
}  // namespace time_trial_result
