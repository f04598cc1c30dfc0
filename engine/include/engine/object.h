#pragma once
// Scene objects: a name, a tag, an active flag, a transform and components. Objects are
// owned by the world (shared ownership, so components kept in class-wide slots stay readable
// after their scene is gone). Destruction is queued and flushed at the end of the frame.
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/component.h"
#include "engine/transform.h"

namespace eng {

class GameObject : public std::enable_shared_from_this<GameObject> {
 public:
  explicit GameObject(std::string name);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  /// Makes a new object in the current scene (at the origin, active).
  static GameObject* create(const std::string& name, GameObject* parent = nullptr);

  std::string name;
  std::string tag = "Untagged";
  /// Layer number, used by cameras (culling) and collision filtering.
  int layer = 0;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  GameObject* parent() const;
  /// Direct children, in order.
  std::vector<GameObject*> children() const;
  /// The direct child with this name, or nullptr.
  GameObject* child(const std::string& name) const;
  /// Descendant by name, depth first (inactive ones too).
  GameObject* find_descendant(const std::string& name) const;
  void set_parent(GameObject* p, bool keep_world = true);

  bool active_self() const { return active_self_; }
  bool active_in_hierarchy() const { return active_in_hierarchy_; }
  /// Shows or hides the object and its children; fires enable/disable callbacks.
  void set_active(bool on);
  bool destroyed() const { return destroyed_; }
  /// Keeps this (root) object alive across scene loads.
  void dont_destroy_on_load();
  bool survives_loads() const { return survives_loads_; }

  /// Adds a component built from `args`. On an active object outside a scene build it is
  /// created and enabled at once; inside a build, when the build ends.
  template <class T, class... Args>
  T& add_component(Args&&... args) {
    auto c = std::make_shared<T>(std::forward<Args>(args)...);
    T& ref = *c;
    attach(std::static_pointer_cast<Component>(c), typeid(T));
    return ref;
  }
  /// The first component of type T (or derived), or nullptr.
  template <class T>
  T* get_component() const {
    for (auto& c : components_)
      if (auto* p = dynamic_cast<T*>(c.get()); p && !c->destroyed()) return p;
    return nullptr;
  }
  template <class T>
  std::shared_ptr<T> get_shared() const {
    for (auto& c : components_)
      if (auto p = std::dynamic_pointer_cast<T>(c); p && !c->destroyed()) return p;
    return nullptr;
  }
  template <class T>
  std::vector<T*> get_components() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* p = dynamic_cast<T*>(c.get()); p && !c->destroyed()) out.push_back(p);
    return out;
  }
  /// Searches this object and its descendants, depth first.
  template <class T>
  T* get_component_in_children(bool include_inactive = false) const {
    if (!include_inactive && !active_in_hierarchy_) return nullptr;
    if (T* p = get_component<T>()) return p;
    for (Transform* t : transform_.children())
      if (T* p = t->game_object()->template get_component_in_children<T>(include_inactive))
        return p;
    return nullptr;
  }
  template <class T>
  void get_components_in_children(std::vector<T*>& out, bool include_inactive = false) const {
    if (!include_inactive && !active_in_hierarchy_) return;
    for (T* p : get_components<T>()) out.push_back(p);
    for (Transform* t : transform_.children())
      t->game_object()->template get_components_in_children<T>(out, include_inactive);
  }
  template <class T>
  T* get_component_in_parent() const {
    for (const GameObject* o = this; o; o = o->parent())
      if (T* p = o->get_component<T>()) return p;
    return nullptr;
  }
  const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

 private:
  friend class World;
  friend class Component;
  void attach(std::shared_ptr<Component> c, std::type_index type);
  void refresh_active(bool parent_active);

  Transform transform_;
  std::vector<std::shared_ptr<Component>> components_;
  bool active_self_ = true;
  bool active_in_hierarchy_ = true;
  bool destroyed_ = false;
  bool pending_destroy_ = false;
  bool survives_loads_ = false;
  bool activated_ = false;  // the world has delivered its first activation
};

/// Destroys an object (with its children) at the end of this frame, or after `delay` game
/// seconds. Destroying twice is harmless.
void destroy(GameObject* obj, float delay = 0);
/// Destroys one component at the end of this frame.
void destroy(Component* c);

/// The first active object with this name, or nullptr.
GameObject* find_object(const std::string& name);
/// Every active object with this tag.
std::vector<GameObject*> find_objects_with_tag(const std::string& tag);
/// The first active object with this tag, or nullptr.
GameObject* find_object_with_tag(const std::string& tag);
/// Every live component of type T on active objects.
template <class T>
std::vector<T*> find_objects_of_type();

}  // namespace eng
