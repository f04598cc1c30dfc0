/*
 * Runs the object tree on top of Transform, which holds the parent and child links. Each object
 * caches whether it is active in the hierarchy; a change of its own flag or parent pushes the new
 * value down the subtree, and World hears of it only when the value flips on the object that was
 * changed. Creating, registering components and destroying are handed to World.
 */
#include "engine/object.h"

#include "engine/world.h"

namespace eng {

GameObject::GameObject(std::string n) : name(std::move(n)), transform_(this) {}
GameObject::~GameObject() = default;

GameObject* GameObject::create(const std::string& name, GameObject* parent) {
  return World::get().create_object(name, parent);
}

GameObject* GameObject::parent() const {
  Transform* p = transform_.parent();
  return p ? p->game_object() : nullptr;
}

std::vector<GameObject*> GameObject::children() const {
  std::vector<GameObject*> out;
  out.reserve(transform_.children().size());
  for (Transform* t : transform_.children()) out.push_back(t->game_object());
  return out;
}

GameObject* GameObject::child(const std::string& n) const {
  for (Transform* t : transform_.children())
    if (t->game_object()->name == n) return t->game_object();
  return nullptr;
}

// Searches depth first: a child is tested, then its whole subtree, before the next sibling. A deep
// match under the first child therefore wins over a direct second child of the same name.
GameObject* GameObject::find_descendant(const std::string& n) const {
  for (Transform* t : transform_.children()) {
    GameObject* c = t->game_object();
    if (c->name == n) return c;
    if (GameObject* d = c->find_descendant(n)) return d;
  }
  return nullptr;
}

void GameObject::set_parent(GameObject* p, bool keep_world) {
  transform_.set_parent(p ? &p->transform_ : nullptr, keep_world);
  bool parent_active = p ? p->active_in_hierarchy_ : true;
  // Before the object is activated, or while the world is building, only the cached flags are
  // updated and World gets no activate or deactivate call from here.
  if (activated_ && !World::get().building()) {
    bool was = active_in_hierarchy_;
    refresh_active(parent_active);
    if (was != active_in_hierarchy_) {
      if (active_in_hierarchy_) World::get().activate(this);
      else World::get().deactivate(this);
    }
  } else {
    refresh_active(parent_active);
  }
}

// Active means the object's own flag and its parent's state together, so one inactive ancestor
// makes the whole subtree inactive while each own flag stays as it was.
void GameObject::refresh_active(bool parent_active) {
  active_in_hierarchy_ = active_self_ && parent_active;
  for (Transform* t : transform_.children()) t->game_object()->refresh_active(active_in_hierarchy_);
}

void GameObject::set_active(bool on) {
  if (active_self_ == on || destroyed_) return;
  bool was = active_in_hierarchy_;
  active_self_ = on;
  GameObject* p = parent();
  refresh_active(p ? p->active_in_hierarchy_ : true);
  // Under an inactive parent the new flag is stored but nothing flips; it counts once the parent
  // becomes active.
  if (was == active_in_hierarchy_) return;
  if (active_in_hierarchy_) World::get().activate(this);
  else World::get().deactivate(this);
}

void GameObject::dont_destroy_on_load() {
  if (parent()) set_parent(nullptr);
  survives_loads_ = true;
}

void GameObject::attach(std::shared_ptr<Component> c, std::type_index) {
  // The owner is set first, so World can already reach the object from the component.
  c->owner_ = this;
  components_.push_back(c);
  World::get().component_added(c);
}

void destroy(GameObject* obj, float delay) {
  if (obj) World::get().queue_destroy(obj, delay);
}

void destroy(Component* c) {
  if (c) World::get().queue_destroy(c);
}

GameObject* find_object(const std::string& name) {
  for (auto& o : World::get().objects())
    if (o->name == name && o->active_in_hierarchy() && !o->destroyed()) return o.get();
  return nullptr;
}

std::vector<GameObject*> find_objects_with_tag(const std::string& tag) {
  std::vector<GameObject*> out;
  for (auto& o : World::get().objects())
    if (o->tag == tag && o->active_in_hierarchy() && !o->destroyed()) out.push_back(o.get());
  return out;
}

GameObject* find_object_with_tag(const std::string& tag) {
  for (auto& o : World::get().objects())
    if (o->tag == tag && o->active_in_hierarchy() && !o->destroyed()) return o.get();
  return nullptr;
}

}  // namespace eng
