#pragma once
// SystemInfoExample: writes the device description to the debug log before its first frame:
// operating system, processor type and count, system memory, graphics device and the engine.
#include <engine/component.h>

#include <string>
#include <vector>

class SystemInfoExample : public eng::Component {
 public:
  /// The lines written, in order.
  static std::vector<std::string> describe_device();

  void on_start() override;
};
