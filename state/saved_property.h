#pragma once
// SavedProperty: a value kept under one preference key that reads and writes like a field
// (the form of my_SaveData's properties). Reads go to the store every time; a write is stored
// at once and then, when the property has a notification with subscribers, raises it.
#include <concepts>
#include <cstdint>
#include <limits>

#include "state/notification.h"

template <class Key, class Value>
class SavedProperty {
 public:
  constexpr SavedProperty(const Key& key, Notification* after_write = nullptr)
      : key_(key), after_write_(after_write) {}
  // A copy would be a second handle on the same key; read the value instead.
  SavedProperty(const SavedProperty&) = delete;
  SavedProperty& operator=(const SavedProperty&) = delete;

  /// The stored value, or the key's absent value.
  Value get() const { return key_.get(); }
  /// Stores `value`, then raises the notification (subscribers see the new value).
  void set(Value value) {
    key_.set(value);
    if (after_write_ && after_write_->has_subscribers()) after_write_->raise();
  }
  operator Value() const { return get(); }
  SavedProperty& operator=(Value value) {
    set(value);
    return *this;
  }
  /// Read, add, write: one store write and one notification. Saturates at the int range.
  SavedProperty& operator+=(Value delta) requires std::integral<Value> {
    set(saturated_add(get(), delta));
    return *this;
  }
  SavedProperty& operator-=(Value delta) requires std::integral<Value> {
    set(saturated_add(get(), -static_cast<long long>(delta)));
    return *this;
  }
  /// The key this property is stored under.
  const Key& key() const { return key_; }

 private:
  static Value saturated_add(Value a, long long b) {
    long long sum = static_cast<long long>(a) + b;
    if (sum > std::numeric_limits<Value>::max()) return std::numeric_limits<Value>::max();
    if (sum < std::numeric_limits<Value>::min()) return std::numeric_limits<Value>::min();
    return static_cast<Value>(sum);
  }

  const Key& key_;
  Notification* after_write_;
};
