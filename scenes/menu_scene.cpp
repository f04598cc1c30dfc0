#include "scenes/menu_scene.h"

#include <engine/object.h>
#include <engine/render.h>
#include <engine/ui_builders.h>

#include <string>

#include "frontend/menu.h"
#include "frontend/menu_hooks.h"
#include "frontend/menu_names.h"
#include "frontend/menu_page_builders.h"
#include "frontend/menu_pages.h"
#include "frontend/services_pages.h"
#include "frontend/upgrade_page.h"
#include "ui/menu_widgets.h"

namespace {

namespace mn = menu_names;
std::string s(std::string_view v) { return std::string(v); }

eng::GameObject* camera(std::string_view name, bool active) {
  auto* o = eng::GameObject::create(s(name));
  auto& c = o->add_component<eng::Camera>();
  c.clear = true;
  c.background = eng::Color::hex(0x120e2e);
  if (active) o->tag = "MainCamera";
  o->transform().set_position({0, 2, -12});
  o->set_active(active);
  return o;
}

// The garage's world objects: its camera and the showroom (filled by the garage page).
void build_garage_scenery(Menu& menu) {
  menu.garrageCam = camera(mn::garrageCam, false);
  menu.All_Bikes = eng::GameObject::create(s(mn::All_Bikes));
  menu.All_Bikes->set_active(false);
}

}  // namespace

void build_menu_scene() {
  menu_hooks::ensure_services();
  auto* root = eng::GameObject::create("MenuController");
  auto& menu = root->add_component<Menu>();
  menu.gameCam = camera(mn::gameCam, true);
  build_garage_scenery(menu);

  eng::GameObject* canvas = eng::ui::make_canvas(s(mn::Canvas), 0, eng::CanvasFit::expand);
  // The jumping rider belongs to the main menu page (it would sit half behind the other
  // pages' panels).
  menu_widgets::backdrop(canvas, false);
  menu_page_builders::build_main_menu_page(canvas, menu);
  menu_page_builders::build_mode_page(canvas, menu);

  eng::GameObject* garage = eng::ui::make_rect(canvas, s(mn::BikeSelection), eng::ui::fill());
  menu.BikeSelection = garage;
  menu_pages::build_garage_page(garage, menu.All_Bikes, menu.garrageCam);
  menu.garrageTut =
      menu_widgets::tutorial_pointer(garage, s(mn::garrageTut), eng::ui::centered({90, 90}));
  garage->set_active(false);

  menu_page_builders::build_level_page(canvas, menu);
  upgrade_page::build(canvas, menu);
  menu_page_builders::build_settings_page(canvas, menu);

  eng::GameObject* profile =
      eng::ui::make_rect(canvas, s(mn::avatarSelectionPage), eng::ui::fill());
  menu.avatarSelectionPage = profile;
  menu_pages::build_profile_page(profile);
  profile->set_active(false);
  // The services' round buttons join the main menu page before the daily calendar does, so
  // the calendar (a dialog on that page) covers them.
  build_services_pages(canvas, menu);
  menu_page_builders::build_reward_screens(canvas, menu);

  menu_page_builders::build_exit_panel(canvas, menu);
  menu.menuLoading = menu_widgets::loading_overlay(canvas, s(mn::menuLoading));
  menu.bikeLoading = menu_widgets::loading_overlay(canvas, s(mn::bikeLoading));
  menu.levelLoading = menu_widgets::loading_overlay(canvas, s(mn::levelLoading));
}
