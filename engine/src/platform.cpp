// Device services on Linux: xdg-open for links, /proc for memory and routes, the C++
// locale for date-and-time text, SDL's clipboard for sharing.
#include "engine/platform.h"

#include <SDL.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iomanip>
#include <locale>
#include <sstream>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"

namespace eng::platform {

namespace {

// Settings and overrides for the whole process. An empty override means that the real system is
// asked, and an empty url_launcher means that the built-in way is used.
struct State {
  std::function<bool(const std::string&)> url_launcher;
  std::optional<int> memory_override;
  std::optional<bool> internet_override;
  std::chrono::seconds clock_offset{0};
  std::string shared;
  int target_fps = -1;
};

// Created on first use, so it is ready even for calls made during static initialisation. The
// fields have no lock of their own.
State& state() {
  static State s;
  return s;
}

// Returns nullopt only if the file cannot be opened; an empty file gives an empty string. It reads
// to the end without asking for the size, which /proc files report as 0.
std::optional<std::string> read_file(const char* path) {
  std::ifstream in(path);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The views point into text, which must outlive them. Empty lines in the middle are kept, but a
// final newline adds none: "a\n\nb\n" gives "a", "" and "b".
std::vector<std::string_view> split_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// Runs of blanks count as one separator, so aligned columns give no empty fields.
std::vector<std::string> fields_of(std::string_view line) {
  std::vector<std::string> out;
  std::istringstream in{std::string(line)};
  for (std::string f; in >> f;) out.push_back(f);
  return out;
}

// The first executable `name` on PATH, or "".
std::string find_on_path(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
  size_t start = 0;
  // The last entry has no colon after it: end becomes dirs.size() and start moves one past it,
  // which ends the loop.
  while (start <= dirs.size()) {
    size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    std::string dir = dirs.substr(start, end - start);
    // Shells read an empty PATH entry as the current directory; here it is skipped.
    if (!dir.empty()) {
      std::string candidate = dir + "/" + name;
      if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    start = end + 1;
  }
  return "";
}

// In /proc/net/ipv6_route field 0 is the destination, 1 the prefix length, 8 the flags in hex and
// 9 the interface. A default route has an all-zero destination with prefix length 00.
bool has_default_route_v6(std::string_view table) {
  constexpr unsigned long kUp = 0x0001, kReject = 0x0200;
  for (std::string_view line : split_lines(table)) {
    auto f = fields_of(line);
    if (f.size() < 10) continue;
    if (f[0] != std::string(32, '0') || f[1] != "00" || f[9] == "lo") continue;
    unsigned long flags = std::strtoul(f[8].c_str(), nullptr, 16);
    // Flags 00000003 pass, while 00000201 fail because the reject bit marks a route that refuses
    // traffic.
    if ((flags & kUp) && !(flags & kReject)) return true;
  }
  return false;
}

bool any_interface_up() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool found = false;
  for (ifaddrs* a = list; a && !found; a = a->ifa_next) {
    // getifaddrs can list an interface without an address, and reading its family would then
    // crash.
    if (!a->ifa_addr) continue;
    const int family = a->ifa_addr->sa_family;
    const unsigned flags = a->ifa_flags;
    found = (family == AF_INET || family == AF_INET6) && (flags & IFF_UP) &&
            (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
  }
  freeifaddrs(list);
  return found;
}

// --- date-and-time text --------------------------------------------------------------------

enum class DateOrder { mdy, dmy, ymd };

struct DateForm {
  DateOrder order = DateOrder::mdy;
  char separator = '/';
};

// Learns the culture's date order and separator by writing a probe date (22 November 2033,
// all fields different) with the locale's date format.
DateForm culture_date_form() {
  std::tm probe{};
  probe.tm_year = 2033 - 1900;
  probe.tm_mon = 10;
  probe.tm_mday = 22;
  std::ostringstream out;
  // std::locale() is the program's current global locale, so the answer follows whatever was last
  // set there.
  out.imbue(std::locale());
  out << std::put_time(&probe, "%x");
  const std::string text = out.str();
  std::vector<int> numbers;
  std::vector<char> seps;
  // Splits the text into numbers and single separator characters. "11/22/33" gives 11, 22, 33 and
  // two slashes; "22.11.2033" gives 22, 11, 2033 and two dots.
  for (size_t i = 0; i < text.size();) {
    if (std::isdigit(static_cast<unsigned char>(text[i]))) {
      int v = 0;
      while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
        v = v * 10 + (text[i++] - '0');
      numbers.push_back(v);
    } else {
      seps.push_back(text[i++]);
    }
  }
  DateForm form;
  // Exactly three numbers with the same punctuation mark between them. Formats with month names,
  // trailing text or multi-byte characters do not fit.
  const bool plain = numbers.size() == 3 && seps.size() == 2 && seps[0] == seps[1] &&
                     std::ispunct(static_cast<unsigned char>(seps[0]));
  if (!plain) return form;  // an unusual date format: month/day/year with '/'
  form.separator = seps[0];
  auto is_year = [](int v) { return v == 33 || v == 2033; };
  // The probe's values tell the fields apart: 33 or 2033 can only be the year and 22 only the day.
  // If neither comes first, month/day/year stays.
  if (is_year(numbers[0]))
    form.order = DateOrder::ymd;
  else if (numbers[0] == 22)
    form.order = DateOrder::dmy;
  return form;
}

// Reads a run of 1..max_digits digits.
std::optional<int> read_number(std::string_view s, size_t& i, size_t max_digits) {
  // Moves i past the digits it took. With max_digits 2, "123" gives 12 and leaves i at the 3, so
  // the caller's next check fails. The limit also keeps v far from overflowing for the 2 and 4
  // digits used here.
  size_t start = i;
  int v = 0;
  while (i < s.size() && i - start < max_digits && std::isdigit(static_cast<unsigned char>(s[i])))
    v = v * 10 + (s[i++] - '0');
  if (i == start) return std::nullopt;
  return v;
}

// i moves only on a match, so a failed call leaves the position as it was.
bool expect_char(std::string_view s, size_t& i, char c) {
  if (i >= s.size() || s[i] != c) return false;
  ++i;
  return true;
}

}  // namespace

// --- system browser -------------------------------------------------------------------------

bool is_web_url(std::string_view url) {
  if (url.size() > 8192) return false;
  // Refuses control characters, spaces and DEL. Bytes from 0x80 up pass, so UTF-8 text in an
  // address is accepted.
  for (char c : url)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
  auto starts_with_any_case = [&](std::string_view prefix) {
    if (url.size() < prefix.size()) return false;
    // Only url is lowered, so prefix must be given in lower case.
    for (size_t i = 0; i < prefix.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
    return true;
  };
  size_t rest;
  if (starts_with_any_case("https://"))
    rest = 8;
  else if (starts_with_any_case("http://"))
    rest = 7;
  else
    return false;
  // The host ends at the first slash, question mark or hash, or at the end of the address.
  const size_t host_end = url.find_first_of("/?#", rest);
  std::string_view host =
      url.substr(rest, host_end == std::string_view::npos ? url.npos : host_end - rest);
  if (const size_t at = host.rfind('@'); at != std::string_view::npos) host.remove_prefix(at + 1);
  return !host.empty() && host[0] != ':';
}

bool launch_xdg_open(const std::string& url) {
  const std::string program = find_on_path("xdg-open");
  if (program.empty()) {
    debug_log("open_url: xdg-open was not found; cannot open " + url);
    return false;
  }
  // Everything the children need is made here: after fork they only call
  // async-signal-safe functions.
  std::vector<char> prog(program.begin(), program.end()), arg(url.begin(), url.end());
  prog.push_back('\0');
  arg.push_back('\0');
  char* argv[] = {prog.data(), arg.data(), nullptr};
  // Close-on-exec applies to this descriptor but not to the copies dup2 makes, so the browser gets
  // only the three standard streams.
  const int devnull = open("/dev/null", O_RDWR | O_CLOEXEC);
  int report[2];  // the grandchild writes errno here when exec fails; exec closes it
  // Both ends close on exec, so a successful exec closes the grandchild's write end and the parent
  // reads end of file. After a failed exec the errno arrives instead.
  if (pipe2(report, O_CLOEXEC) != 0) {
    if (devnull >= 0) close(devnull);
    return false;
  }
  const pid_t child = fork();
  if (child == 0) {
    // A middle process that exits at once, so the browser is nobody's child to reap.
    setsid();
    if (fork() == 0) {
      if (devnull >= 0) {
        dup2(devnull, 0);
        dup2(devnull, 1);
        dup2(devnull, 2);
      }
      execv(argv[0], argv);
      int err = errno;
      ssize_t ignored = write(report[1], &err, sizeof err);
      (void)ignored;
      // _exit skips the exit handlers and stream buffers copied from the parent, which exit would
      // run or flush a second time.
      _exit(127);
    }
    _exit(0);
  }
  // The parent must give up its own write end, or the read below would wait forever for end of
  // file.
  close(report[1]);
  if (devnull >= 0) close(devnull);
  bool ok = child > 0;
  if (ok) {
    int status = 0;
    // Collects the middle process, which ends at once, so it does not stay as a zombie. A signal
    // can interrupt the wait, hence the retry.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int err = 0;
    ssize_t n;
    while ((n = read(report[0], &err, sizeof err)) < 0 && errno == EINTR) {
    }
    // n is 0 when the pipe closed without an error being written, and sizeof err when exec failed.
    ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && n == 0;
  }
  close(report[0]);
  if (!ok) debug_log("open_url: could not start xdg-open for " + url);
  return ok;
}

bool open_url(const std::string& url) {
  if (!is_web_url(url)) {
    debug_log("open_url: refused \"" + url + "\" (only http and https addresses are opened)");
    return false;
  }
  // The address check comes first, so a custom launcher receives only addresses that passed it.
  if (state().url_launcher) return state().url_launcher(url);
  if (Engine::get().headless()) {
    debug_log("open_url (headless, not opened): " + url);
    return true;
  }
  return launch_xdg_open(url);
}

// An empty function brings back the built-in behaviour.
void set_url_launcher(std::function<bool(const std::string&)> launcher) {
  state().url_launcher = std::move(launcher);
}

// --- application ----------------------------------------------------------------------------

void quit_application() { Engine::get().quit("quit"); }

// --- device facts ---------------------------------------------------------------------------

std::optional<int> parse_meminfo_mb(std::string_view meminfo) {
  // "MemTotal: 16384000 kB" gives 16384000 / 1024 = 16000.
  for (std::string_view line : split_lines(meminfo)) {
    auto f = fields_of(line);
    if (f.size() < 2 || f[0] != "MemTotal:") continue;
    char* end = nullptr;
    const long long value = std::strtoll(f[1].c_str(), &end, 10);
    // A damaged MemTotal line ends the search with nullopt, and system_memory_mb then asks SDL.
    if (end == f[1].c_str() || *end != '\0' || value < 0) return std::nullopt;
    // A missing unit counts as kB, and so does one that is not recognised below.
    const std::string unit = f.size() > 2 ? f[2] : "kB";
    long long kb = value;
    if (unit == "MB")
      kb = value * 1024;
    else if (unit == "B")
      kb = value / 1024;
    return static_cast<int>(kb / 1024);
  }
  return std::nullopt;
}

// The override wins, then /proc/meminfo, then SDL, which also answers in megabytes.
int system_memory_mb() {
  if (state().memory_override) return *state().memory_override;
  if (auto text = read_file("/proc/meminfo"))
    if (auto mb = parse_meminfo_mb(*text)) return *mb;
  return SDL_GetSystemRAM();
}

void set_system_memory_override(std::optional<int> mb) { state().memory_override = mb; }

bool route_table_has_default(std::string_view route_table) {
  constexpr unsigned long kUp = 0x0001;
  for (std::string_view line : split_lines(route_table)) {
    auto f = fields_of(line);
    if (f.size() < 8 || f[0] == "Iface" || f[0] == "lo") continue;
    if (f[1] != "00000000" || f[7] != "00000000") continue;
    if (std::strtoul(f[3].c_str(), nullptr, 16) & kUp) return true;
  }
  return false;
}

bool internet_reachable() {
  if (state().internet_override) return *state().internet_override;
  auto v4 = read_file("/proc/net/route");
  auto v6 = read_file("/proc/net/ipv6_route");
  // One readable table is enough to decide, and the interfaces are looked at only if neither
  // opens. No packet is sent: true means that a default route exists, not that a server answered.
  if (v4 || v6) return (v4 && route_table_has_default(*v4)) || (v6 && has_default_route_v6(*v6));
  return any_interface_up();
}

void set_internet_override(std::optional<bool> on) { state().internet_override = on; }

// --- clock and date-and-time text ---------------------------------------------------------

Clock::time_point now() { return Clock::now() + state().clock_offset; }

// Shifts only what now() returns; the system clock is untouched.
void set_clock_offset(std::chrono::seconds offset) { state().clock_offset = offset; }

std::chrono::seconds clock_offset() { return state().clock_offset; }

std::string format_date_time(Clock::time_point when) {
  const std::time_t t = Clock::to_time_t(when);
  std::tm local{};
  localtime_r(&t, &local);
  const DateForm form = culture_date_form();
  const std::string sep(1, form.separator);
  // The hash marks stand for the separator and are replaced below. With day first and a dot the
  // format becomes "%d.%m.%Y %H:%M:%S". parse_date_time reads this same layout; fractions of a
  // second are lost.
  const char* pattern = form.order == DateOrder::ymd   ? "%Y#%m#%d %H:%M:%S"
                        : form.order == DateOrder::dmy ? "%d#%m#%Y %H:%M:%S"
                                                       : "%m#%d#%Y %H:%M:%S";
  std::string fmt = pattern;
  for (char& c : fmt)
    if (c == '#') c = form.separator;
  char buf[64];
  const size_t n = std::strftime(buf, sizeof buf, fmt.c_str(), &local);
  return std::string(buf, n);
}

std::optional<Clock::time_point> parse_date_time(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
    text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
    text.remove_suffix(1);
  // The form comes from the current locale, so text written under another date order or separator
  // may be refused or read differently.
  const DateForm form = culture_date_form();
  size_t i = 0;
  int fields[3];
  for (int k = 0; k < 3; ++k) {
    if (k > 0 && !expect_char(text, i, form.separator)) return std::nullopt;
    // The year is the first field in year-first order and otherwise the last; it may have 4
    // digits, the others 2.
    const bool year_field = (form.order == DateOrder::ymd) ? k == 0 : k == 2;
    auto v = read_number(text, i, year_field ? 4 : 2);
    if (!v) return std::nullopt;
    fields[k] = *v;
  }
  int year, month, day;
  switch (form.order) {
    case DateOrder::ymd:
      year = fields[0], month = fields[1], day = fields[2];
      break;
    case DateOrder::dmy:
      day = fields[0], month = fields[1], year = fields[2];
      break;
    default:
      month = fields[0], day = fields[1], year = fields[2];
      break;
  }
  // Two-digit years belong to this century: 33 becomes 2033.
  if (year < 100) year += 2000;
  if (i >= text.size() || text[i] != ' ') return std::nullopt;
  while (i < text.size() && text[i] == ' ') ++i;
  auto hour = read_number(text, i, 2);
  if (!hour || !expect_char(text, i, ':')) return std::nullopt;
  auto minute = read_number(text, i, 2);
  if (!minute || !expect_char(text, i, ':')) return std::nullopt;
  auto second = read_number(text, i, 2);
  // Nothing may follow the seconds; trailing blanks were already cut off above.
  if (!second || i != text.size()) return std::nullopt;
  if (month < 1 || month > 12 || day < 1 || day > 31 || *hour > 23 || *minute > 59 || *second > 59)
    return std::nullopt;
  std::tm local{};
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = *hour;
  local.tm_min = *minute;
  local.tm_sec = *second;
  // -1 lets mktime find out whether daylight saving time applies on that date; 0 would shift
  // summer times by an hour in many zones.
  local.tm_isdst = -1;
  const std::time_t t = std::mktime(&local);
  // mktime rolls "30 February" over into March; such a date was never written by us.
  if (t == static_cast<std::time_t>(-1) || local.tm_mday != day || local.tm_mon != month - 1)
    return std::nullopt;
  return Clock::from_time_t(t);
}

// --- sharing --------------------------------------------------------------------------------

std::string share_text(const std::string& subject, const std::string& body) {
  std::string text = subject;
  // The newline is only a separator, so a lone subject or body is shared without a blank line.
  if (!subject.empty() && !body.empty()) text += "\n";
  text += body;
  // Kept before the clipboard is tried, so shared_text returns the text whatever the outcome.
  state().shared = text;
  // SDL's clipboard needs the video subsystem; without it the text is only kept.
  if (Engine::get().headless() || SDL_WasInit(SDL_INIT_VIDEO) == 0) return kShareKeptMessage;
  if (SDL_SetClipboardText(text.c_str()) != 0) {
    debug_log(std::string("share: the clipboard refused the text: ") + SDL_GetError());
    return kShareFailedMessage;
  }
  return kShareCopiedMessage;
}

// The reference is to the stored string, so the next share_text changes what it shows.
const std::string& shared_text() { return state().shared; }

// --- frame rate -----------------------------------------------------------------------------

int target_frame_rate() { return state().target_fps; }

// Values below 1 are all stored as -1, the same as the initial state, so 0 and -5 both clear the
// target.
void set_target_frame_rate(int fps) { state().target_fps = fps >= 1 ? fps : -1; }

}  // namespace eng::platform
