#pragma once
// ScaleUI: ScaleMe in real time, for panels that open while the game is paused (time scale 0)
// or slowed. Each button's rest scale is remembered before the first open; disabling the
// component (a panel closed half-way through its opening) stops the growth and puts every
// button back at its rest scale, so no button stays shrunk.
#include <engine/math.h>

#include <vector>

#include "ui/scale_me.h"

class ScaleUI : public ScaleMe {
 public:
  void on_enable() override;
  void on_disable() override;

 private:
  std::vector<eng::Vec3> rest_;  // one per element of `buttons`
};
