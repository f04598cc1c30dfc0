/*
 * Keeps the game objects and components and drives their lives: building, enabling, start and
 * update calls, timers, coroutine sequences and destruction. objects_ and components_ hold owning
 * references, while live_ and the destroy queues hold plain pointers, so destruction first marks
 * things and compact drops them later. enable_component and disable_component keep on_enable and
 * on_disable paired. Callbacks can lead back into this code, which is why many loops use indexes
 * and flags are checked again after calls.
 */
#include "engine/world.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/time.h"

namespace eng {

World& World::get() {
  static World world;
  return world;
}

// The world keeps an owning reference, so the returned plain pointer stays valid at least until
// the object is destroyed. Outside a build the object counts as activated at once, and components
// added to it are enabled as they arrive.
GameObject* World::create_object(const std::string& name, GameObject* parent) {
  auto obj = std::make_shared<GameObject>(name);
  objects_.push_back(obj);
  GameObject* raw = obj.get();
  if (parent) {
    raw->transform_.set_parent(&parent->transform_, false);
    raw->refresh_active(parent->active_in_hierarchy_);
  }
  if (building())
    pending_activation_.push_back(raw);
  else
    raw->activated_ = true;
  return raw;
}

std::shared_ptr<GameObject> World::shared(GameObject* obj) const {
  return obj ? obj->shared_from_this() : nullptr;
}

void World::begin_build() { ++build_depth_; }

void World::end_build() {
  // Only the outermost end_build runs the pass; at depth 2 the call just lowers the depth to 1.
  if (build_depth_ == 0 || --build_depth_ > 0) return;
  // Objects made by the build are created and enabled in creation order; objects the build
  // makes while doing so join the same pass.
  for (size_t i = 0; i < pending_activation_.size(); ++i) {
    GameObject* o = pending_activation_[i];
    if (o->destroyed_) continue;
    o->activated_ = true;
    if (!o->active_in_hierarchy_) continue;
    for (size_t k = 0; k < o->components_.size(); ++k) {
      std::shared_ptr<Component> c = o->components_[k];
      if (!o->active_in_hierarchy_) break;
      enable_component(c.get());
    }
  }
  pending_activation_.clear();
}

GameObject* World::instantiate(const Prefab& prefab, Vec3 position, Vec3 euler,
                               GameObject* parent) {
  if (!prefab) {
    error_log("instantiate: empty template");
    return nullptr;
  }
  // The build holds back on_create and on_enable until parent, position and rotation are set.
  // Inside an outer build they wait for that one to end.
  begin_build();
  GameObject* root = prefab();
  if (root) {
    if (parent) root->set_parent(parent, false);
    root->transform().set_position(position);
    root->transform().set_euler(euler);
  }
  end_build();
  return root;
}

void World::register_resource(const std::string& path, Prefab prefab) {
  resources_[path] = std::move(prefab);
}

const Prefab* World::resource(const std::string& path) const {
  auto it = resources_.find(path);
  return it == resources_.end() ? nullptr : &it->second;
}

void World::component_added(const std::shared_ptr<Component>& c) {
  // The rising number breaks ties in acts_before, so components of equal execution order run in
  // the order they were added.
  c->seq_ = next_seq_++;
  components_.push_back(c);
  GameObject* o = c->owner_;
  if (o->activated_ && o->active_in_hierarchy_) enable_component(c.get());
}

// created_ lets on_create run once, and live_enabled_ lets on_enable run once until
// disable_component clears it. Both flags are set before their callback, so a callback that leads
// back here does not repeat it.
void World::enable_component(Component* c) {
  if (c->destroyed_) return;
  if (!c->created_) {
    c->created_ = true;
    c->on_create();
    // on_create may have destroyed the component or switched its object off, and then it must not
    // be enabled.
    if (c->destroyed_ || !c->owner_ || !c->owner_->active_in_hierarchy_) return;
  }
  if (c->enabled_ && !c->live_enabled_) {
    c->live_enabled_ = true;
    // A component disabled and enabled again may still sit in live_, as disable_component leaves
    // it there; in_live_ prevents a second entry and so a double call per phase.
    if (!c->in_live_ && c->idle_phases_ != Component::kIdleAll) {
      if (!live_.empty() && acts_before(c, live_.back())) live_unsorted_ = true;
      c->in_live_ = true;
      live_.push_back(c);
    }
    if (!c->started_ && !c->awaiting_start_) {
      c->awaiting_start_ = true;
      unstarted_.push_back(c->shared_from_this());
    }
    c->on_enable();
  }
}

void World::disable_component(Component* c) {
  if (!c->live_enabled_) return;
  c->live_enabled_ = false;
  // The entry stays in live_ because run_phase may be walking the list by index; run_phase skips
  // it and tidy_live removes it later.
  ++live_stale_;
  stop_sequences(c);
  c->on_disable();
}

void World::activate(GameObject* obj) {
  if (!obj->activated_) return;  // still inside a build: end_build does it
  if (!obj->active_in_hierarchy_) return;
  for (size_t k = 0; k < obj->components_.size(); ++k) {
    std::shared_ptr<Component> c = obj->components_[k];
    if (!obj->active_in_hierarchy_) return;
    enable_component(c.get());
  }
  for (GameObject* child : obj->children()) activate(child);
}

void World::deactivate(GameObject* obj) {
  for (GameObject* child : obj->children()) deactivate(child);
  for (size_t k = 0; k < obj->components_.size(); ++k) {
    std::shared_ptr<Component> c = obj->components_[k];
    disable_component(c.get());
  }
}

void World::component_enabled_changed(Component* c) {
  GameObject* o = c->owner_;
  if (!o->activated_ || !o->active_in_hierarchy_) return;
  if (c->enabled_)
    enable_component(c);
  else
    disable_component(c);
}

// A delayed request holds only a weak reference and leaves pending_destroy_ unset, so an immediate
// request can still come first. An object already queued is not queued twice.
void World::queue_destroy(GameObject* obj, float delay) {
  if (obj->destroyed_) return;
  if (delay > 0) {
    delayed_destroys_.push_back({obj->weak_from_this(), time().time + delay});
    return;
  }
  if (obj->pending_destroy_) return;
  obj->pending_destroy_ = true;
  destroy_queue_.push_back(obj);
}

void World::queue_destroy(Component* c) {
  if (c->destroyed_ || c->pending_destroy_) return;
  c->pending_destroy_ = true;
  component_destroy_queue_.push_back(c);
}

void World::destroy_component_now(Component* c) {
  if (c->destroyed_) return;
  std::shared_ptr<Component> keep = c->shared_from_this();
  disable_component(c);
  if (c->created_) c->on_destroy();
  c->destroyed_ = true;
  // Done after the callbacks because they may have started sequences or timers; with destroyed_
  // now set, start_sequence and add_timer refuse more.
  stop_sequences(c);
  cancel_timers(c, nullptr);
  components_dirty_ = true;
}

void World::destroy_now(GameObject* obj) {
  if (obj->destroyed_) return;
  std::shared_ptr<GameObject> keep = obj->shared_from_this();
  // Children go first, so nothing is left pointing at a destroyed parent.
  while (!obj->transform_.children().empty()) {
    // The call ends by detaching the child from this transform, which is what lets the loop
    // finish.
    destroy_now(obj->transform_.children().back()->game_object());
  }
  obj->destroyed_ = true;
  for (size_t k = 0; k < obj->components_.size(); ++k) {
    std::shared_ptr<Component> c = obj->components_[k];
    destroy_component_now(c.get());
  }
  for (auto& c : obj->components_) c->owner_ = nullptr;
  obj->transform_.set_parent(nullptr, false);
  obj->active_in_hierarchy_ = false;
  components_dirty_ = true;
}

void World::flush_destroys() {
  double now = time().time;
  for (auto& d : delayed_destroys_) {
    if (d.due <= now) {
      if (auto o = d.obj.lock(); o && !o->destroyed_) queue_destroy(o.get(), 0);
      d.obj.reset();
    }
  }
  std::erase_if(delayed_destroys_, [](const DelayedDestroy& d) { return d.obj.expired(); });
  // A destroy callback may queue more; keep going until the queues are empty.
  while (!destroy_queue_.empty() || !component_destroy_queue_.empty()) {
    // Taking the whole queue first lets callbacks append to it without disturbing the loop. The
    // owning lists are trimmed in compact, after both queues have run empty.
    auto objs = std::move(destroy_queue_);
    destroy_queue_.clear();
    for (GameObject* o : objs) destroy_now(o);
    auto comps = std::move(component_destroy_queue_);
    component_destroy_queue_.clear();
    for (Component* c : comps) {
      destroy_component_now(c);
      // owner_ is already null when the component's object was destroyed above, and then nothing
      // needs unlinking.
      if (GameObject* o = c->owner_) {
        c->owner_ = nullptr;
        std::erase_if(o->components_, [c](const auto& p) { return p.get() == c; });
      }
    }
  }
  compact();
}

void World::compact() {
  if (!components_dirty_) return;
  components_dirty_ = false;
  // live_ holds plain pointers: drop the destroyed before components_ lets them go.
  std::erase_if(live_, [](Component* c) { return c->destroyed_; });
  std::erase_if(components_, [](const auto& c) { return c->destroyed_; });
  std::erase_if(unstarted_, [](const auto& c) { return c->destroyed_; });
  std::erase_if(objects_, [](const auto& o) { return o->destroyed_; });
  std::erase_if(timers_, [](const Timer& t) { return t.cancelled; });
}

void World::unload_scene_objects() {
  // Collected first, since destroy callbacks may create objects and so change objects_. Only a
  // root's survives_loads_ counts: children share the fate of their root.
  std::vector<GameObject*> roots;
  for (auto& o : objects_)
    if (!o->parent() && !o->survives_loads_ && !o->destroyed_) roots.push_back(o.get());
  for (GameObject* o : roots) destroy_now(o);
  destroy_queue_.clear();
  component_destroy_queue_.clear();
  delayed_destroys_.clear();
  components_dirty_ = true;
  compact();
}

void World::clear() {
  std::vector<GameObject*> roots;
  for (auto& o : objects_)
    if (!o->parent() && !o->destroyed_) roots.push_back(o.get());
  for (GameObject* o : roots) destroy_now(o);
  for (auto& r : sequences_)
    if (r->root) r->root.destroy();
  sequences_.clear();
  timers_.clear();
  destroy_queue_.clear();
  component_destroy_queue_.clear();
  delayed_destroys_.clear();
  pending_activation_.clear();
  build_depth_ = 0;
  components_dirty_ = true;
  compact();
  objects_.clear();
  live_.clear();
  live_unsorted_ = false;
  live_stale_ = 0;
  components_.clear();
  unstarted_.clear();
  resources_.clear();
}

// --- phases -------------------------------------------------------------------------------

void World::run_starts() {
  if (unstarted_.empty()) return;
  // Only components enabled since the last pass are looked at; an on_start that enables
  // more components appends them to this same pass. One disabled before its start waits here.
  for (size_t i = 0; i < unstarted_.size(); ++i) {
    Component* c = unstarted_[i].get();
    if (!c->started_ && c->live_enabled_ && c->is_active_and_enabled()) {
      c->started_ = true;
      c->on_start();
    }
  }
  std::erase_if(unstarted_, [](const std::shared_ptr<Component>& c) {
    bool done = c->started_ || c->destroyed_;
    if (done) c->awaiting_start_ = false;
    return done;
  });
}

void World::run_phase(void (Component::*callback)(), uint8_t idle_bit) {
  tidy_live();
  // Fixed before the first call: components enabled during the phase are appended and wait for the
  // next one. Entries are swept only before the walk, so the indexes hold.
  size_t n = live_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = live_[i];
    if (!(c->idle_phases_ & idle_bit) && c->started_ && c->live_enabled_ &&
        c->is_active_and_enabled()) {
      (c->*callback)();
      if (c->idle_phases_ == Component::kIdleAll) ++live_stale_;  // nothing to call any more
    }
  }
}

void World::run_fixed_update() { run_phase(&Component::on_fixed_update, Component::kIdleFixed); }

void World::run_update() { run_phase(&Component::on_update, Component::kIdleUpdate); }

void World::run_late_update() { run_phase(&Component::on_late_update, Component::kIdleLate); }

void World::send_application_focus(bool focused) {
  // Not only the live list: a component with no per-frame callback still hears focus changes.
  // The list may grow while it runs; those new ones hear the next change.
  size_t n = components_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = components_[i].get();
    if (c->live_enabled_ && c->is_active_and_enabled()) c->on_application_focus(focused);
  }
}

// seq_ differs for each component, so there are no ties and std::sort gives a fixed order though
// it is not stable.
bool World::acts_before(const Component* a, const Component* b) {
  if (a->execution_order_ != b->execution_order_) return a->execution_order_ < b->execution_order_;
  return a->seq_ < b->seq_;
}

void World::tidy_live() {
  // Stale entries cost only a skipped check, so 63 are tolerated and the 64th triggers a sweep.
  // The count may run high, since enabling a component again does not lower it.
  if (!live_unsorted_ && live_stale_ < 64) return;
  std::erase_if(live_, [](Component* c) {
    bool gone = c->destroyed_ || !c->live_enabled_ || c->idle_phases_ == Component::kIdleAll;
    if (gone) c->in_live_ = false;
    return gone;
  });
  if (live_unsorted_) std::sort(live_.begin(), live_.end(), acts_before);
  live_unsorted_ = false;
  live_stale_ = 0;
}

// --- timed calls ----------------------------------------------------------------------------

void World::add_timer(Component* c, const std::string& name, double first, double period) {
  if (c->destroyed_) return;
  timers_.push_back(
      {c->weak_from_this(), c, name, time().time + std::max(0.0, first), period, false});
}

// Only marks entries, because run_timers may be in the middle of the list. A null name matches
// every timer of the component.
void World::cancel_timers(Component* c, const std::string* name) {
  for (auto& t : timers_)
    if (t.raw == c && (!name || t.name == *name)) t.cancelled = true;
}

bool World::has_timer(const Component* c, const std::string& name) const {
  return std::any_of(timers_.begin(), timers_.end(),
                     [&](const Timer& t) { return t.raw == c && t.name == name && !t.cancelled; });
}

void World::run_timers() {
  const double now = time().time;
  bool any_done = false;
  // Index loop: a call may add timers (they wait for their own due time).
  for (size_t i = 0; i < timers_.size(); ++i) {
    if (timers_[i].cancelled || timers_[i].due > now) continue;
    auto owner = timers_[i].owner.lock();
    if (!owner || owner->destroyed_) {
      timers_[i].cancelled = true;
      any_done = true;
      continue;
    }
    // Copied because the called operation may add timers and move the vector's storage.
    std::string name = timers_[i].name;
    int rounds = 0;
    // Catches up on missed periods: a timer 0.35 s late with a 0.1 s period fires four times, for
    // delays of 0, 0.1, 0.2 and 0.3. After 64 rounds the rest waits for the next run_timers.
    while (!timers_[i].cancelled && timers_[i].due <= now && rounds++ < 64) {
      if (timers_[i].period < 0) {
        timers_[i].cancelled = true;
        any_done = true;
      } else {
        // Moves at least a millisecond forward, so a zero period cannot hold the due time in
        // place.
        timers_[i].due += std::max(timers_[i].period, 1e-3);
      }
      owner->call_operation(name);
      if (owner->destroyed_) break;
    }
  }
  if (any_done) std::erase_if(timers_, [](const Timer& t) { return t.cancelled; });
}

// --- step sequences -------------------------------------------------------------------------

void World::start_sequence(Component* c, Sequence seq) {
  if (!seq.valid()) return;
  if (c->destroyed_ || !c->is_active_and_enabled()) {
    debug_log("a step sequence was started on an inactive component and will not run");
    return;  // seq's destructor frees the frame
  }
  Sequence::Handle h = seq.release();
  sequences_.push_back(std::make_unique<Running>(Running{c, h, h}));
  // Each entry has its own allocation, so r stays valid when resuming starts more sequences and
  // the vector grows.
  Running* r = sequences_.back().get();
  resume(*r);
}

void World::stop_sequences(Component* c) {
  for (auto& r : sequences_) {
    if (r->owner != c || r->stopped) continue;
    r->stopped = true;
    // A sequence stopped from within its own code is still on the call stack; resume destroys its
    // frame once control returns there.
    if (!r->executing && r->root) {
      r->root.destroy();
      r->root = {};
    }
  }
}

void World::sequence_waits(Sequence::Handle) {}

// Runs until a wait, the end or a stop. If an outer sequence awaits an inner one, leaf moves to
// the inner; when that is done, leaf returns to the outer, which goes on in the same call.
void World::resume(Running& r) {
  r.executing = true;
  while (!r.stopped) {
    r.leaf.resume();
    if (r.stopped) break;
    if (r.leaf.done()) {
      Sequence::Handle parent = r.leaf.promise().parent;
      if (!parent) break;  // the whole sequence has ended
      // Cleared, or the check below would step into the finished child again at the parent's next
      // wait.
      parent.promise().child = {};
      r.leaf = parent;  // the parent goes on from its co_await
      continue;
    }
    if (Sequence::Handle child = r.leaf.promise().child; child) {
      r.leaf = child;  // a nested sequence starts now
      continue;
    }
    break;  // waiting
  }
  r.executing = false;
  if (r.stopped || r.root.done()) {
    if (r.root) r.root.destroy();
    r.root = {};
    r.stopped = true;
  }
}

void World::run_sequences(bool fixed_phase) {
  const Time& t = time();
  // Sequences started during this pass have already run to their first wait and are looked at next
  // time.
  size_t n = sequences_.size();
  for (size_t i = 0; i < n; ++i) {
    Running* r = sequences_[i].get();
    if (r->stopped || !r->root) continue;
    auto& p = r->leaf.promise();
    bool due = false;
    switch (p.wait) {
      case WaitKind::fixed_step:
        // The comparison is strict: a step_mark of 7 is due from step 8, not within step 7.
        due = fixed_phase && t.fixed_step_count > p.step_mark;
        break;
      case WaitKind::game_time:
        due = !fixed_phase && t.time >= p.until;
        break;
      case WaitKind::real_time:
        due = !fixed_phase && t.unscaled_time >= p.until;
        break;
      case WaitKind::next_frame:
        due = !fixed_phase && t.frame_count > p.frame_mark;
        break;
      case WaitKind::condition:
        due = !fixed_phase && (!p.condition || p.condition());
        break;
      case WaitKind::none:
        due = false;
        break;
    }
    if (due) resume(*r);
  }
  // An executing entry is still in use by a resume further up the stack, which must find it
  // intact.
  std::erase_if(sequences_, [](const auto& r) { return r->stopped && !r->executing; });
}

}  // namespace eng
