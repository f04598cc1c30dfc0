#include "frontend/settings.h"

#include <engine/audio.h>
#include <engine/ui_builders.h>

#include <cmath>
#include <string>

#include "audio/master_volume.h"
#include "frontend/menu_hooks.h"
#include "frontend/ui_slider.h"
#include "state/pref_keys.h"

namespace {

UiSlider* slider_of(eng::GameObject* o) { return o ? o->get_component<UiSlider>() : nullptr; }

}  // namespace

int settings::percent(float value) {
  // nearbyint rounds in the default mode: to nearest, halves to even (12.5 -> 12, 37.5 -> 38).
  return static_cast<int>(std::nearbyint(static_cast<double>(value) * 100.0));
}

float settings::slider_value(eng::GameObject* slider) const {
  UiSlider* s = slider_of(slider);
  return s ? s->value() : 0.0f;
}

void settings::on_create() { instance = this; }

void settings::on_start() {
  if (UiSlider* s = slider_of(vol)) s->set_value_without_notify(pref_keys::volume.get());
  if (UiSlider* s = slider_of(music)) s->set_value_without_notify(pref_keys::myMusic.get());
  musicVal = percent(slider_value(music));
  soundVal = percent(slider_value(vol));
  eng::ui::set_text(musicText, std::to_string(musicVal));
  eng::ui::set_text(soundText, std::to_string(soundVal));
}

void settings::setVolume() {
  // "volume" while sound is on, silence while the player switched it off.
  master_volume::apply();
  soundVal = percent(slider_value(vol));
  eng::ui::set_text(soundText, std::to_string(soundVal));
}

void settings::setMusic() {
  menu_hooks::set_music_volume(pref_keys::myMusic.get());
  musicVal = percent(slider_value(music));
  eng::ui::set_text(musicText, std::to_string(musicVal));
}

void settings::changeVolume() {
  pref_keys::vol.set(slider_value(vol));
  pref_keys::volume.set(pref_keys::vol.get());
  setVolume();
}

void settings::changeMusic() {
  pref_keys::myMusic.set(slider_value(music));
  setMusic();
}

void settings::PauseSound() {
  pref_keys::volume.set(0.0f);
  setVolume();
}

void settings::ResumeSound() {
  // "vol" is only stored once the master slider has been moved. Before that the volume in
  // force was the default, so resuming goes back to it instead of reading the absent "vol"
  // as 0 and leaving the game silent.
  pref_keys::volume.set(pref_keys::vol.present() ? pref_keys::vol.get() : pref_keys::volume.absent);
  setVolume();
}

// The sound player asks for the saved master volume before its first frame; a settings
// screen applies it when there is one.
bool apply_settings_master_volume() {
  if (!settings::instance) return false;
  settings::instance->setVolume();
  return true;
}
