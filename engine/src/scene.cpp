/*
 * Scene changes run in two steps: load() and reload() only note which registered scene is wanted,
 * and a later process_pending() unloads the old scene's objects, runs the new builder and then
 * tells the observers. The static methods share one function-local state, so a scene has to be
 * registered before it can be asked for by name or build index.
 */
#include "engine/scene.h"

#include <map>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/world.h"

namespace eng {
namespace {

struct SceneEntry {
  std::string name;
  int index;
  SceneManager::Builder builder;
};

struct SceneState {
  std::vector<SceneEntry> scenes;
  std::string active;
  int active_index = -1;
  const SceneEntry* pending = nullptr;
  int loads = 0;
  std::vector<std::function<void(const std::string&)>> observers;
};

SceneState& state() {
  static SceneState s;
  return s;
}

const SceneEntry* find(const std::string& name) {
  for (auto& e : state().scenes)
    if (e.name == name) return &e;
  return nullptr;
}

}  // namespace

void SceneManager::register_scene(const std::string& name, int build_index, Builder builder) {
  // A match on either key replaces the entry where it stands: "menu" at 0 followed by "title" at 0
  // leaves just "title".
  for (auto& e : state().scenes)
    if (e.name == name || e.index == build_index) {
      e = {name, build_index, std::move(builder)};
      return;
    }
  state().scenes.push_back({name, build_index, std::move(builder)});
}

bool SceneManager::has_scene(const std::string& name) { return find(name) != nullptr; }

void SceneManager::load(const std::string& name) {
  const SceneEntry* e = find(name);
  if (!e) {
    error_log("there is no scene named \"" + name + "\"");
    return;
  }
  state().pending = e;
}

void SceneManager::load(int build_index) {
  for (auto& e : state().scenes)
    if (e.index == build_index) {
      state().pending = &e;
      return;
    }
  error_log("there is no scene with build index " + std::to_string(build_index));
}

void SceneManager::reload() {
  if (state().active.empty()) return;
  load(state().active);
}

bool SceneManager::load_pending() { return state().pending != nullptr; }

bool SceneManager::process_pending() {
  SceneState& s = state();
  if (!s.pending) return false;
  const SceneEntry* e = s.pending;
  // Cleared before the builder and the observers run, so a load() made by one of them stays
  // pending for the next call instead of being wiped.
  s.pending = nullptr;
  Engine& engine = Engine::get();
  engine.notify_scene_unloading();
  World::get().unload_scene_objects();
  // Set ahead of the build, so a builder that asks for active_name() already gets the new scene.
  s.active = e->name;
  s.active_index = e->index;
  debug_log("loading scene " + e->name);
  {
    BuildScope build;
    if (e->builder) e->builder();
  }
  ++s.loads;
  engine.notify_scene_loaded();
  for (auto& fn : s.observers) fn(e->name);
  return true;
}

std::string SceneManager::active_name() { return state().active; }
int SceneManager::active_index() { return state().active_index; }
int SceneManager::load_count() { return state().loads; }

void SceneManager::on_loaded(std::function<void(const std::string&)> fn) {
  state().observers.push_back(std::move(fn));
}

void SceneManager::reset() { state() = SceneState{}; }

}  // namespace eng
