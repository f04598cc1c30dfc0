/*
 * Keeps the sound button, its label, the row icon and the coin total in step with stored state.
 * show_status() reads the switch from master_volume instead of its own fields, so starting,
 * enabling and a successful toggle all redraw through it.
 */
#include "frontend/settings_qzr.h"

#include <engine/audio.h>
#include <engine/ui_builders.h>

#include <string>

#include "audio/master_volume.h"
#include "frontend/menu_names.h"
#include "state/pref_keys.h"
#include "ui/menu_widgets.h"

void SettingsQZR::on_start() {
  _instance = this;
  show_status();
}

void SettingsQZR::on_enable() {
  UpdateCoinText();
  show_status();
}

void SettingsQZR::CheckSound() {
  // When toggle() returns false, the display is left as it was.
  if (master_volume::toggle()) show_status();
}

void SettingsQZR::show_status() {
  // The main menu's toggle and this button are one switch: both read and write "SoundStatus".
  const bool on = !master_volume::muted();
  menu_widgets::show_sound_switch(soundBtn, on);
  set_picture(on ? soundOn : soundOff);
  eng::ui::set_text(soundLabel,
                    std::string(on ? menu_names::SoundOnLabel : menu_names::SoundOffLabel));
  if (eng::Image* icon = eng::ui::image_of(soundRowIcon)) icon->sprite = on ? soundOn : soundOff;
  // Inverted flag: 0 while sound is on, 1 while muted.
  soundValue = on ? 0 : 1;
}

void SettingsQZR::UpdateCoinText() {
  eng::ui::set_text(coinsText, std::to_string(pref_keys::totalCoins.get()));
}

// Prefers the button's "Icon" child and falls back to the button's own image.
void SettingsQZR::set_picture(const eng::Sprite& s) {
  eng::GameObject* icon = soundBtn ? soundBtn->child("Icon") : nullptr;
  if (eng::Image* img = eng::ui::image_of(icon ? icon : soundBtn)) img->sprite = s;
}
