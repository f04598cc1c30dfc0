/*
 * Steps the stored frame cap and flips the stored vsync flag, then rewrites both button texts. The
 * texts are read back from the preferences after each change and when the component is enabled, so
 * they show what is stored.
 */
#include "frontend/display_settings.h"

#include <engine/engine.h>
#include <engine/ui_builders.h>

#include <algorithm>
#include <array>

#include "state/desktop_keys.h"
#include "state/pref_keys.h"

namespace {
// -1: the display's refresh rate; 0: no cap.
constexpr std::array<int, 5> kCaps = {-1, 30, 60, 120, 0};
}  // namespace

const char* DisplaySettings::frame_rate_label(int cap) {
  switch (cap) {
    case 30:
      return "FRAME RATE: 30";
    case 60:
      return "FRAME RATE: 60";
    case 120:
      return "FRAME RATE: 120";
    case 0:
      return "FRAME RATE: UNLIMITED";
    default:
      return "FRAME RATE: DISPLAY";
  }
}

void DisplaySettings::CycleFrameRate() {
  const int now = pref_keys::FrameCap.get();
  auto it = std::find(kCaps.begin(), kCaps.end(), now);
  // The last entry, 0, wraps to -1, and so does a stored value that isn't in the table: 45 becomes
  // -1, which the label shows as DISPLAY.
  const int next = it == kCaps.end() || it + 1 == kCaps.end() ? kCaps[0] : *(it + 1);
  pref_keys::FrameCap.set(next);
  eng::Engine::get().mutable_options().frame_cap = next;  // the loop reads it every frame
  refresh();
}

void DisplaySettings::ToggleVsync() {
  desktop_keys::VSync.set(desktop_keys::VSync.get() == 1 ? 0 : 1);
  refresh();
}

void DisplaySettings::on_enable() { refresh(); }

void DisplaySettings::refresh() {
  eng::ui::set_text(frameRateBtn, frame_rate_label(pref_keys::FrameCap.get()));
  eng::ui::set_text(vsyncBtn,
                    desktop_keys::VSync.get() == 1 ? "VSYNC: ON" : "VSYNC: OFF (NEXT START)");
}
