#pragma once
// The device around the game: the system browser, quitting, memory size, network
// reachability, the clock and its date-and-time text, sharing, and the frame-rate target.
// Everything here runs on the main thread and returns at once; nothing touches the network.
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace eng::platform {

using Clock = std::chrono::system_clock;

// --- system browser -----------------------------------------------------------------------

/// True for an http or https address with a host and no spaces or control characters.
bool is_web_url(std::string_view url);
/// Opens `url` in the system browser. Anything but an http/https address is refused with a
/// debug line (false). Headless runs only log the address. The browser is started as
/// `xdg-open URL` (the address is one argument, no shell) in a detached process.
bool open_url(const std::string& url);
/// Starts `xdg-open url` in a detached process without any check; false when it could not be
/// started. open_url() calls this (through the launcher below).
bool launch_xdg_open(const std::string& url);
/// Replaces the launcher open_url() hands a checked address to, also in headless runs
/// (tests record it); an empty function restores the default.
void set_url_launcher(std::function<bool(const std::string&)> launcher);

// --- application ----------------------------------------------------------------------------

/// Ends the game after this frame (Engine::quit).
void quit_application();

// --- device facts ---------------------------------------------------------------------------

/// Total system memory in megabytes (MemTotal of /proc/meminfo, else SDL's figure).
int system_memory_mb();
/// MemTotal in megabytes from text in the /proc/meminfo format; nullopt when it is missing.
std::optional<int> parse_meminfo_mb(std::string_view meminfo);
/// Makes system_memory_mb() report `mb` (tests of device classes); nullopt: the real size.
void set_system_memory_override(std::optional<int> mb);

/// Whether the device has a way to the internet: a default route through a network
/// interface that is up (from the routing tables, else any non-loopback interface up with an
/// address). A local check only; no traffic is sent.
bool internet_reachable();
/// True when text in the /proc/net/route format has an up default route.
bool route_table_has_default(std::string_view route_table);
/// Makes internet_reachable() report `on`; nullopt: the real check.
void set_internet_override(std::optional<bool> on);

// --- clock and date-and-time text ---------------------------------------------------------

/// The device clock (wall time), plus any offset set below.
Clock::time_point now();
/// Moves now() by `offset` (a clock set forward or back: `--clock-offset`, the script command
/// `clock +S`, tests).
void set_clock_offset(std::chrono::seconds offset);
/// The offset now() adds to the device clock (0 unless set).
std::chrono::seconds clock_offset();

/// `when` as the current culture's general date-and-time text, local time, to the second:
/// the date in the culture's order and separator (the global C++ locale's date format) with
/// a four-digit year, then the 24-hour time, e.g. "12/23/2026 14:05:09" (month/day/year
/// cultures) or "23.12.2026 14:05:09".
std::string format_date_time(Clock::time_point when);
/// Reads text written by format_date_time() under the same culture back (one- or two-digit
/// fields are accepted); nullopt for anything else.
std::optional<Clock::time_point> parse_date_time(std::string_view text);

// --- sharing --------------------------------------------------------------------------------

/// What share_text() tells the player.
inline constexpr const char* kShareCopiedMessage = "Copied to the clipboard";
inline constexpr const char* kShareKeptMessage = "Share text ready";
inline constexpr const char* kShareFailedMessage = "Could not copy to the clipboard";
/// The share request of a desktop: puts `subject` and `body` (one line each; an empty one is
/// left out) on the system clipboard when a video subsystem is up, else keeps it in memory
/// (shared_text()). Returns the message to show the player.
std::string share_text(const std::string& subject, const std::string& body);
/// The text of the last share request ("" before any).
const std::string& shared_text();

// --- frame rate -----------------------------------------------------------------------------

/// The frame-rate target in frames per second (-1: the platform's default, vsync).
int target_frame_rate();
/// Stores the frame-rate target the renderer paces to; values below 1 mean the default.
void set_target_frame_rate(int fps);

}  // namespace eng::platform
