#include "frontend/mode_selection.h"

#include <engine/input.h>
#include <engine/object.h>
#include <engine/ui_canvas.h>

#include <string>

#include "frontend/menu.h"
#include "frontend/menu_hooks.h"
#include "frontend/menu_names.h"
#include "frontend/menu_pages.h"
#include "services/analytics_events.h"
#include "services/analytics_service.h"
#include "state/race_choice.h"
#include "state/time_trial.h"

namespace {

void show(eng::GameObject* o, bool on) {
  if (o) o->set_active(on);
}

// Leaves the garage for the level page, as the garage's start button does; used while the
// menu has no garage page.
void skip_garage(Menu& m) {
  show(m.All_Bikes, false);
  show(m.gameCam, true);
  show(m.garrageCam, false);
  show(m.LevelSelection, true);
  show(m.BikeSelection, false);
  show(m.bikeLoading, false);
}

}  // namespace

void ModeSelection::on_create() {
  // A race size seeded for a race scene opened on its own lives on no scene object and never
  // dies; a menu page replaces it like a page from an earlier menu visit.
  if (!_instance || !_instance->game_object()) _instance = this;
}

void ModeSelection::on_enable() { AnalyticsService::LogEvent(analytics_events::mode_selection); }

void ModeSelection::on_update() {
  eng::Input* in = eng::Input::get();
  if (!in || !game_object() || !game_object()->active_in_hierarchy() || menu_hooks::ad_on_screen())
    return;
  if (in->get_key_down("2"))
    TwoPlayers();
  else if (in->get_key_down("4"))
    FourPlayers();
  else if (in->get_key_down("6"))
    SixPlayers();
  else if (in->get_key_down("T"))
    TimeTrial();
}

void ModeSelection::TwoPlayers() { choose(NoOfRacers::two); }
void ModeSelection::FourPlayers() { choose(NoOfRacers::four); }
void ModeSelection::SixPlayers() { choose(NoOfRacers::six); }
void ModeSelection::TimeTrial() { choose(NoOfRacers::two, true); }

void ModeSelection::BtnClickSound() { menu_hooks::button_click_sound(); }

void ModeSelection::choose(NoOfRacers size, bool trial) {
  BtnClickSound();
  noOfRacers = size;
  time_trial::active = trial;
  if (Menu::_instance) {
    Menu& m = *Menu::_instance;
    show(m.BikeSelection, true);
    show(m.ModeSelection, false);
    show(m.All_Bikes, true);
    show(m.garrageCam, true);
    show(m.gameCam, false);
    show(m.garrageTut, false);
    if (!menu_pages::kGaragePageReady) skip_garage(m);
  }
  if (eng::GameObject* c = eng::find_object(std::string(menu_names::Canvas)))
    if (auto* canvas = c->get_component<eng::Canvas>())
      canvas->render_mode = eng::CanvasRenderMode::screen_overlay;
  AnalyticsService::LogEvent(analytics_events::selected_mode(static_cast<int>(size)));
}

namespace {
// The race and the rewards read the chosen race size through race_choice.
[[maybe_unused]] const bool kRaceSizeReader = (
    race_choice::noOfRacersOf = []() -> int {
      return ModeSelection::_instance.has_value()
                 ? static_cast<int>(ModeSelection::_instance->noOfRacers)
                 : -1;
    },
    true);
}  // namespace
