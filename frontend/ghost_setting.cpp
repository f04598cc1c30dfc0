/*
 * Flips the stored ghost preference on a button press or key, then redraws the button from the
 * stored value. The same redraw runs on enable, so the label picks up a change made elsewhere
 * while the screen was hidden.
 */
#include "frontend/ghost_setting.h"

#include <engine/input.h>
#include <engine/object.h>
#include <engine/ui_builders.h>

#include "frontend/controls_page.h"
#include "state/pref_keys.h"

const char* GhostSetting::label(bool on) { return on ? "GHOST: ON" : "GHOST: OFF"; }

void GhostSetting::ToggleGhost() {
  pref_keys::Ghost.set(pref_keys::Ghost.get() != 0 ? 0 : 1);
  refresh();
}

void GhostSetting::on_enable() { refresh(); }

void GhostSetting::on_update() {
  // The Controls page over the settings takes every key for itself.
  if (ControlsPage::instance() && ControlsPage::instance()->is_open()) return;
  const eng::Input* in = eng::Input::get();
  if (in && (in->get_key_down("G") || in->controller_button_down("y"))) ToggleGhost();
}

void GhostSetting::refresh() { eng::ui::set_text(ghostBtn, label(pref_keys::Ghost.get() != 0)); }
