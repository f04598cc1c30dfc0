/*
 * Logs a failed check with its condition and place, then aborts; with NDEBUG it returns instead,
 * and `reported` silences repeats.
 */
#include "engine/check.h"

#include <cstdlib>
#include <string>

#include "engine/log.h"

namespace eng {

void check_failed(const char* condition, const char* file, int line, bool& reported) {
#ifdef NDEBUG
  if (reported) return;
#endif
  reported = true;
  error_log(std::string("check failed: ") + condition + " (" + file + ":" + std::to_string(line) +
            ")");
#ifndef NDEBUG
  std::abort();
#endif
}

}  // namespace eng
