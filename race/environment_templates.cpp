/*
 * Turns each theme into a factory that builds a fresh root object with its scenery, and stores the
 * three factories in the world's resources.
 */
#include "race/environment_templates.h"

#include <engine/object.h>
#include <engine/world.h>

#include <string>

#include "race/environment_scenery.h"
#include "race/race_names.h"

namespace environment_templates {

namespace {
eng::Prefab make(LevelTheme theme, const char* name) {
  // The capture copies the pointer, not the text, so `name` must outlive the prefab; the string
  // literals passed below do.
  return [theme, name] {
    eng::GameObject* root = eng::GameObject::create(name);
    root->add_component<EnvironmentScenery>().theme = theme;
    return root;
  };
}
}  // namespace

void register_all() {
  eng::World& w = eng::World::get();
  w.register_resource(std::string(race_names::DesertEnv), make(LevelTheme::desert, "DesertEnv"));
  w.register_resource(std::string(race_names::JungleEnv), make(LevelTheme::jungle, "JungleEnv"));
  w.register_resource(std::string(race_names::SnowEnv), make(LevelTheme::snow, "SnowEnv"));
}

}  // namespace environment_templates
