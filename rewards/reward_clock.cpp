/*
 * Turns moments into stored text and stored text back into moments. Writing has one form, UTC to
 * the second. Reading trims the text and tries ISO 8601, then the platform's own date parser, then
 * a tolerant split into numbers that guesses the field order. ISO fields are counted as UTC, while
 * the split fields go through the C library as local time. A stored date that is missing or
 * unreadable comes back as the current moment, so callers get a usable time either way.
 */
#include "rewards/reward_clock.h"

#include <engine/log.h>
#include <engine/platform.h>
#include <engine/prefs.h>

#include <cctype>
#include <cstdio>
#include <ctime>
#include <vector>

#include "state/pref_keys.h"

namespace reward_clock {

namespace {

// A UTC civil date and time of day as a moment.
TimePoint from_utc_fields(int y, int mo, int d, int h, int mi, int s) {
  using namespace std::chrono;
  // The fields must have passed valid_fields first: an impossible date isn't noticed here and
  // would give a moment nobody wrote.
  const sys_days date = year{y} / month{static_cast<unsigned>(mo)} / day{static_cast<unsigned>(d)};
  return TimePoint(date) + hours{h} + minutes{mi} + seconds{s};
}

bool valid_fields(int y, int mo, int d, int h, int mi, int s) {
  using namespace std::chrono;
  // Second 60 is let through for leap seconds; from_utc_fields simply adds it, so 23:59:60 becomes
  // 00:00:00 of the next day.
  if (y < 1970 || y > 9999 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 60) return false;
  if (mo < 1 || mo > 12 || d < 1) return false;
  // The calendar check settles the month's length: 31 April fails, and 29 February passes in leap
  // years only.
  return year_month_day{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}}
      .ok();
}

// The numbers and the AM/PM mark of a culture date-and-time text.
struct Pieces {
  std::vector<std::string> numbers;
  std::vector<char> separators;  // the character after each number
  int meridiem = 0;              // 0 none, 1 AM, 2 PM
};

// Runs of digits become numbers and whatever else follows ends them, so the separators' kind
// doesn't matter. "12/25/2026 6:16:50 PM" gives 12, 25, 2026, 6, 16, 50 and meridiem 2. Letters
// are gathered without dots or spaces, so "p.m." reads as "PM" too.
Pieces split(std::string_view text) {
  Pieces p;
  std::string cur;
  std::string letters;
  for (char c : text) {
    if (std::isdigit(static_cast<unsigned char>(c))) {
      cur += c;
      continue;
    }
    if (!cur.empty()) {
      p.numbers.push_back(cur);
      p.separators.push_back(c);
      cur.clear();
    }
    if (std::isalpha(static_cast<unsigned char>(c)))
      letters += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  // A text that ends in a digit has no character to close its last number, so it is added here.
  if (!cur.empty()) {
    p.numbers.push_back(cur);
    p.separators.push_back('\0');
  }
  if (letters.starts_with("AM") || letters.starts_with("A")) p.meridiem = 1;
  if (letters.starts_with("PM") || letters.starts_with("P")) p.meridiem = 2;
  return p;
}

std::optional<TimePoint> parse_iso(std::string_view text) {
  int y, mo, d, h, mi, s, n = 0;
  const std::string str(text);
  // The %n stores how many characters were read and isn't counted in the result, hence 6 and not
  // 7; the zone text starts at that position.
  if (std::sscanf(str.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &y, &mo, &d, &h, &mi, &s, &n) != 6)
    return std::nullopt;
  if (!valid_fields(y, mo, d, h, mi, s)) return std::nullopt;
  std::string_view rest = text.substr(static_cast<size_t>(n));
  // Fractions of a second are dropped.
  if (!rest.empty() && (rest[0] == '.' || rest[0] == ',')) {
    size_t k = 1;
    while (k < rest.size() && std::isdigit(static_cast<unsigned char>(rest[k]))) ++k;
    rest = rest.substr(k);
  }
  long long zone = 0;
  if (rest == "Z" || rest.empty()) {
    zone = 0;
  } else if (rest.size() == 6 && (rest[0] == '+' || rest[0] == '-') && rest[3] == ':') {
    int zh = 0, zm = 0;
    if (std::sscanf(std::string(rest.substr(1)).c_str(), "%2d:%2d", &zh, &zm) != 2)
      return std::nullopt;
    // The offset is how far local time is ahead of UTC, so it is subtracted below: 18:16:50+02:00
    // has zone 7200 and becomes 16:16:50 UTC.
    zone = (zh * 3600LL + zm * 60LL) * (rest[0] == '-' ? -1 : 1);
  } else {
    return std::nullopt;
  }
  return from_utc_fields(y, mo, d, h, mi, s) - std::chrono::seconds(zone);
}

// Local wall-clock fields to a moment; the C library settles daylight saving.
std::optional<TimePoint> from_local_fields(int y, int mo, int d, int h, int mi, int s) {
  if (!valid_fields(y, mo, d, h, mi, s)) return std::nullopt;
  std::tm tm{};
  tm.tm_year = y - 1900;
  tm.tm_mon = mo - 1;
  tm.tm_mday = d;
  tm.tm_hour = h;
  tm.tm_min = mi;
  tm.tm_sec = s;
  tm.tm_isdst = -1;
  const std::time_t t = std::mktime(&tm);
  // mktime reports failure as -1, so the one real moment with that value, a second before 1970
  // began in UTC, also counts as unreadable.
  if (t == static_cast<std::time_t>(-1)) return std::nullopt;
  return Clock::from_time_t(t);
}

std::optional<TimePoint> parse_culture(std::string_view text) {
  const Pieces p = split(text);
  // Five numbers are a date with hours and minutes, six add the seconds; a date alone is refused.
  if (p.numbers.size() < 5 || p.numbers.size() > 6) return std::nullopt;
  auto num = [&](size_t i) { return std::atoi(p.numbers[i].c_str()); };
  int y, mo, d;
  if (p.numbers[0].size() == 4) {  // year first: 2026-12-25, 2026/12/25
    y = num(0);
    mo = num(1);
    d = num(2);
  } else if (p.numbers[2].size() == 4) {
    // With no AM/PM mark and both numbers up to 12, the day comes first: 03/04/2026 18:16 is 3
    // April, but 03/04/2026 6:16 PM is 4 March.
    y = num(2);
    const int a = num(0), b = num(1);
    // Twelve-hour cultures put the month first (12/25/2026 6:16:50 PM); the others the day
    // first (25/12/2026, 25.12.2026). A number past 12 settles it either way.
    const bool month_first = (p.meridiem != 0 || b > 12) && a <= 12;
    mo = month_first ? a : b;
    d = month_first ? b : a;
  } else {
    return std::nullopt;
  }
  int h = num(3);
  const int mi = num(4);
  const int s = p.numbers.size() == 6 ? num(5) : 0;
  if (p.meridiem != 0) {
    if (h < 1 || h > 12) return std::nullopt;
    // The remainder turns hour 12 into 0 before the afternoon's 12 is added: 12 AM gives 0, 12 PM
    // gives 12, 6 PM gives 18.
    h = h % 12 + (p.meridiem == 2 ? 12 : 0);
  }
  return from_local_fields(y, mo, d, h, mi, s);
}

}  // namespace

TimePoint now() { return eng::platform::now(); }

void shift(long long seconds) {
  eng::platform::set_clock_offset(eng::platform::clock_offset() + std::chrono::seconds(seconds));
}

std::string to_iso_utc(TimePoint t) {
  using namespace std::chrono;
  // Rounding down, not toward zero, keeps the time of day from going negative for moments before
  // 1970.
  const sys_days date = floor<days>(t);
  const year_month_day ymd{date};
  const hh_mm_ss hms{floor<seconds>(t - date)};
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d-%02u-%02uT%02lld:%02lld:%02lldZ",
                static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                static_cast<unsigned>(ymd.day()), static_cast<long long>(hms.hours().count()),
                static_cast<long long>(hms.minutes().count()),
                static_cast<long long>(hms.seconds().count()));
  return buf;
}

std::optional<TimePoint> parse(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
    text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
    text.remove_suffix(1);
  // ISO goes first because it is the form to_iso_utc writes.
  if (auto t = parse_iso(text)) return t;
  // The device's own culture first (its order settles a date like 03/04/2026), then the
  // common others.
  if (auto t = eng::platform::parse_date_time(text)) return *t;
  return parse_culture(text);
}

}  // namespace reward_clock

void DateTimeExtension_New::SaveDate_New(reward_clock::TimePoint date, std::string_view key) {
  eng::prefs().set_string(key, reward_clock::to_iso_utc(date));
}

reward_clock::TimePoint DateTimeExtension_New::GetSavedDate_New() {
  if (!pref_keys::SavedDate.present()) return reward_clock::now();
  const std::string text = pref_keys::SavedDate.get();
  if (auto t = reward_clock::parse(text)) return *t;
  // The countdown asks every second: say it once per bad text.
  static std::string reported;
  if (reported == text) return reward_clock::now();
  reported = text;
  eng::debug_log("daily reward: stored date \"" + text + "\" is not a date; claimable now");
  return reward_clock::now();
}
