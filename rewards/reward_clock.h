#pragma once
// The rewards' clock and the stored claim moment. Every reward screen reads "now" through
// reward_clock::now(): the game's clock (eng::platform::now(), the device clock plus the
// offset of `--clock-offset` or the script command `clock +S`), so any day can be tried.
//
// A stored moment is written as UTC in ISO 8601 ("2026-12-25T18:16:50Z"), which reads the
// same on every device and in every time zone, and is untouched by daylight-saving changes.
// Older stores hold the moment as the device's culture date-and-time text in local time
// ("12/25/2026 6:16:50 PM", "25.12.2026 18:16:50", "2026/12/25 18:16:50"); those still read.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace reward_clock {

using Clock = std::chrono::system_clock;
using TimePoint = Clock::time_point;

/// The game's "now".
TimePoint now();
/// Moves the game's clock by `seconds` (adds to the offset already set).
void shift(long long seconds);

/// `t` as UTC ISO 8601 text, to the whole second below it ("2026-12-25T18:16:50Z").
std::string to_iso_utc(TimePoint t);
/// Reads ISO 8601 (with "Z" or a "+hh:mm" offset; without either it is taken as UTC) or one of
/// the culture date-and-time texts (taken as local time); nullopt when nothing fits.
std::optional<TimePoint> parse(std::string_view text);

}  // namespace reward_clock

/// The stored-date operations of the daily reward.
class DateTimeExtension_New {
 public:
  /// Stores `date` under `key` as UTC ISO 8601.
  static void SaveDate_New(reward_clock::TimePoint date, std::string_view key);
  /// The moment stored under "SavedDate"; now when the key is missing, and now (with one
  /// debug line) when its text is not a date.
  static reward_clock::TimePoint GetSavedDate_New();
};
