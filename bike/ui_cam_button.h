#pragma once
// UiCamButton: sits on the touch-controls overlay and holds its jump button, so the player's
// bike can swap the jump button for the stunt button while it flies (the bike's physics step
// shows and hides `bikeJump` through the class-wide Instance).
#include <engine/component.h>
#include <engine/object.h>
#include <engine/world.h>

class UiCamButton : public eng::Component {
 public:
  /// The overlay that started last (set before its first frame).
  static inline eng::InstanceSlot<UiCamButton> Instance;

  /// The jump button of the overlay (scene-set).
  eng::GameObject* bikeJump = nullptr;

  void on_start() override;
};
