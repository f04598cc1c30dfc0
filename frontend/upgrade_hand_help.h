#pragma once
// UpgradeHandHelp: a pulsing hand that points at the showroom's Next button on its first
// showing, once per installation: shown for 5 s (game time) unless "handhelp" is stored,
// which it then stores. The hand is the first child of `handHelpObj`.
#include <engine/component.h>

namespace eng {
class GameObject;
}

class UpgradeHandHelp : public eng::Component {
 public:
  static constexpr float kShowTime = 5;

  eng::GameObject* handHelpObj = nullptr;  ///< scene-set
  eng::GameObject* handImg = nullptr;      ///< the first child of handHelpObj

  void HideHand();

  void on_create() override;
  void on_start() override;
};
