#pragma once
// HouseAdCard: the full-screen card a house ad runs on. It advertises the game's own content
// (the campaign of the ad: a garage bike still to own, the next level to open, the daily
// reward calendar), counts down the ad's seconds in real time (so it also runs while the race
// is paused) with a ring and a bar, and ends by itself when the count reaches zero (watched:
// completed). The close button, Escape or a controller's B end it early (skipped).
//
// Made once on the ad facade's canvas by its builder (frontend/ads_view), which also sets
// `fill`, the writer of a campaign's words and picture; hidden between ads.
#include <engine/component.h>
#include <engine/ui_image.h>

#include <functional>
#include <string>

#include "services/house_ad_service.h"

namespace eng {
class Text;
class GameObject;
}  // namespace eng

class HouseAdCard : public eng::Component {
 public:
  // --- the view (set by the builder) ---
  eng::GameObject* root = nullptr;  ///< the full-screen card, shown while an ad runs
  eng::Text* tag = nullptr;         ///< "AD" / "TEST AD"
  eng::Text* headline = nullptr;
  eng::Text* title = nullptr;
  eng::Text* caption = nullptr;
  eng::Text* hint = nullptr;
  eng::Text* countdown = nullptr;  ///< whole seconds left
  eng::Image* art = nullptr;
  eng::Image* ring = nullptr;  ///< radial fill: the share of the ad still to run
  eng::Image* bar = nullptr;   ///< horizontal fill: the share already run
  /// Writes the card's words and picture for an ad (set by the builder).
  std::function<void(HouseAdCard& card, const HouseAd& ad)> fill;

  /// Fills the card for `ad`, shows it and starts counting `seconds` of real time; `on_end`
  /// is called once, when it ends either way.
  void Present(const HouseAd& ad, float seconds, std::function<void(AdEnd)> on_end);
  /// Bound to the close button: ends the ad now (skipped).
  void Close();
  bool showing() const { return static_cast<bool>(on_end_); }
  /// Real seconds left of the running ad (0 when none).
  float remaining() const { return showing() ? remaining_ : 0; }
  /// The ad on the card (meaningful while showing()).
  const HouseAd& current() const { return ad_; }

  void on_start() override;
  /// Counts down in real time; Escape / B close.
  void on_update() override;

 private:
  void refresh_timer();
  void finish(AdEnd end);

  HouseAd ad_;
  float seconds_ = 0;
  float remaining_ = 0;
  std::function<void(AdEnd)> on_end_;
};
