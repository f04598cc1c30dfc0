// Reading a tween request's key-value parameters. Keys match regardless of case; a value
// of the wrong kind, an unknown key or an out-of-range curve number is ignored with one
// debug line, so a mistyped tuning value never stops a screen.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log.h"
#include "engine/tween.h"
#include "text_case.h"

namespace eng {

namespace {

void complain(std::string_view key, std::string_view what) {
  debug_log("tween: " + std::string(what) + " for key \"" + std::string(key) + "\" ignored");
}

// Text is looked up only as a name, and a number must be whole: 2.0 is passed on, 2.5 gives
// nothing.
std::optional<EaseType> read_ease(const TweenValue& v) {
  if (const std::string* s = v.as_string()) return ease_type_from_name(*s);
  if (auto f = v.as_float(); f && std::floor(*f) == *f) {
    return ease_type_from_number(static_cast<int>(*f));
  }
  return std::nullopt;
}

std::optional<LoopType> read_loop(const TweenValue& v) {
  if (const std::string* s = v.as_string()) return loop_type_from_name(*s);
  // The range is checked here because the cast to the enum would accept other integers without
  // complaint.
  if (auto f = v.as_float(); f && std::floor(*f) == *f && *f >= 0 && *f <= 2) {
    return static_cast<LoopType>(static_cast<int>(*f));
  }
  return std::nullopt;
}

// A whole Vec3; for scales also one number for all three components.
std::optional<Vec3> read_vec3(const TweenValue& v, bool uniform_ok) {
  if (const Vec3* p = v.as_vec3()) return *p;
  // A scale of 2 becomes (2, 2, 2), while a lone number for a position is refused, as it names no
  // axis.
  if (auto f = v.as_float(); f && uniform_ok) return Vec3{*f, *f, *f};
  return std::nullopt;
}

}  // namespace

// Flags and text are not converted, so true given for "x" is reported as not a number.
std::optional<float> TweenValue::as_float() const {
  if (const int* i = std::get_if<int>(&v)) return static_cast<float>(*i);
  if (const double* d = std::get_if<double>(&v)) return static_cast<float>(*d);
  if (const float* f = std::get_if<float>(&v)) return *f;
  return std::nullopt;
}

// Numbers serve as flags too: 0 is false and anything else, even 0.5, is true.
std::optional<bool> TweenValue::as_bool() const {
  if (const bool* b = std::get_if<bool>(&v)) return *b;
  if (auto f = as_float()) return *f != 0;
  return std::nullopt;
}

// Starts from the defaults of TweenParams and overwrites a field only when its value can be read,
// so a bad entry leaves the field as it was. Entries are applied in the order items() gives them;
// if two keys differ only in case, the later readable one wins.
TweenParams TweenParams::read(const TweenArgs& args) {
  TweenParams p;
  for (const auto& [raw_key, value] : args.items()) {
    // Only the comparison uses the lowered key; messages quote raw_key, so the log shows the
    // caller's own spelling.
    const std::string key = lower(raw_key);
    // These helpers report a bad value themselves, so the branches below need no error handling of
    // their own.
    auto number = [&](std::optional<float>& slot) {
      if (auto f = value.as_float())
        slot = *f;
      else
        complain(raw_key, "a value that is not a number");
    };
    auto flag = [&](bool& slot) {
      if (auto b = value.as_bool())
        slot = *b;
      else
        complain(raw_key, "a value that is not a flag");
    };
    auto vector = [&](std::optional<Vec3>& slot, bool uniform_ok) {
      if (auto v = read_vec3(value, uniform_ok))
        slot = *v;
      else
        complain(raw_key, "a value that is not a position");
    };
    if (key == "x")
      number(p.x);
    else if (key == "y")
      number(p.y);
    else if (key == "z")
      number(p.z);
    else if (key == "position")
      vector(p.position, false);
    else if (key == "scale")
      vector(p.scale, true);
    else if (key == "amount")
      vector(p.amount, true);
    else if (key == "time" || key == "delay") {
      // Read into a temporary first, so that a value of the wrong kind, already reported by
      // number(), leaves the field alone. Negative times become 0: a delay of -1 starts with no
      // wait.
      std::optional<float> f;
      number(f);
      if (f) (key == "time" ? p.time : p.delay) = std::max(0.0f, *f);
    } else if (key == "easetype") {
      if (auto e = read_ease(value))
        p.ease = *e;
      else
        complain(raw_key, "an unknown easing curve");
    } else if (key == "looptype") {
      if (auto l = read_loop(value))
        p.loop = *l;
      else
        complain(raw_key, "an unknown loop type");
    } else if (key == "islocal")
      flag(p.is_local);
    else if (key == "ignoretimescale")
      flag(p.ignore_time_scale);
    else
      debug_log("tween: unknown key \"" + raw_key + "\" ignored");
  }
  return p;
}

}  // namespace eng
