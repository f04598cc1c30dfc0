// Device services: link checks and the real xdg-open launch (with a stand-in xdg-open on
// PATH), quitting, memory and route parsing, date-and-time text, sharing, frame rate.
#include <engine/engine.h>
#include <engine/platform.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <locale>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine_fixture.h"

namespace {

namespace platform = eng::platform;
using namespace std::chrono_literals;

// The overrides set by these tests belong to the platform namespace and not to the fixture object,
// so a value left behind would reach the next test in the same process. TearDown runs even when a
// test fails, which is why the resets are here and not at the end of each body.
class PlatformTest : public EngineTest {
 protected:
  void TearDown() override {
    platform::set_url_launcher({});
    platform::set_system_memory_override(std::nullopt);
    platform::set_internet_override(std::nullopt);
    platform::set_clock_offset(0s);
    platform::set_target_frame_rate(-1);
    EngineTest::TearDown();
  }
};

TEST_F(PlatformTest, OnlyWebAddressesReachTheBrowser) {
  std::vector<std::string> opened;
  // The lambda refers to the local `opened`, so it may only be called while this body runs;
  // TearDown replaces it afterwards.
  platform::set_url_launcher([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  struct Row {
    const char* url;
    bool accepted;
  };
  // The scheme matches in either letter case, a host must follow it, and a space or newline
  // refuses the address. A leading dash matters because a program given the text as an argument
  // could take it for an option.
  const Row rows[] = {
      {"https://example.com/store?id=dirtline&ref=menu", true},
      {"HTTP://example.com", true},
      {"https://user@example.com:8080/x", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://example.com", false},
      {"https://", false},
      {"https:///path", false},
      {"https://example.com/a b", false},
      {"https://example.com/\n--new-window", false},
      {"-https://example.com", false},
      {"", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.url);
    // Starting each row empty lets the comparison below prove that a refused address never reached
    // the launcher, which the return value alone would not show.
    opened.clear();
    EXPECT_EQ(platform::open_url(row.url), row.accepted);
    EXPECT_EQ(opened,
              row.accepted ? std::vector<std::string>{row.url} : std::vector<std::string>{});
  }
}

TEST_F(PlatformTest, XdgOpenGetsTheAddressAsOneArgumentWithoutAShell) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("dirtline_xdg_" + std::to_string(getpid()));
  fs::create_directories(dir);
  const fs::path out = dir / "args.txt";
  const fs::path marker = dir / "pwned";
  {
    std::ofstream script(dir / "xdg-open");
    // printf repeats its format for each argument, giving the argument count on line one and the
    // first argument on line two. The text goes to a .tmp file that is then renamed, so args.txt
    // is complete from the moment it exists.
    script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << out.string() << ".tmp'\nmv '"
           << out.string() << ".tmp' '" << out.string() << "'\n";
  }
  fs::permissions(dir / "xdg-open", fs::perms::owner_all);
  const std::string old_path = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", (dir.string() + ":" + old_path).c_str(), 1);

  // A shell would split this at & and ; and run the touch command, which would create the marker.
  // The text also holds a space, which open_url refuses, so the launch function is called
  // directly.
  const std::string url = "https://example.com/?a=1&b=$(touch " + marker.string() + ");x=`id`";
  EXPECT_TRUE(platform::launch_xdg_open(url));
  // The script may still be running when the launch returns, so this polls for up to 200 x 10 ms =
  // 2 s.
  for (int i = 0; i < 200 && !fs::exists(out); ++i) std::this_thread::sleep_for(10ms);
  setenv("PATH", old_path.c_str(), 1);

  std::ifstream in(out);
  std::string count, arg;
  std::getline(in, count);
  std::getline(in, arg);
  EXPECT_EQ(count, "1");
  EXPECT_EQ(arg, url);
  EXPECT_FALSE(fs::exists(marker)) << "the address went through a shell";
  fs::remove_all(dir);
}

TEST_F(PlatformTest, QuitEndsTheLoop) {
  EXPECT_FALSE(eng::Engine::get().quitting());
  // Quitting only raises a flag with a reason; the process goes on, so the test can read both.
  platform::quit_application();
  EXPECT_TRUE(eng::Engine::get().quitting());
  EXPECT_EQ(eng::Engine::get().exit_reason(), "quit");
}

TEST_F(PlatformTest, MemorySizeInMegabytes) {
  // Kilobytes are divided by 1024 and rounded down: 16318412 / 1024 = 15935.9, which gives 15935.
  // The next row divides evenly, has its line second and lacks a final newline.
  EXPECT_EQ(platform::parse_meminfo_mb("MemTotal:       16318412 kB\nMemFree: 1 kB\n"), 15935);
  EXPECT_EQ(platform::parse_meminfo_mb("MemFree: 1 kB\nMemTotal: 3145728 kB"), 3072);
  EXPECT_FALSE(platform::parse_meminfo_mb("MemFree: 1 kB\n"));
  EXPECT_FALSE(platform::parse_meminfo_mb("MemTotal: lots kB\n"));
  EXPECT_GT(platform::system_memory_mb(), 0);
  platform::set_system_memory_override(3073);
  EXPECT_EQ(platform::system_memory_mb(), 3073);
}

TEST_F(PlatformTest, ReachabilityFromTheRouteTable) {
  const std::string header =
      "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";
  // A default route has destination and mask zero. Flags 0003 include the "up" bit 1, which the
  // 0002 row below lacks. The second line here is a plain local network and must not hide the
  // first.
  EXPECT_TRUE(platform::route_table_has_default(
      header +
      "eth0\t00000000\t0100A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n"
      "eth0\t0000A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n"));
  // Only a local network, a default route that is down, or one on loopback.
  EXPECT_FALSE(platform::route_table_has_default(
      header + "eth0\t0000A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n"));
  EXPECT_FALSE(platform::route_table_has_default(
      header + "eth0\t00000000\t0100A8C0\t0002\t0\t0\t100\t00000000\t0\t0\t0\n"));
  EXPECT_FALSE(platform::route_table_has_default(
      header + "lo\t00000000\t00000000\t0001\t0\t0\t0\t00000000\t0\t0\t0\n"));
  EXPECT_FALSE(platform::route_table_has_default(""));
  platform::set_internet_override(false);
  EXPECT_FALSE(platform::internet_reachable());
  platform::set_internet_override(true);
  EXPECT_TRUE(platform::internet_reachable());
  // Clearing the override brings back the real check, whose answer depends on the machine, so only
  // the call itself is exercised.
  platform::set_internet_override(std::nullopt);
  (void)platform::internet_reachable();  // the real check runs without network traffic
}

// Takes calendar numbers as people write them and reads them in the machine's time zone. tm counts
// years from 1900 and months from 0, so 2026 and 12 become 126 and 11.
std::chrono::system_clock::time_point local_time(int y, int mo, int d, int h, int mi, int s) {
  std::tm tm{};
  tm.tm_year = y - 1900;
  tm.tm_mon = mo - 1;
  tm.tm_mday = d;
  tm.tm_hour = h;
  tm.tm_min = mi;
  tm.tm_sec = s;
  // A negative value lets mktime work out daylight saving for that date; a fixed 0 could put
  // summer times an hour off.
  tm.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&tm));
}

TEST_F(PlatformTest, DateAndTimeTextRoundTrips) {
  // The default culture writes month/day/year.
  const auto moment = local_time(2026, 12, 23, 14, 5, 9);
  EXPECT_EQ(platform::format_date_time(moment), "12/23/2026 14:05:09");
  EXPECT_EQ(platform::parse_date_time("12/23/2026 14:05:09"), moment);
  EXPECT_EQ(platform::parse_date_time(" 1/2/2027 3:04:05 "), local_time(2027, 1, 2, 3, 4, 5));

  // The text holds whole seconds, so the fraction is cut off first or the parsed value could not
  // equal the original.
  const auto now = std::chrono::time_point_cast<std::chrono::seconds>(platform::now());
  const std::string text = platform::format_date_time(now);
  EXPECT_TRUE(std::regex_match(text, std::regex(R"(\d\d/\d\d/\d{4} \d\d:\d\d:\d\d)"))) << text;
  EXPECT_EQ(platform::parse_date_time(text), now);
  EXPECT_EQ(platform::parse_date_time(platform::format_date_time(now + 1440min)), now + 1440min);

  // Fields out of range must fail and not roll over: mktime alone would turn February 30, 2026
  // into March 2. Missing seconds, other separators and trailing text fail too.
  for (const char* bad : {"", "garbage", "12/23/2026", "12/23/2026 14:05", "13/01/2026 00:00:00",
                          "02/30/2026 10:00:00", "12/23/2026 24:00:00", "12-23-2026 14:05:09",
                          "12/23/2026 14:05:09 PM"}) {
    EXPECT_FALSE(platform::parse_date_time(bad)) << bad;
  }
}

// A culture whose short date is written by a pattern: "d.m.Y" or "Y-m-d" style.
class PatternDates : public std::time_put<char> {
 public:
  explicit PatternDates(std::string pattern) : pattern_(std::move(pattern)) {}

 protected:
  // Only the short date (format 'x') follows the pattern; other formats go to the standard facet.
  // strftime returns 0 when the result does not fit the buffer, and then nothing is written.
  iter_type do_put(iter_type out, std::ios_base& str, char fill, const std::tm* t, char format,
                   char modifier) const override {
    if (format != 'x') return std::time_put<char>::do_put(out, str, fill, t, format, modifier);
    char buf[32];
    const size_t n = std::strftime(buf, sizeof buf, pattern_.c_str(), t);
    return std::copy(buf, buf + n, out);
  }

 private:
  std::string pattern_;
};

TEST_F(PlatformTest, DateTextFollowsTheCulturesDateOrder) {
  struct Row {
    const char* culture_date;
    const char* written;
    const char* also_read;
  };
  // Order and separator come from the culture, but the year is written with four digits even where
  // the pattern has %y. Reading also takes a two-digit year (26 is 2026) and single-digit time
  // fields.
  const Row rows[] = {
      {"%d.%m.%Y", "23.12.2026 14:05:09", "23.12.26 14:05:09"},
      {"%Y-%m-%d", "2026-12-23 14:05:09", "2026-12-23 14:5:9"},
      {"%d/%m/%y", "23/12/2026 14:05:09", "23/12/2026 14:05:09"},
  };
  const auto moment = local_time(2026, 12, 23, 14, 5, 9);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.culture_date);
    // The locale takes ownership of the facet and deletes it with the last locale using it. The
    // global locale is shared by the whole process, so the classic one is put back after the loop.
    std::locale::global(std::locale(std::locale::classic(), new PatternDates(row.culture_date)));
    EXPECT_EQ(platform::format_date_time(moment), row.written);
    EXPECT_EQ(platform::parse_date_time(row.written), moment);
    EXPECT_EQ(platform::parse_date_time(row.also_read), moment);
    EXPECT_FALSE(platform::parse_date_time("12/23/2026 14:05:09"))
        << "text of another culture is not read";
  }
  std::locale::global(std::locale::classic());
}

TEST_F(PlatformTest, ClockOffsetMovesTheDeviceClock) {
  const auto before = platform::now();
  platform::set_clock_offset(std::chrono::hours(25));
  // Real time passes between the two readings, so the difference is 25 hours plus a little; five
  // seconds is the allowance.
  const auto ahead = platform::now() - before;
  EXPECT_GE(ahead, std::chrono::hours(25));
  EXPECT_LT(ahead, std::chrono::hours(25) + 5s);
}

TEST_F(PlatformTest, ShareWithoutADisplayKeepsTheText) {
  EXPECT_EQ(platform::share_text("Dirtline", "https://example.com/dirtline"),
            platform::kShareKeptMessage);
  EXPECT_EQ(platform::shared_text(), "Dirtline\nhttps://example.com/dirtline");
  // An empty title adds no leading newline, and a new share replaces the kept text.
  platform::share_text("", "just the link");
  EXPECT_EQ(platform::shared_text(), "just the link");
}

TEST_F(PlatformTest, TargetFrameRateIsStored) {
  EXPECT_EQ(platform::target_frame_rate(), -1);
  platform::set_target_frame_rate(300);
  EXPECT_EQ(platform::target_frame_rate(), 300);
  // Zero reads back as -1, the same value as when no rate has been set.
  platform::set_target_frame_rate(0);
  EXPECT_EQ(platform::target_frame_rate(), -1);
}

}  // namespace
