#pragma once
// Handle<T>: a weak reference to a scene object or a component, for whatever keeps one past the
// frame it found it in (a racer list, a camera's target, a report's racers). It reads null once
// its object is destroyed, and it never mistakes a newer object made at the same address for
// the one it was given: it holds the object's own ownership record, not only its address.
//
// A handle converts to T* (null when gone), so it reads like the plain pointer it replaces:
// `if (Handle<T>::get())`, `h->field`, `for (T* p : handles)`. It owns nothing.
#include <memory>

namespace eng {

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  /// A handle to `p` (an object or component the engine made, or null).
  Handle(T* p) : ptr_(p) {
    if (p) ref_ = p->shared_from_this();
  }

  /// The object, or null once it has been destroyed (or if the handle was never set).
  T* get() const { return ptr_ && !ref_.expired() && !ptr_->destroyed() ? ptr_ : nullptr; }
  operator T*() const { return get(); }
  T* operator->() const { return get(); }
  /// Forgets the object.
  void reset() { *this = Handle(); }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<const void> ref_;
};

}  // namespace eng
