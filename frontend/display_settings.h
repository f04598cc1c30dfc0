#pragma once
// DisplaySettings: the settings screen's frame-rate and vsync buttons. The frame rate steps
// through the display's own rate, 30, 60, 120 and unlimited, and applies at once (the stored
// FrameCap, as --frame-cap for one run); vsync is stored as VSync and applies from the next
// start (the window's renderer is made with it).
#include <engine/component.h>

namespace eng {
class GameObject;
}

class DisplaySettings : public eng::Component {
 public:
  eng::GameObject* frameRateBtn = nullptr;
  eng::GameObject* vsyncBtn = nullptr;

  /// The next frame rate: display → 30 → 60 → 120 → unlimited → display.
  void CycleFrameRate();
  void ToggleVsync();
  /// The button's text for a stored cap: "FRAME RATE: 60" …
  static const char* frame_rate_label(int cap);

  void on_enable() override;

 private:
  void refresh();
};
