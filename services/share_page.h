#pragma once
// SharePage: the share pop-up. It flies in from above; its close button grows in only after
// 2.5 s, so the player sees the offer first. The share button marks "IsFBShared" and closes
// (the share itself is ShareApp on the same button).
#include <engine/component.h>
#include <engine/world.h>

namespace eng {
class GameObject;
class Text;
}  // namespace eng

class SharePage : public eng::Component {
 public:
  static inline eng::InstanceSlot<SharePage> instance;
  /// Seconds before the close button grows in, and how long it grows.
  static constexpr float kCloseDelay = 2.5f;
  static constexpr float kCloseGrow = 0.5f;

  eng::GameObject* PopUp = nullptr;
  eng::GameObject* CloseBtn = nullptr;
  eng::Text* Desc = nullptr;

  void on_create() override;
  void Open();
  void ShareClick();
  void Close();
};
