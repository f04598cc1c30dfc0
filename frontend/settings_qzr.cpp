#include "frontend/settings_qzr.h"

#include <engine/audio.h>
#include <engine/ui_builders.h>

#include <string>

#include "state/pref_keys.h"

void SettingsQZR::on_start() {
  _instance = this;
  CheckSound();
}

void SettingsQZR::on_enable() { UpdateCoinText(); }

void SettingsQZR::CheckSound() {
  if (soundValue == 1) {
    set_picture(soundOn);
    eng::AudioListener::volume = 1;
    soundValue = 0;
  } else if (soundValue == 0) {
    set_picture(soundOff);
    eng::AudioListener::volume = 0;
    soundValue = 1;
  }
}

void SettingsQZR::UpdateCoinText() {
  eng::ui::set_text(coinsText, std::to_string(pref_keys::totalCoins.get()));
}

void SettingsQZR::set_picture(const eng::Sprite& s) {
  eng::GameObject* icon = soundBtn ? soundBtn->child("Icon") : nullptr;
  if (eng::Image* img = eng::ui::image_of(icon ? icon : soundBtn)) img->sprite = s;
}
