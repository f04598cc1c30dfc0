/*
 * Maps a memory size to a quality level and a high-end flag on creation, after publishing itself
 * through Instance.
 */
#include "ui/graphics_quality_manager.h"

#include <engine/object.h>
#include <engine/platform.h>

#include "state/launch_options.h"

namespace {
// Upper bounds (MB) of quality levels 0 to 5; anything larger is level 6.
constexpr int kLevelBounds[] = {1024, 2048, 3072, 4096, 6144, 8192};
constexpr int32_t kFirstHighEndLevel = 3;
}  // namespace

int32_t GraphicsQualityManager::quality_level_for(int memory_mb) {
  int32_t level = 0;
  for (int bound : kLevelBounds) {
    // The bounds are inclusive: 3072 MB stops at level 2, while 3073 MB runs on to level 3.
    if (memory_mb <= bound) return level;
    ++level;
  }
  return level;
}

int GraphicsQualityManager::memory_mb() {
  int forced = LaunchOptions::get().device_memory_mb;
  // A forced size of 0 counts as given and yields level 0; a negative one means the system is
  // asked.
  return forced >= 0 ? forced : eng::platform::system_memory_mb();
}

void GraphicsQualityManager::CheckAND_ApplyQualitySettings() {
  detectedQualityLevel = quality_level_for(memory_mb());
  highdevice = detectedQualityLevel >= kFirstHighEndLevel;
}

void GraphicsQualityManager::on_create() {
  Instance = this;
  if (game_object()->parent() == nullptr) game_object()->dont_destroy_on_load();
  CheckAND_ApplyQualitySettings();
}
