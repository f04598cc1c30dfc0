// The easing curves, each on normalised time t in 0..1 with 0 at the start and 1 at the end,
// written from their closed forms. Bounce uses the usual 7.5625 / 2.75 parabola pieces, back
// the overshoot s = 1.70158 (× 1.525 for in-out), elastic a period of 0.3 (0.45 for in-out)
// with amplitude 1.
#include <array>
#include <cmath>
#include <numbers>

#include "engine/tween.h"
#include "text_case.h"

namespace eng {

namespace {

using std::numbers::pi;
// At this value the in curve dips to about -0.1 near t = 0.42 before it climbs, and the out curve
// peaks at about 1.1, so callers must accept results outside 0..1.
constexpr double kBackS = 1.70158;

// Four parabolas that touch 1 where they meet, so the curve has no jumps. At t = 1/2.75 the first
// gives 7.5625 / 7.5625 = 1, and the second starts there with 7.5625 * (0.5/2.75)^2 + 0.75 = 1.
double out_bounce(double t) {
  constexpr double n = 7.5625, d = 2.75;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    // Moves t so that 0 is the middle of this arc, where the curve is lowest; the constant added
    // below is that lowest height.
    t -= 1.5 / d;
    return n * t * t + 0.75;
  }
  if (t < 2.5 / d) {
    t -= 2.25 / d;
    return n * t * t + 0.9375;
  }
  t -= 2.625 / d;
  return n * t * t + 0.984375;
}

double in_bounce(double t) { return 1 - out_bounce(1 - t); }

// The quarter-period shift makes the wave exactly -1 at t = 0. The out curve therefore starts at 1
// * -1 + 1 = 0, and the in curve, which passes t - 1, ends at -(1 * -1) = 1.
double elastic_wave(double t, double period) {
  const double s = period / 4;  // phase so the wave passes through the end value
  return std::sin((t - s) * 2 * pi / period);
}

// Each half runs the power at double speed and half height, and both give 0.5 at t = 0.5. With n =
// 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
double in_out_pow(double t, int n) {
  if (t < 0.5) return 0.5 * std::pow(2 * t, n);
  return 1 - 0.5 * std::pow(2 - 2 * t, n);
}

// The curves that are not plain powers.
double special(EaseType type, double t) {
  switch (type) {
    case EaseType::easeInSine:
      return 1 - std::cos(t * pi / 2);
    case EaseType::easeOutSine:
      return std::sin(t * pi / 2);
    case EaseType::easeInOutSine:
      return -0.5 * (std::cos(pi * t) - 1);
    case EaseType::easeInExpo:
      // The power alone would give 2^-10, about 0.001, at t = 0, so the start is pinned to exactly
      // 0. The out and in-out forms pin their ends for the same reason.
      return t <= 0 ? 0 : std::pow(2, 10 * (t - 1));
    case EaseType::easeOutExpo:
      return t >= 1 ? 1 : 1 - std::pow(2, -10 * t);
    case EaseType::easeInOutExpo:
      if (t <= 0) return 0;
      if (t >= 1) return 1;
      if (t < 0.5) return 0.5 * std::pow(2, 10 * (2 * t - 1));
      return 0.5 * (2 - std::pow(2, -10 * (2 * t - 1)));
    case EaseType::easeInCirc:
      // The circle curves need t within 0..1, which ease() ensures by clamping; beyond that the
      // root would be of a negative number and give NaN.
      return 1 - std::sqrt(1 - t * t);
    case EaseType::easeOutCirc:
      return std::sqrt(1 - (t - 1) * (t - 1));
    case EaseType::easeInOutCirc:
      if (t < 0.5) return 0.5 * (1 - std::sqrt(1 - 4 * t * t));
      return 0.5 * (std::sqrt(1 - (2 * t - 2) * (2 * t - 2)) + 1);
    case EaseType::linear:
      return t;
    case EaseType::spring:
      // A sine whose frequency rises as it runs, damped toward the end, with an overshoot.
      return (std::sin(t * pi * (0.2 + 2.5 * t * t * t * t * t)) * std::pow(1 - t, 2.2) + t) *
             (1 + 1.2 * (1 - t));
    case EaseType::easeInBounce:
      return in_bounce(t);
    case EaseType::easeOutBounce:
      return out_bounce(t);
    case EaseType::easeInOutBounce:
      // A half-size in bounce followed by a half-size out bounce, meeting at 0.5.
      return t < 0.5 ? 0.5 * in_bounce(2 * t) : 0.5 * out_bounce(2 * t - 1) + 0.5;
    case EaseType::easeInBack:
      return t * t * ((kBackS + 1) * t - kBackS);
    case EaseType::easeOutBack: {
      const double u = t - 1;
      return u * u * ((kBackS + 1) * u + kBackS) + 1;
    }
    case EaseType::easeInOutBack: {
      const double s = kBackS * 1.525;
      double u = 2 * t;
      if (u < 1) return 0.5 * u * u * ((s + 1) * u - s);
      // Puts u in -1..0 for the second half, so both halves reach 0.5 at t = 0.5 whatever s is.
      u -= 2;
      return 0.5 * (u * u * ((s + 1) * u + s) + 2);
    }
    case EaseType::easeInElastic:
      if (t <= 0) return 0;
      if (t >= 1) return 1;
      return -std::pow(2, 10 * (t - 1)) * elastic_wave(t - 1, 0.3);
    case EaseType::easeOutElastic:
      if (t <= 0) return 0;
      // Without this the curve would end near 1.0005, because the wave is 0.5 at t = 1 and its
      // damping is still 2^-10.
      if (t >= 1) return 1;
      return std::pow(2, -10 * t) * elastic_wave(t, 0.3) + 1;
    case EaseType::easeInOutElastic: {
      if (t <= 0) return 0;
      if (t >= 1) return 1;
      const double u = 2 * t - 1;
      if (u < 0) return -0.5 * std::pow(2, 10 * u) * elastic_wave(u, 0.45);
      return 0.5 * std::pow(2, -10 * u) * elastic_wave(u, 0.45) + 1;
    }
    case EaseType::punch:
      // A decaying shake about the start that is back at 0 at both ends.
      if (t <= 0 || t >= 1) return 0;
      // Three and a third swings fit into the run, so the sine is not zero at t = 1; the check
      // above is what brings the value back to 0.
      return std::pow(2, -10 * t) * std::sin(t * 2 * pi / 0.3);
    default:
      return t;
  }
}

// Indexed by the numeric value of EaseType, so the order here must match the enum. Both name
// lookups depend on it.
constexpr std::array<std::string_view, kEaseTypeCount> kEaseNames = {
    "easeInQuad",      "easeOutQuad",      "easeInOutQuad", "easeInCubic",    "easeOutCubic",
    "easeInOutCubic",  "easeInQuart",      "easeOutQuart",  "easeInOutQuart", "easeInQuint",
    "easeOutQuint",    "easeInOutQuint",   "easeInSine",    "easeOutSine",    "easeInOutSine",
    "easeInExpo",      "easeOutExpo",      "easeInOutExpo", "easeInCirc",     "easeOutCirc",
    "easeInOutCirc",   "linear",           "spring",        "easeInBounce",   "easeOutBounce",
    "easeInOutBounce", "easeInBack",       "easeOutBack",   "easeInOutBack",  "easeInElastic",
    "easeOutElastic",  "easeInOutElastic", "punch"};

}  // namespace

float ease(EaseType type, float t) {
  const double u = std::clamp(static_cast<double>(t), 0.0, 1.0);
  // The power families: in = u^n, out = 1 - (1 - u)^n, in-out = both halves joined.
  const int n = static_cast<int>(type);
  // Relies on the enum starting with the power curves in groups of in, out, in-out with rising
  // power. easeOutQuart is 7: 7 / 3 = 2 gives power 4, and 7 % 3 = 1 picks the out form. A value
  // inserted among them would shift the curves after it.
  if (n >= 0 && n <= static_cast<int>(EaseType::easeInOutQuint)) {
    const int power = 2 + n / 3;
    switch (n % 3) {
      case 0:
        return static_cast<float>(std::pow(u, power));
      case 1:
        return static_cast<float>(1 - std::pow(1 - u, power));
      default:
        return static_cast<float>(in_out_pow(u, power));
    }
  }
  return static_cast<float>(special(type, u));
}

// A value outside the enum's range gives an empty view instead of reading past the table.
std::string_view ease_type_name(EaseType type) {
  const int n = static_cast<int>(type);
  return n >= 0 && n < kEaseTypeCount ? kEaseNames[n] : std::string_view{};
}

std::optional<EaseType> ease_type_from_name(std::string_view name) {
  for (int i = 0; i < kEaseTypeCount; ++i)
    if (same_text_any_case(kEaseNames[i], name)) return static_cast<EaseType>(i);
  return std::nullopt;
}

// The range is checked before the cast, so a number from outside never becomes an EaseType without
// an entry in kEaseNames.
std::optional<EaseType> ease_type_from_number(int n) {
  if (n < 0 || n >= kEaseTypeCount) return std::nullopt;
  return static_cast<EaseType>(n);
}

std::optional<LoopType> loop_type_from_name(std::string_view name) {
  if (same_text_any_case(name, "none")) return LoopType::none;
  if (same_text_any_case(name, "loop")) return LoopType::loop;
  if (same_text_any_case(name, "pingPong")) return LoopType::pingPong;
  return std::nullopt;
}

}  // namespace eng
