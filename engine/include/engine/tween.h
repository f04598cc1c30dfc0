#pragma once
// The tween service: animations of one scene object's position or scale (or of a plain value
// handed to a callback), requested as an operation plus key-value parameters:
//
//   eng::tween::move_from(panel, eng::tween::args("y", 1000, "time", 0.4, "easetype", "spring",
//                                                 "islocal", true));
//
// Tweens are bound to their object: they pause while it is inactive, end quietly when it is
// destroyed, and stop(obj) ends them all. They advance once per frame after the update (see
// FRAME_ORDER.md), in game time (frozen at time scale 0) or, with "ignoretimescale", in real
// time. A new move (or scale) tween that starts on an object ends the older move (or scale)
// tweens already animating it, so press / release feedback never fights itself. An object
// with a RectTransform (a UI element) moves by its anchored position, in canvas units, and
// "islocal" does not matter for it.
#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/math.h"

namespace eng {

class GameObject;

/// The easing curves, numbered as the game's tuning values store them.
enum class EaseType {
  easeInQuad = 0,
  easeOutQuad = 1,
  easeInOutQuad = 2,
  easeInCubic = 3,
  easeOutCubic = 4,
  easeInOutCubic = 5,
  easeInQuart = 6,
  easeOutQuart = 7,
  easeInOutQuart = 8,
  easeInQuint = 9,
  easeOutQuint = 10,
  easeInOutQuint = 11,
  easeInSine = 12,
  easeOutSine = 13,
  easeInOutSine = 14,
  easeInExpo = 15,
  easeOutExpo = 16,
  easeInOutExpo = 17,
  easeInCirc = 18,
  easeOutCirc = 19,
  easeInOutCirc = 20,
  linear = 21,
  spring = 22,
  easeInBounce = 23,
  easeOutBounce = 24,
  easeInOutBounce = 25,
  easeInBack = 26,
  easeOutBack = 27,
  easeInOutBack = 28,
  easeInElastic = 29,
  easeOutElastic = 30,
  easeInOutElastic = 31,
  punch = 32,
};
inline constexpr int kEaseTypeCount = 33;

/// What a tween does when it reaches its end: stop, start over, or run back and forth.
enum class LoopType { none = 0, loop = 1, pingPong = 2 };

/// The curve's progress for `t` in 0..1 (clamped): 0 at the start, 1 at the end; back,
/// elastic and spring overshoot in between; punch starts and ends at 0 (a shake that settles
/// back where it began).
float ease(EaseType type, float t);
/// The curve's name as written in tuning values ("easeInOutSine").
std::string_view ease_type_name(EaseType type);
/// The curve with this name, matched regardless of case; nullopt for an unknown name.
std::optional<EaseType> ease_type_from_name(std::string_view name);
/// The curve with this number (0..32); nullopt outside.
std::optional<EaseType> ease_type_from_number(int n);
/// "none", "loop" or "pingPong", matched regardless of case; nullopt otherwise.
std::optional<LoopType> loop_type_from_name(std::string_view name);

/// One parameter value. Whole numbers and doubles are accepted wherever a float is wanted;
/// an ease or loop type may be given by name, by number or as the enum.
struct TweenValue {
  using Storage = std::variant<int, double, float, bool, std::string, Vec3>;
  Storage v;
  template <std::integral I>
  requires(!std::same_as<I, bool>) TweenValue(I i) : v(static_cast<int>(i)) {}
  TweenValue(double d) : v(d) {}
  TweenValue(float f) : v(f) {}
  TweenValue(bool b) : v(b) {}
  TweenValue(const char* s) : v(std::string(s)) {}
  TweenValue(std::string s) : v(std::move(s)) {}
  TweenValue(std::string_view s) : v(std::string(s)) {}
  TweenValue(Vec3 p) : v(p) {}
  TweenValue(Vec2 p) : v(Vec3{p.x, p.y, 0}) {}
  TweenValue(EaseType e) : v(static_cast<int>(e)) {}
  TweenValue(LoopType l) : v(static_cast<int>(l)) {}

  /// The value as a float when it is a number.
  std::optional<float> as_float() const;
  /// The value as a flag: a bool, or a number (non-zero is true).
  std::optional<bool> as_bool() const;
  const std::string* as_string() const { return std::get_if<std::string>(&v); }
  const Vec3* as_vec3() const { return std::get_if<Vec3>(&v); }
};

/// Key-value parameters of a tween request, in the order given. Keys are matched regardless
/// of case when the request is read.
class TweenArgs {
 public:
  using Item = std::pair<std::string, TweenValue>;
  TweenArgs() = default;
  TweenArgs(std::initializer_list<Item> items) : items_(items) {}
  /// Appends one parameter; returns *this for chaining.
  TweenArgs& set(std::string key, TweenValue value) {
    items_.emplace_back(std::move(key), std::move(value));
    return *this;
  }
  const std::vector<Item>& items() const { return items_; }

 private:
  std::vector<Item> items_;
};

/// A request's parameters once read: what every key means, with its default.
struct TweenParams {
  std::optional<float> x, y, z;  ///< target components; a missing one keeps its value
  std::optional<Vec3> position;  ///< "position": a whole target position (move)
  std::optional<Vec3> scale;     ///< "scale": a whole target scale (scale to / from)
  std::optional<Vec3> amount;    ///< "amount": whole factors (scale by)
  float time = 1;                ///< seconds for one run (one leg of a ping-pong)
  float delay = 0;               ///< seconds before it starts (once, not per loop)
  EaseType ease = EaseType::easeOutExpo;
  LoopType loop = LoopType::none;
  bool is_local = false;           ///< local instead of world coordinates (moves)
  bool ignore_time_scale = false;  ///< real time instead of game time

  /// Reads `args`. An unknown key, or a value of the wrong kind, is ignored with one debug
  /// line; a negative time or delay reads as 0.
  static TweenParams read(const TweenArgs& args);
};

/// Identifies one tween (0: none was started).
using TweenId = uint64_t;

namespace tween {

namespace detail {
inline void add_args(TweenArgs&) {}
template <class V, class... Rest>
void add_args(TweenArgs& a, std::string key, V&& value, Rest&&... rest) {
  a.set(std::move(key), TweenValue(std::forward<V>(value)));
  add_args(a, std::forward<Rest>(rest)...);
}
}  // namespace detail

/// Builds parameters from alternating keys and values:
/// args("x", 5, "time", 0.5, "easetype", "easeInOutSine").
template <class... KeysAndValues>
TweenArgs args(KeysAndValues&&... kv) {
  static_assert(sizeof...(KeysAndValues) % 2 == 0, "tween::args takes key, value pairs");
  TweenArgs a;
  detail::add_args(a, std::forward<KeysAndValues>(kv)...);
  return a;
}

/// Moves `obj` to the target ("x", "y", "z" or "position"; world space unless "islocal"; a UI
/// element's anchored position).
/// The start is taken when the tween starts, after its delay.
TweenId move_to(GameObject* obj, const TweenArgs& args);
/// Puts `obj` at the given value at once and animates it back to where it was.
TweenId move_from(GameObject* obj, const TweenArgs& args);
/// Scales `obj` (local scale) to the target ("x", "y", "z" or "scale").
TweenId scale_to(GameObject* obj, const TweenArgs& args);
/// Sets `obj`'s local scale to the given value at once and animates it back.
TweenId scale_from(GameObject* obj, const TweenArgs& args);
/// Multiplies `obj`'s local scale by the factors ("x", "y", "z" or "amount"; a missing one
/// is 1), taken when the tween starts.
TweenId scale_by(GameObject* obj, const TweenArgs& args);
/// Ends every tween of `obj` where it stands (no completion callbacks).
void stop(GameObject* obj);

/// Animates a number from `from` to `to` over `time` seconds and hands each value to
/// `on_value` (the last call gets the curve's end value). `options` may carry "delay",
/// "easetype", "looptype" and "ignoretimescale". With an `owner` the tween is bound to it
/// like a move; without one it ends when the scene is unloaded.
TweenId value(float from, float to, float time, std::function<void(float)> on_value,
              const TweenArgs& options = {}, GameObject* owner = nullptr);

/// Calls `fn` once when the tween finishes on its own (never for loops, stop or destroy).
void on_complete(TweenId id, std::function<void()> fn);
/// Ends one tween where it stands.
void cancel(TweenId id);
/// True while the tween is waiting or running.
bool running(TweenId id);
/// Tweens of `obj` waiting or running.
int count(const GameObject* obj);

}  // namespace tween
}  // namespace eng
