/*
 * Connects a component to its owner and the World. Changes to its enabled state or execution order
 * are announced to the World, which also handles its timers and sequences, while named operations
 * are stored in the component and run through call_operation().
 */
#include "engine/component.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/world.h"

namespace eng {

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }

void Component::set_enabled(bool on) {
  // Setting the same state again must not notify the World twice; the new state is stored first,
  // so the World sees it during the call.
  if (enabled_ == on) return;
  enabled_ = on;
  if (owner_) World::get().component_enabled_changed(this);
}

void Component::set_execution_order(int order) {
  if (execution_order_ == order) return;
  execution_order_ = order;
  // Outside the live list the new order is only stored, as there is nothing to re-sort yet.
  if (in_live_) World::get().execution_order_changed();
}

bool Component::is_active_and_enabled() const {
  return !destroyed_ && enabled_ && owner_ && owner_->active_in_hierarchy();
}

void Component::register_operation(const std::string& name, std::function<void()> fn) {
  // Registering a name again replaces its function in place, so each name has at most one entry.
  for (auto& op : operations_)
    if (op.first == name) {
      op.second = std::move(fn);
      return;
    }
  operations_.emplace_back(name, std::move(fn));
}

bool Component::has_operation(const std::string& name) const {
  return std::any_of(operations_.begin(), operations_.end(),
                     [&](const auto& op) { return op.first == name; });
}

void Component::call_operation(const std::string& name) {
  for (auto& op : operations_)
    if (op.first == name) {
      op.second();
      return;
    }
  debug_log("no operation named \"" + name + "\" to call on " +
            (owner_ ? owner_->name : std::string("a destroyed object")));
}

void Component::invoke(const std::string& name, float delay) {
  // The period of -1 marks a timer that fires once; invoke_repeating() passes a real period.
  World::get().add_timer(this, name, delay, -1);
}

void Component::invoke_repeating(const std::string& name, float first, float period) {
  World::get().add_timer(this, name, first, period);
}

void Component::cancel_invoke() { World::get().cancel_timers(this, nullptr); }
void Component::cancel_invoke(const std::string& name) { World::get().cancel_timers(this, &name); }
bool Component::is_invoking(const std::string& name) const {
  return World::get().has_timer(this, name);
}

void Component::start_sequence(Sequence seq) { World::get().start_sequence(this, std::move(seq)); }
void Component::stop_all_sequences() { World::get().stop_sequences(this); }

}  // namespace eng
