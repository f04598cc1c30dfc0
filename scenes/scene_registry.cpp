#include "scenes/scene_registry.h"

#include <engine/scene.h>

#include "scenes/demo_scene.h"

std::string register_game_scenes() {
  eng::SceneManager::register_scene("Demo", 100, build_demo_scene);
  return "Demo";
}
