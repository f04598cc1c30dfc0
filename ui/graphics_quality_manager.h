#pragma once
// GraphicsQualityManager: classifies the device once by its memory and tells the game whether
// it is a high-end device (the race scene then plays the first level's intro video and shows
// the animated loading view). Its object survives scene loads.
//
// The memory read is the system's, unless the command line gave --device-memory MB.
#include <engine/component.h>
#include <engine/world.h>

#include <cstdint>

class GraphicsQualityManager : public eng::Component {
 public:
  static inline eng::InstanceSlot<GraphicsQualityManager> Instance;

  /// 0 … 6 by memory size (see classify).
  int32_t detectedQualityLevel = 0;
  /// Levels 3 and up: more than 3072 MB.
  bool highdevice = false;

  /// Classifies again from the memory size; changes no engine setting.
  void CheckAND_ApplyQualitySettings();
  /// The quality level of a device with `memory_mb` megabytes: ≤1024 → 0, ≤2048 → 1,
  /// ≤3072 → 2, ≤4096 → 3, ≤6144 → 4, ≤8192 → 5, more → 6.
  static int32_t quality_level_for(int memory_mb);
  /// The memory size the classification uses, MB.
  static int memory_mb();

  void on_create() override;
};
