#pragma once
// LevelFail: the fail view of the results page's loss branch, showing the coin balance. It
// sits on the balance badge under the loss heading, so it shows exactly when a race is lost.
// When shown it hides the race's loading views (a retry or home load starts from a clean
// screen).
#include <engine/component.h>
#include <engine/world.h>

namespace eng {
class Text;
}

class LevelFail : public eng::Component {
 public:
  /// The fail view, set before its first frame.
  static inline eng::InstanceSlot<LevelFail> _instance;
  /// Set each time the view is enabled; not read.
  static inline bool isLevelFail = false;

  /// Shows the coin balance.
  eng::Text* totalCoinsText = nullptr;

  /// `totalCoinsText` shows "totalCoins" in decimal.
  void UpdateCoinText();

  void on_enable() override;
  void on_start() override;
};
