#pragma once
// CoinsAddedPopUp: a pop-up telling the player coins were added. It hides itself when it is
// created and again when its close button is pressed; what opens it and what it says are the
// scene's to set.
#include <engine/component.h>
#include <engine/object.h>
#include <engine/world.h>

class CoinsAddedPopUp : public eng::Component {
 public:
  static inline eng::InstanceSlot<CoinsAddedPopUp> instance;

  eng::GameObject* PopUp = nullptr;
  eng::GameObject* CloseBtn = nullptr;
  eng::GameObject* Desc = nullptr;
  eng::GameObject* RewardDesc = nullptr;

  void on_create() override;
  /// The close button.
  void Close();
  /// Shows the pop-up for `coins` just added (the scene's coin gift uses it).
  void Show(int coins);
};
