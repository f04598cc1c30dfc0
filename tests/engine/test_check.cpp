// ENG_CHECK: a failed wiring check stops a debug build with its condition and place; a release
// build logs it once and returns.
#include <engine/check.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Null is tested before empty(), so a null pointer is never followed. Both failures give -1.
int first_of(const std::vector<int>* v) {
  ENG_CHECK_OR(v && !v->empty(), -1);
  return v->front();
}

void add_one(int* p) {
  ENG_CHECK(p);
  *p += 1;
}

// Moves on one character after each hit, so overlapping matches count too: "aa" is found twice in
// "aaa".
size_t count_of(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(Check, APassingCheckLetsTheFunctionRun) {
  const std::vector<int> v{7, 8};
  EXPECT_EQ(first_of(&v), 7);
  int x = 1;
  add_one(&x);
  EXPECT_EQ(x, 2);
}

#ifdef NDEBUG
TEST(Check, AFailedCheckReturnsAndLogsItsConditionAndPlaceOnce) {
  testing::internal::CaptureStderr();
  const std::vector<int> empty;
  EXPECT_EQ(first_of(nullptr), -1);
  EXPECT_EQ(first_of(&empty), -1);
  add_one(nullptr);
  add_one(nullptr);
  const std::string log = testing::internal::GetCapturedStderr();
  // Two calls fail here for different causes, null and empty, yet one line is expected: the limit
  // belongs to the check, not to the cause.
  EXPECT_EQ(count_of(log, "check failed: v && !v->empty() ("), 1u) << log;
  EXPECT_EQ(count_of(log, "check failed: p ("), 1u) << log;
  EXPECT_EQ(count_of(log, "test_check.cpp:"), 2u) << log;
}
#else
TEST(CheckDeathTest, AFailedCheckStopsWithItsConditionAndPlace) {
  // The call dies in a child process, so the test itself lives on to match the message.
  EXPECT_DEATH(add_one(nullptr), "check failed: p \\(.*test_check\\.cpp:[0-9]+\\)");
}
#endif

}  // namespace
