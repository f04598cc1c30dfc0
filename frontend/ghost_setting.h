#pragma once
// GhostSetting: the settings screen's GHOST button, which turns the ghost of the player's best
// run on or off for every race and time trial (stored as "Ghost": 1 on, 0 off; on when
// absent). G on the keyboard and Y on a controller press it while the settings show.
#include <engine/component.h>

namespace eng {
class GameObject;
}

class GhostSetting : public eng::Component {
 public:
  eng::GameObject* ghostBtn = nullptr;

  void ToggleGhost();
  /// "GHOST: ON" / "GHOST: OFF".
  static const char* label(bool on);

  void on_enable() override;
  void on_update() override;

 private:
  void refresh();
};
