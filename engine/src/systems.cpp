// The engine's subsystems, in the order their per-frame hooks run (see FRAME_ORDER.md).
// Each factory is defined next to its system; the weak defaults here only keep a partial
// engine (a test of one layer) linkable.
#include <memory>

#include "engine/engine.h"

namespace eng {

#define DIRTLINE_WEAK_SYSTEM(fn) \
  __attribute__((weak)) std::unique_ptr<System> fn() { return nullptr; }

DIRTLINE_WEAK_SYSTEM(make_render_system)      // window, events, drawing, screenshots
DIRTLINE_WEAK_SYSTEM(make_input_system)       // touches, keys, controllers, synthetic touches
DIRTLINE_WEAK_SYSTEM(make_ui_system)          // pointer routing to UI elements
DIRTLINE_WEAK_SYSTEM(make_physics_system)     // the Box2D world, stepped in the fixed step
DIRTLINE_WEAK_SYSTEM(make_tween_system)       // tweens, after the update
DIRTLINE_WEAK_SYSTEM(make_audio_system)       // audio sources and the mixer
DIRTLINE_WEAK_SYSTEM(make_automation_system)  // --script runner, at the end of the frame

void register_systems(Engine& engine) {
  for (auto make : {make_render_system, make_input_system, make_ui_system, make_physics_system,
                    make_tween_system, make_audio_system, make_automation_system}) {
    if (auto s = make()) engine.add_system(std::move(s));
  }
}

}  // namespace eng
