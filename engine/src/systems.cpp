// The engine's subsystems, in the order their per-frame hooks run (see FRAME_ORDER.md).
#include "engine/engine.h"

namespace eng {

void register_systems(Engine& engine) {
  (void)engine;
}

}  // namespace eng
