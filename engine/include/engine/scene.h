#pragma once
// Scenes registered by name and build index. A load happens at the end of the current frame:
// every object not marked to survive loads is destroyed, then the scene's builder runs inside
// a build (so its objects are created and enabled together).
#include <functional>
#include <string>

namespace eng {

class SceneManager {
 public:
  using Builder = std::function<void()>;
  /// Registers a scene; build indices are unique, names too.
  static void register_scene(const std::string& name, int build_index, Builder builder);
  static bool has_scene(const std::string& name);
  /// Queues a load of the named scene for the end of this frame; unknown names log a line.
  static void load(const std::string& name);
  static void load(int build_index);
  /// Queues a reload of the active scene.
  static void reload();
  /// Loads a pending scene now, if any (the engine calls this at the end of each frame).
  static bool process_pending();
  static bool load_pending();
  static std::string active_name();
  static int active_index();
  /// Counts scene loads so far (tests and scripts wait on it).
  static int load_count();
  /// Observers told after each load (the script runner, reports).
  static void on_loaded(std::function<void(const std::string&)> fn);
  /// Forgets every scene (tests).
  static void reset();
};

}  // namespace eng
