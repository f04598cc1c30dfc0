#include "frontend/settings_qzr.h"

#include <engine/audio.h>
#include <engine/ui_builders.h>

#include <string>

#include "audio/master_volume.h"
#include "state/pref_keys.h"

void SettingsQZR::on_start() {
  _instance = this;
  show_status();
}

void SettingsQZR::on_enable() { UpdateCoinText(); }

void SettingsQZR::CheckSound() {
  if (master_volume::toggle()) show_status();
}

void SettingsQZR::show_status() {
  // The main menu's toggle and this button are one switch: both read and write "SoundStatus".
  const bool on = !master_volume::muted();
  set_picture(on ? soundOn : soundOff);
  soundValue = on ? 0 : 1;
}

void SettingsQZR::UpdateCoinText() {
  eng::ui::set_text(coinsText, std::to_string(pref_keys::totalCoins.get()));
}

void SettingsQZR::set_picture(const eng::Sprite& s) {
  eng::GameObject* icon = soundBtn ? soundBtn->child("Icon") : nullptr;
  if (eng::Image* img = eng::ui::image_of(icon ? icon : soundBtn)) img->sprite = s;
}
