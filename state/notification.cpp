#include "state/notification.h"

#include <algorithm>

Notification::Handle Notification::subscribe(std::function<void()> fn) {
  Handle handle = next_handle_++;
  subscribers_.emplace_back(handle, std::move(fn));
  return handle;
}

bool Notification::unsubscribe(Handle handle) {
  auto it = std::find_if(subscribers_.begin(), subscribers_.end(),
                         [handle](const auto& s) { return s.first == handle; });
  if (it == subscribers_.end()) return false;
  subscribers_.erase(it);
  return true;
}

void Notification::raise() {
  // Subscribers may subscribe or unsubscribe while being called, so walk a snapshot of the
  // handles and look each one up again before calling it.
  std::vector<Handle> order;
  order.reserve(subscribers_.size());
  for (const auto& s : subscribers_) order.push_back(s.first);
  for (Handle handle : order) {
    auto it = std::find_if(subscribers_.begin(), subscribers_.end(),
                           [handle](const auto& s) { return s.first == handle; });
    if (it == subscribers_.end()) continue;
    std::function<void()> fn = it->second;  // the call may erase the entry
    if (fn) fn();
  }
}
