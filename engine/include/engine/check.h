#pragma once
// ENG_CHECK: the check for a wiring fault, a null (or a false condition) that can only mean the
// game was put together wrongly: a builder handed no page, a scene without the object its
// controller was built around, a rule table without the race size asked for.
//
//   ENG_CHECK(page);              // in a function returning void
//   ENG_CHECK_OR(rule, false);    // returning a value
//
// In a debug build (no NDEBUG) a failed check stops the program at once with the condition
// and the place, so the fault is found where it is. In a release build it writes one error
// line the first time that check fails ("check failed: page (frontend/garage_page.cpp:320)")
// and returns, so a player's game goes on without the missing piece.
//
// Not for what a bare world or a missing optional service legitimately lacks (those skip
// quietly, as they say they do).

namespace eng {

/// Reports a failed check; `reported` is the check's own once-flag. Stops the program in a
/// debug build.
void check_failed(const char* condition, const char* file, int line, bool& reported);

}  // namespace eng

#define ENG_CHECK_OR(condition, ...)                                           \
  do {                                                                         \
    if (!(condition)) [[unlikely]] {                                           \
      static bool eng_check_reported = false;                                  \
      ::eng::check_failed(#condition, __FILE__, __LINE__, eng_check_reported); \
      return __VA_ARGS__;                                                      \
    }                                                                          \
  } while (false)

#define ENG_CHECK(condition) ENG_CHECK_OR(condition)
