#pragma once
// A list of listeners that a UI element calls when something happens to it (a click, a
// scroll, an edit). Listeners run in the order they were added; one added or removed while
// the event fires takes effect from the next call.
#include <functional>
#include <utility>
#include <vector>

namespace eng {

template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  /// Adds a listener; returns its id for remove_listener().
  int add_listener(Listener fn) {
    listeners_.push_back({++last_id_, std::move(fn)});
    return last_id_;
  }
  void remove_listener(int id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
  }
  void remove_all_listeners() { listeners_.clear(); }
  size_t listener_count() const { return listeners_.size(); }
  /// Calls every listener (on a copy of the list, so a listener may change it).
  void invoke(Args... args) const {
    std::vector<Entry> copy = listeners_;
    for (auto& e : copy)
      if (e.fn) e.fn(args...);
  }

 private:
  struct Entry {
    int id;
    Listener fn;
  };
  std::vector<Entry> listeners_;
  int last_id_ = 0;
};

}  // namespace eng
