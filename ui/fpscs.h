#pragma once
// FPSCS: a frame counter. When created it raises the frame-rate target to 300; every 0.5 s of
// real time it shows ":FPS = " and the mean of (time scale / real frame time) over the frames
// since the last read-out, with two decimals — so stunt slow motion at 0.4 reads 40 % of the
// real rate.
#include <engine/component.h>

#include <cstdint>

namespace eng {
class Text;
}

class FPSCS : public eng::Component {
 public:
  static constexpr int kTargetFrameRate = 300;

  eng::Text* FPSText = nullptr;  ///< scene-set
  float updateInterval = 0.5f;   ///< seconds between read-outs
  float timeleft = 0;
  float accum = 0;
  int32_t frames = 0;

  void on_create() override;
  void on_start() override;
  void on_update() override;
};
