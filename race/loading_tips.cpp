#include "race/loading_tips.h"

#include <engine/object.h>
#include <engine/ui_builders.h>

#include <iterator>

#include "race/finish_names.h"
#include "ui/cross_fade.h"

namespace {

constexpr size_t kTips = std::size(finish_names::LoadingTips);
// The tip shown last by any loading view of this run.
size_t shown_last = kTips - 1;

}  // namespace

std::string_view LoadingTips::current() const { return finish_names::LoadingTips[shown_last]; }

void LoadingTips::on_create() {
  if (!fade) fade = game_object()->get_component<CrossFade>();
}

void LoadingTips::on_enable() { show_next(); }

void LoadingTips::on_update() {
  if (!fade) return;
  const float a = fade->alpha();
  // Faded out after having shown: the next tip comes in with the next fade-in.
  if (faded_in_ && a <= 0.01f) show_next();
  if (a >= 0.99f) faded_in_ = true;
}

void LoadingTips::show_next() {
  shown_last = (shown_last + 1) % kTips;
  faded_in_ = false;
  eng::ui::set_text(game_object(),
                    std::string(finish_names::LoadingTipPrefix) + std::string(current()));
}
