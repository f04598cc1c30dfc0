#pragma once
// The outcome of loading one piece of content: the value, or one error line that names the
// file, the field and the problem
// ("/…/content/levels/six/level_07.json: terrain[12].x: must be a number").
#include <optional>
#include <string>
#include <utility>

template <class T>
class ContentResult {
 public:
  /// A loaded value.
  static ContentResult success(T value) {
    ContentResult r;
    r.value_ = std::move(value);
    return r;
  }
  /// A failed load with its error line.
  static ContentResult failure(std::string error_line) {
    ContentResult r;
    r.error_ = std::move(error_line);
    return r;
  }

  bool ok() const { return value_.has_value(); }
  explicit operator bool() const { return ok(); }
  /// The value; only when ok().
  const T& value() const& { return *value_; }
  T& value() & { return *value_; }
  T&& value() && { return std::move(*value_); }
  const T* operator->() const { return &*value_; }
  /// The error line; empty when ok().
  const std::string& error() const { return error_; }

 private:
  ContentResult() = default;
  std::optional<T> value_;
  std::string error_;
};
