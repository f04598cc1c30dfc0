#include "race/race_keys.h"

#include <engine/input.h>
#include <engine/object.h>
#include <engine/ui_system.h>
#include <engine/world.h>

#include <string>
#include <string_view>

#include "bike/bike_controller.h"
#include "race/finish_names.h"
#include "race/game_manager.h"
#include "race/race_names.h"
#include "race/race_recorder.h"

namespace {

bool shown(const eng::GameObject* o) { return o && o->active_in_hierarchy(); }

// The named button when a player could press it now.
eng::GameObject* pressable(std::string_view name) {
  eng::GameObject* o = eng::find_object(std::string(name));
  return shown(o) ? o : nullptr;
}

bool tap_first(eng::Input& in, std::initializer_list<std::string_view> names) {
  for (std::string_view n : names)
    if (eng::GameObject* o = pressable(n)) {
      in.tap(o);
      return true;
    }
  return false;
}

}  // namespace

void RaceKeys::on_update() {
  eng::Input* in = eng::Input::get();
  if (!in || !GameManager::_instance) return;
  // While riding every key belongs to the bike; the pause panel and the pages after the
  // finish let Tab and the arrows move over their buttons.
  if (eng::UiSystem* ui = eng::UiSystem::get())
    ui->key_navigation = shown(GameManager::_instance->PausePannel) || finish_button_shown();
  if (in->controller_in_use_unplugged()) pause_ride();
  if (!pause_keys(*in)) confirm_keys(*in);
}

bool RaceKeys::finish_button_shown() {
  static constexpr std::array<std::string_view, 4> kNames = {
      finish_names::homeBtn, finish_names::retryBtn, finish_names::continueBtn,
      finish_names::levelFRewardBtn};
  // The pages are made hidden with the scene: one walk over every object, shown or not,
  // finds the buttons, and is walked again only while one of them is missing.
  bool missing = false;
  for (const auto& h : finish_buttons_) missing = missing || !h.get();
  if (missing)
    for (const auto& o : eng::World::get().objects()) {
      if (o->destroyed()) continue;
      for (size_t i = 0; i < kNames.size(); ++i)
        if (!finish_buttons_[i].get() && o->name == kNames[i]) finish_buttons_[i] = o.get();
    }
  bool any = false;
  for (const auto& h : finish_buttons_) any = any || shown(h.get());
  return any;
}

void RaceKeys::on_application_focus(bool focused) {
  if (!focused) pause_ride();
}

void RaceKeys::pause_ride() {
  if (!GameManager::_instance) return;
  GameManager& gm = *GameManager::_instance;
  // Only a race being ridden: not on the help panel, the intro or the results, not twice.
  if (shown(gm.PausePannel) || !pressable(race_names::pauseBtn) ||
      pressable(race_names::helpContinueBtn))
    return;
  gm.Pausefunc();
}

bool RaceKeys::pause_keys(eng::Input& in) {
  const bool pause =
      in.get_key_down("Escape") || in.get_key_down("P") || in.controller_button_down("start");
  const bool back = in.get_key_down("Escape") || in.controller_button_down("b");
  GameManager& gm = *GameManager::_instance;
  if (shown(gm.PausePannel)) {
    if (pause || in.controller_button_down("b")) return tap_first(in, {finish_names::resumeBtn});
    return false;
  }
  if (back && tap_first(in, {finish_names::homeBtn})) return true;
  // The pause button is there only while riding (not on the help panel, the intro or the
  // results); the help panel takes Start for itself.
  if (pause && !pressable(race_names::helpContinueBtn))
    return tap_first(in, {race_names::pauseBtn});
  return false;
}

bool RaceKeys::confirm_keys(eng::Input& in) {
  if (!in.get_key_down("Return") && !in.get_key_down("Keypad Enter") &&
      !in.controller_button_down("a"))
    return false;
  GameManager& gm = *GameManager::_instance;
  if (shown(gm.PausePannel)) return tap_first(in, {finish_names::resumeBtn});
  if (tap_first(in,
                {finish_names::levelFRewardBtn, finish_names::continueBtn, finish_names::retryBtn}))
    return true;
  if (gm.currentPlayerBike)
    if (auto* bike = gm.currentPlayerBike->get_component<BikeController>())
      if (bike->SkipResetWait()) {
        RaceRecorder::note_crash_skip();
        return true;
      }
  return false;
}
