#pragma once
// A class-wide notification without arguments (the coin-update notification of the saved
// progress, for one): any number of subscribers, called synchronously in subscription order
// on the thread that raises it.
//
// A subscriber that lives in a scene keeps the handle it got and unsubscribes when it is
// disabled or destroyed; the notification itself lives for the whole run.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class Notification {
 public:
  using Handle = std::uint64_t;

  /// Adds `fn` after every current subscriber; returns the handle that removes it.
  Handle subscribe(std::function<void()> fn);
  /// Removes a subscriber; false when the handle is unknown (already removed). Safe inside a
  /// call of raise(): a removed subscriber that has not been called yet is skipped.
  bool unsubscribe(Handle handle);
  /// Calls every subscriber once, in subscription order. Subscribers added during the call
  /// are first called on the next raise.
  void raise();
  /// True when at least one subscriber is present.
  bool has_subscribers() const { return !subscribers_.empty(); }
  /// Removes every subscriber.
  void clear() { subscribers_.clear(); }

 private:
  std::vector<std::pair<Handle, std::function<void()>>> subscribers_;
  Handle next_handle_ = 1;
};
