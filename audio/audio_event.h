#pragma once
// AudioEvent: a class-wide notification that carries one value (a volume, a mute flag) to
// every subscriber, synchronously and in subscription order. A subscriber in a scene keeps its
// handle and unsubscribes when it is disabled or destroyed; the event lives for the whole run.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

template <class T>
class AudioEvent {
 public:
  using Handle = std::uint64_t;

  /// Adds `fn` after every current subscriber; returns the handle that removes it.
  Handle subscribe(std::function<void(T)> fn) {
    subscribers_.emplace_back(next_, std::move(fn));
    return next_++;
  }
  /// Removes a subscriber; false when the handle is unknown. Safe during raise(): a removed
  /// subscriber not yet called is skipped.
  bool unsubscribe(Handle h) {
    for (auto& s : subscribers_)
      if (s.first == h) {
        s.first = 0;
        if (raising_ == 0) compact();
        return true;
      }
    return false;
  }
  /// Calls every subscriber with `value`. Subscribers added during the call wait for the next.
  void raise(T value) {
    ++raising_;
    const size_t n = subscribers_.size();
    for (size_t i = 0; i < n; ++i)
      if (subscribers_[i].first != 0) {
        auto fn = subscribers_[i].second;  // a copy: the list may grow during the call
        fn(value);
      }
    if (--raising_ == 0) compact();
  }
  /// Subscribers present now.
  size_t size() const {
    size_t n = 0;
    for (const auto& s : subscribers_) n += s.first != 0;
    return n;
  }

 private:
  void compact() {
    std::erase_if(subscribers_, [](const auto& s) { return s.first == 0; });
  }
  std::vector<std::pair<Handle, std::function<void(T)>>> subscribers_;
  Handle next_ = 1;
  int raising_ = 0;
};
