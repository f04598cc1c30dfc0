/*
 * On its first frame a level object copies its theme's environment into the scene, then starts the
 * matching music and, on snow, the falling snow. The theme picks a stored path, the path picks a
 * prefab, and the prefab makes the copy. The sound manager and the game manager are optional:
 * without one, its step is skipped and the rest still runs.
 */
#include "race/level_data.h"

#include <engine/log.h>

#include "audio/sound_manager.h"
#include "race/game_manager.h"
#include "race/race_names.h"

std::string_view LevelData::environment_path(Theme theme) {
  switch (theme) {
    case Theme::desert:
      return race_names::DesertEnv;
    case Theme::jungle:
      return race_names::JungleEnv;
    case Theme::snow:
      return race_names::SnowEnv;
  }
  return {};
}

eng::GameObject* LevelData::load_environment(Theme theme) {
  std::string path(environment_path(theme));
  const eng::Prefab* prefab = path.empty() ? nullptr : eng::World::get().resource(path);
  // An empty path skips the lookup and arrives here as null, so it ends in the same log line as an
  // unknown one.
  if (!prefab || !*prefab) {
    eng::debug_log("no environment template \"" + path + "\"");
    return nullptr;
  }
  eng::GameObject* env = eng::instantiate(*prefab, {0, 0, 0});
  if (env) env->set_active(true);
  return env;
}

void LevelData::on_create() { _instance = this; }

void LevelData::on_start() {
  load_environment(theme);
  if (soundManager::instance) {
    if (theme == Theme::desert) soundManager::instance->DesertGameplaySound();
    if (theme == Theme::jungle) soundManager::instance->GreenGameplaySound();
    if (theme == Theme::snow) soundManager::instance->SnowGameplaySound();
  }
  if (theme == Theme::snow && GameManager::_instance && GameManager::_instance->snowParticleEffect)
    GameManager::_instance->snowParticleEffect->set_active(true);
}
