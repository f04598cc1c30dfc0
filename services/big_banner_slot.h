#pragma once
// BigBannerSlot: on a big-banner object. Enabled, it works out its size from `bannerstyle`,
// tells the facade its position and shows the big banner (always the medium rectangle at the
// bottom left); disabled, it takes the big banner away.
#include <engine/component.h>
#include <engine/math.h>
#include <engine/world.h>

#include "services/ads_manager.h"

class BigBannerSlot : public eng::Component {
 public:
  enum class adsize { banner = 0, smartbanner = 1, bigbanner = 2 };

  static inline eng::InstanceSlot<BigBannerSlot> instance;
  AdPosition adPosition = AdPosition::BottomLeft;
  adsize bannerstyle = adsize::bigbanner;
  /// The banner size worked out from `bannerstyle` (density-independent units).
  eng::Vec2 size{};

  void on_start() override;
  void on_enable() override;
  void on_disable() override;
};

/// Adds to `panel` a hidden big-banner slot and a CheckBigBanner of the given kind that shows
/// it when that kind's remote switch is on. Returns the CheckBigBanner.
class CheckBigBanner;
enum class BigBannerPanel { settings, exit, pause, fail, complete };
CheckBigBanner& add_big_banner_slot(eng::GameObject* panel, BigBannerPanel kind);
