/*
 * Builds the splash screen in one pass: services first, then the camera, then a canvas that
 * carries the backdrop, the logo and the Splash component. Splash is handed its privacy panel and
 * loading overlay through its fields.
 */
#include "scenes/splash_scene.h"

#include <engine/object.h>
#include <engine/render.h>
#include <engine/ui_builders.h>
#include <engine/ui_text.h>

#include <string>

#include "frontend/menu_hooks.h"
#include "frontend/menu_names.h"
#include "frontend/menu_page_builders.h"
#include "frontend/splash.h"
#include "ui/menu_art.h"
#include "ui/menu_widgets.h"

void build_splash_scene() {
  menu_hooks::ensure_services();
  auto* cam = eng::GameObject::create("Main Camera");
  cam->tag = "MainCamera";
  auto& c = cam->add_component<eng::Camera>();
  c.clear = true;
  c.background = eng::Color::hex(0x120e2e);

  eng::GameObject* canvas =
      eng::ui::make_canvas(std::string(menu_names::Canvas), 0, eng::CanvasFit::expand);
  menu_widgets::backdrop(canvas);
  eng::ui::make_sprite(canvas, "Logo", eng::ui::at(eng::Align::top, {0, -60}, {840, 280}),
                       menu_art::logo("MOTO STUNT RACING"));
  // Splash is added before its panels because the privacy panel's builder takes a reference to it.
  auto& splash = canvas->add_component<Splash>();
  splash.privacypol = menu_page_builders::build_privacy_panel(canvas, splash);
  splash.loading = menu_widgets::loading_overlay(canvas, std::string(menu_names::loading));
}
