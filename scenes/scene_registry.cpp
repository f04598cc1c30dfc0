/*
 * Gives the scene manager a name, a build index and a builder function for each scene; no builder
 * is called here. The headless start brings the engine up and then goes through the same
 * registration, so it works with the same scene table.
 */
#include "scenes/scene_registry.h"

#include <engine/engine.h>
#include <engine/log.h>
#include <engine/prefs.h>
#include <engine/scene.h>

#include <string>

#include "frontend/menu_names.h"
#include "race/race_names.h"
#include "scenes/demo_scene.h"
#include "scenes/menu_scene.h"
#include "scenes/race_scene.h"
#include "scenes/script_fields.h"
#include "scenes/splash_scene.h"

std::string register_game_scenes() {
  register_script_fields();
  eng::SceneManager::register_scene(std::string(menu_names::SplashScene),
                                    menu_names::SplashBuildIndex, build_splash_scene);
  eng::SceneManager::register_scene(std::string(menu_names::MenuScene), menu_names::MenuBuildIndex,
                                    build_menu_scene);
  eng::SceneManager::register_scene(std::string(race_names::SceneName), race_names::SceneBuildIndex,
                                    build_race_scene);
  eng::SceneManager::register_scene("Demo", 100, build_demo_scene);
  return std::string(menu_names::SplashScene);
}

void start_headless_game(uint64_t seed) {
  eng::log_set_quiet(true);
  // Quiet logging and the in-memory store are set before the engine starts, so its start-up
  // already meets them.
  eng::prefs().open_memory();
  eng::EngineOptions o;
  o.headless = true;
  o.seed = seed;
  o.seeded = true;
  eng::Engine::get().init(o);
  register_game_scenes();
}
