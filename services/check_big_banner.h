#pragma once
// CheckBigBanner: on a panel that may carry a big banner (settings, exit, pause, fail,
// complete). Each time the panel is enabled it reads the five big-banner remote switches, in
// the order setting, exit, pause, fail, complete, at that moment, and shows `bigBanner` when
// the switch of this panel's kind is on (and hides it when it is off, so a switch turned off
// takes the banner away the next time).
#include <engine/component.h>

namespace eng {
class GameObject;
}

class CheckBigBanner : public eng::Component {
 public:
  eng::GameObject* bigBanner = nullptr;
  bool settings = false;
  bool exit = false;
  bool pause = false;
  bool fail = false;
  bool complete = false;

  void on_enable() override;
};
