#pragma once
// SpeedometerDial: the race screen's speedometer. Every frame it reads the player's bike
// speed (chassis velocity along the track) and shows it in km/h on a round dial with a filled
// arc, eased so the needle does not jitter with every bump.
#include <engine/component.h>

namespace eng {
class Image;
class Text;
}  // namespace eng

class SpeedometerDial : public eng::Component {
 public:
  /// World units per second shown as this many km/h (one unit reads as one metre).
  static constexpr float kKmhPerUnit = 3.6f;
  /// Speed at a full arc, km/h.
  static constexpr float kFullScale = 80.0f;

  eng::Image* arc = nullptr;     ///< radial fill (scene-set)
  eng::Text* readout = nullptr;  ///< the number (scene-set)
  float shown = 0;               ///< km/h on the dial now

  void on_update() override;
};
