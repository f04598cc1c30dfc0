#pragma once
// The world: every live scene object, the component phases the frame loop runs, timed calls
// and step sequences. One world per process (World::get()).
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/object.h"

namespace eng {

/// A template (prefab): builds a fresh object tree and returns its root. Copies are made by
/// running it again, so every copy starts from the template's values.
using Prefab = std::function<GameObject*()>;

class World {
 public:
  static World& get();

  GameObject* create_object(const std::string& name, GameObject* parent);
  /// Every object alive now (destroyed ones are removed at the end of the frame).
  const std::vector<std::shared_ptr<GameObject>>& objects() const { return objects_; }
  std::shared_ptr<GameObject> shared(GameObject* obj) const;

  /// While a build is open, new objects are only collected; closing the outermost build
  /// creates and enables them in creation order (so a builder sets every field first).
  void begin_build();
  void end_build();
  bool building() const { return build_depth_ > 0; }

  /// Runs a template inside a build and places its root.
  GameObject* instantiate(const Prefab& prefab, Vec3 position, Vec3 euler = {},
                          GameObject* parent = nullptr);

  // Stored templates loaded by path ("Environment/DesertEnv").
  void register_resource(const std::string& path, Prefab prefab);
  const Prefab* resource(const std::string& path) const;

  // --- frame phases, called by the engine loop in this order ---
  void run_starts();
  void run_fixed_update();
  void run_update();
  void run_late_update();
  /// Fires due timed calls (game time).
  void run_timers();
  /// Resumes sequences waiting on `kind` (game/real time, frame or condition after the
  /// update; fixed_step after each physics step).
  void run_sequences(bool fixed_phase);
  /// Calls on_application_focus of every enabled component on an active object, in creation
  /// order (the input system, when the window's focus changes).
  void send_application_focus(bool focused);
  /// Destroys what was queued this frame (and delayed destroys now due).
  void flush_destroys();
  /// Destroys every object not marked to survive loads, at once (scene change).
  void unload_scene_objects();
  /// Destroys everything (shutdown, tests).
  void clear();

  // --- used by Component ---
  void activate(GameObject* obj);
  void deactivate(GameObject* obj);
  void component_enabled_changed(Component* c);
  /// A live component's execution order changed: the phases sort it into place.
  void execution_order_changed() { live_unsorted_ = true; }
  void component_added(const std::shared_ptr<Component>& c);
  void queue_destroy(GameObject* obj, float delay);
  void queue_destroy(Component* c);
  void add_timer(Component* c, const std::string& name, double first, double period);
  void cancel_timers(Component* c, const std::string* name);
  bool has_timer(const Component* c, const std::string& name) const;
  void start_sequence(Component* c, Sequence seq);
  void stop_sequences(Component* c);
  /// Called by a suspended sequence to register what it waits on.
  void sequence_waits(Sequence::Handle h);
  size_t running_sequences() const { return sequences_.size(); }

 private:
  struct Timer {
    std::weak_ptr<Component> owner;
    Component* raw;
    std::string name;
    double due;
    double period;  // < 0: once
    bool cancelled = false;
  };
  struct Running {
    Component* owner;
    Sequence::Handle root;
    Sequence::Handle leaf;
    bool executing = false;  // inside resume(): destroying the frame must wait
    bool stopped = false;
  };
  struct DelayedDestroy {
    std::weak_ptr<GameObject> obj;
    double due;
  };
  void enable_component(Component* c);
  void disable_component(Component* c);
  void destroy_now(GameObject* obj);
  void destroy_component_now(Component* c);
  void resume(Running& r);
  void compact();

  std::vector<std::shared_ptr<GameObject>> objects_;
  std::vector<std::shared_ptr<Component>> components_;  // in creation order
  std::vector<std::shared_ptr<Component>> unstarted_;   // enabled, on_start not yet run
  // The components that are enabled on active objects, in creation order: the per-frame and
  // per-step phases walk only these (a scene keeps many hidden objects, e.g. every level).
  // Disabled ones stay until the next tidy; ones enabled again are appended and sorted back.
  std::vector<Component*> live_;
  bool live_unsorted_ = false;
  size_t live_stale_ = 0;
  uint64_t next_seq_ = 0;
  void tidy_live();
  // The order the per-frame phases visit components in: execution order, then creation.
  static bool acts_before(const Component* a, const Component* b);
  // One per-frame or per-step phase over the live components.
  void run_phase(void (Component::*callback)(), uint8_t idle_bit);
  std::vector<GameObject*> pending_activation_;
  std::vector<GameObject*> destroy_queue_;
  std::vector<Component*> component_destroy_queue_;
  std::vector<DelayedDestroy> delayed_destroys_;
  std::vector<Timer> timers_;
  std::vector<std::unique_ptr<Running>> sequences_;
  std::unordered_map<std::string, Prefab> resources_;
  int build_depth_ = 0;
  bool components_dirty_ = false;
};

/// Copies a template into the scene at a position and Euler rotation (degrees).
inline GameObject* instantiate(const Prefab& prefab, Vec3 position, Vec3 euler = {},
                               GameObject* parent = nullptr) {
  return World::get().instantiate(prefab, position, euler, parent);
}

/// Opens a build for the life of the scope (see World::begin_build).
struct BuildScope {
  BuildScope() { World::get().begin_build(); }
  ~BuildScope() { World::get().end_build(); }
  BuildScope(const BuildScope&) = delete;
  BuildScope& operator=(const BuildScope&) = delete;
};

template <class T>
std::vector<T*> find_objects_of_type() {
  std::vector<T*> out;
  for (auto& o : World::get().objects())
    if (o->active_in_hierarchy() && !o->destroyed())
      for (T* c : o->template get_components<T>()) out.push_back(c);
  return out;
}

/// A class-wide instance slot ("GameManager::_instance"). It shares ownership of the
/// component, so its fields stay readable after the component's scene is gone; alive()
/// tells whether the component itself still exists.
template <class T>
class InstanceSlot {
 public:
  InstanceSlot& operator=(T* c) {
    ptr_ = c ? std::static_pointer_cast<T>(c->shared_from_this()) : nullptr;
    return *this;
  }
  InstanceSlot& operator=(std::nullptr_t) {
    ptr_.reset();
    return *this;
  }
  T* operator->() const { return ptr_.get(); }
  T& operator*() const { return *ptr_; }
  T* get() const { return ptr_.get(); }
  /// Set at all (readable, maybe from an unloaded scene).
  bool has_value() const { return static_cast<bool>(ptr_); }
  /// Set and not destroyed.
  bool alive() const { return ptr_ && !ptr_->destroyed(); }
  explicit operator bool() const { return alive(); }
  bool operator==(const T* p) const { return ptr_.get() == p; }

 private:
  std::shared_ptr<T> ptr_;
};

}  // namespace eng
