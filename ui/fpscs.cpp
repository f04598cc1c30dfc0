/*
 * Sums a rate for each frame and writes the mean to a text at intervals, then starts a fresh sum.
 */
#include "ui/fpscs.h"

#include <engine/log.h>
#include <engine/platform.h>
#include <engine/time.h>
#include <engine/ui_text.h>

#include <cstdio>

#include "ui/ui_names.h"

void FPSCS::on_create() { eng::platform::set_target_frame_rate(kTargetFrameRate); }

void FPSCS::on_start() {
  if (!FPSText) {
    eng::debug_log(ui_names::FpsMissingText);
    set_enabled(false);
    return;
  }
  timeleft = updateInterval;
}

void FPSCS::on_update() {
  const float dt = eng::time().unscaled_delta_time;
  if (!FPSText || dt <= 0) return;
  timeleft -= dt;
  // The mean is over per-frame rates: at time scale 1, frames of 0.01 s and 0.03 s give (100 +
  // 33.33) / 2 = 66.67, not 2 / 0.04 = 50.
  accum += eng::time().time_scale / dt;
  ++frames;
  if (timeleft <= 0) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", frames > 0 ? accum / frames : 0.0f);
    FPSText->text = std::string(ui_names::FpsPrefix) + buf;
    timeleft = updateInterval;
    accum = 0;
    frames = 0;
  }
}
