/*
 * Runs the text as a sequence that relaunches itself, while the spinner turns separately in each
 * update.
 */
#include "ui/loading_dots_anim.h"

#include <engine/time.h>
#include <engine/transform.h>
#include <engine/ui_builders.h>

#include <string>

#include "ui/ui_names.h"

void LoadingDotsAnim::on_enable() {
  // Hiding the overlay ends the cycle; showing it again starts a fresh one from "Loading".
  stop_all_sequences();
  start_sequence(TextCycle());
}

void LoadingDotsAnim::on_update() {
  if (!rotator) return;
  eng::Transform& t = rotator->transform();
  t.set_rotation_z(t.rotation_z() + kSpinDegreesPerSecond * eng::time().delta_time);
}

void LoadingDotsAnim::show(int step) {
  eng::ui::set_text(LoadingText, std::string(ui_names::LoadingTexts[step]));
}

// With the default interval of 0.2 s, a cycle takes 3 × 0.2 + 0.4 = 1 s after its opening frame.
eng::Sequence LoadingDotsAnim::TextCycle() {
  co_await eng::next_frame();
  show(0);
  co_await eng::wait(intervalTime);
  show(1);
  co_await eng::wait(intervalTime);
  show(2);
  co_await eng::wait(intervalTime);
  show(3);
  co_await eng::wait(2 * intervalTime);
  start_sequence(TextCycle());
}
