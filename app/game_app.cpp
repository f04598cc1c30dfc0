#include "app/game_app.h"

#include <engine/automation.h>
#include <engine/engine.h>
#include <engine/log.h>
#include <engine/platform.h>
#include <engine/prefs.h>
#include <engine/render.h>
#include <engine/scene.h>
#include <engine/world.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "app/desktop_shell.h"
#include "race/race_recorder.h"
#include "scenes/scene_registry.h"
#include "services/ads_manager.h"
#include "state/content_loader.h"
#include "state/desktop_keys.h"
#include "state/launch_options.h"
#include "state/pref_keys.h"

namespace {

// --seconds: a number of game seconds, 0 or more. Negative, NaN and infinite values are not a
// limit; leaving the option out is how a run says "no limit".
const CLI::Validator kGameSeconds(
    [](std::string& text) -> std::string {
      double v = 0;
      const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
      if (ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(v) || v < 0)
        return "must be a number of game seconds, 0 or more (\"" + text +
               "\" is not; leave --seconds out to run without a limit)";
      return "";
    },
    "SECONDS");

// --seed: a whole number that fits 64 bits; anything else is refused, not wrapped or clamped.
const CLI::Validator kSeed(
    [](std::string& text) -> std::string {
      uint64_t v = 0;
      const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
      if (text.empty() || ec != std::errc{} || end != text.data() + text.size())
        return "must be a whole number from 0 to 18446744073709551615 (\"" + text + "\" is not)";
      return "";
    },
    "UINT");

}  // namespace

int run_dirtline(int argc, char** argv) {
  CLI::App app{"Dirtline: side-view motorbike racing and stunts"};
  app.get_formatter()->column_width(44);  // every option and its values fit the first column
  app.set_version_flag("--version", std::string("dirtline ") + DIRTLINE_VERSION,
                       "Print the version and exit");
  eng::EngineOptions eo;
  LaunchOptions& lo = LaunchOptions::get();
  uint64_t seed = 0;
  app.add_flag("--headless", eo.headless,
               "No window and no audio device; fixed frame time, as fast as the CPU allows");
  app.add_option("--prefs", eo.prefs_path, "The preference store file (default: data folder)");
  app.add_option("--seconds", eo.seconds,
                 "Stop after this many seconds of game time (left out: no limit)")
      ->check(kGameSeconds);
  auto* seed_opt =
      app.add_option("--seed", seed, "Seed every random draw (repeatable runs)")->check(kSeed);
  app.add_option("--fps", eo.fps, "Headless frame rate")->check(CLI::Range(1, 1000));
  app.add_option("--scene", lo.scene, "Open this scene first (e.g. InGame)");
  app.add_option("--racers", lo.racers, "Race size when the race scene opens on its own")
      ->check(CLI::IsMember({2, 4, 6}));
  app.add_option("--level", lo.level, "Level when the race scene opens on its own")
      ->check(CLI::Range(1, 15));
  app.add_option("--bike", lo.bike, "Bike (1..10) when the race scene opens on its own")
      ->check(CLI::Range(1, 10));
  app.add_flag("--autopilot", lo.autopilot, "Ride the player's bike by the autopilot");
  app.add_option("--device-memory", lo.device_memory_mb,
                 "Pretend the device has this much memory (MB)");
  app.add_flag("--show-fps", lo.show_fps, "Show the frame-rate counter");
  bool ads = true;
  app.add_flag("--ads,!--no-ads", ads, "Show the house ads (default) or run without any ad");
  app.add_option("--ad-ids", AdsIDS::fileOverride,
                 "Read the ad settings from this file instead of content/ad_ids.json")
      ->check(CLI::ExistingFile);
  auto* vsync_opt = app.add_flag("!--no-vsync", eo.vsync, "Do not wait for the display's refresh");
  std::string window;
  app.add_option("--window", window,
                 "Window size WxH in pixels, also the headless screenshot size (default 1280x720)")
      ->check([](const std::string& v) -> std::string {
        int w = 0, h = 0;
        char x = 0, extra = 0;
        if (std::sscanf(v.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X'))
          return "expected WxH, e.g. 1280x720";
        if (w < 320 || h < 200 || w > 7680 || h > 4320)
          return v + " is outside 320x200 .. 7680x4320";
        return "";
      });
  double clock_offset = 0;
  app.add_option("--clock-offset", clock_offset,
                 "Run with the device clock moved by this many seconds (may be negative)")
      ->check(CLI::Range(-1.0e9, 1.0e9));
  bool fullscreen = false;
  auto* fullscreen_opt = app.add_flag("--fullscreen,!--windowed", fullscreen,
                                      "Open full screen (or in a window); kept for the next run");
  std::string content;
  app.add_option("--content", content, "Read the levels, bikes and other data from this folder")
      ->check(CLI::ExistingDirectory);
  auto* cap_opt =
      app.add_option("--frame-cap", eo.frame_cap,
                     "At most N frames a second in the window (0: none, every frame drawn; "
                     "default: the display's refresh rate, or the stored FrameCap)")
          ->check(CLI::Range(0, 1000));
  std::string renderer;
  app.add_option("--renderer", renderer,
                 "How the window draws: auto (the GPU where there is one, else the CPU into "
                 "the window's own framebuffer), gpu or software (default: the stored Renderer, "
                 "or auto)")
      ->check(CLI::IsMember({"auto", "gpu", "software"}));
  bool frame_stats = false;
  app.add_flag("--frame-stats", frame_stats,
               "At exit, print the frame rate, frame times and time to the first frame to "
               "stderr");
  std::string replay;
  app.add_option("--replay", replay,
                 "Ride a recorded race again from its replay file (headless: as fast as the CPU "
                 "allows, then say whether it matched)");
  std::string script, report;
  app.add_option("--script", script, "Play the game from a script file (see README)")
      ->check(CLI::ExistingFile);
  app.add_option("--report", report, "Print what happened at exit (json)")
      ->check(CLI::IsMember({"json"}));

  // Everything after "prefs" is its own words, so a value may start with '-' ("prefs set
  // KEY string -x"); a "--" before a value is accepted and dropped.
  CLI::App* prefs_cmd = app.add_subcommand(
      "prefs",
      "Read or change the saved progress: dump | get KEY | set KEY int|float|string VALUE | "
      "delete KEY | reset");
  prefs_cmd->prefix_command();
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e);
  }
  if (!replay.empty()) {
    // The race as it was recorded: its setup, seed, frame rate and screen.
    std::string problem;
    if (!RaceRecorder::choose_replay(replay, problem)) {
      std::cerr << "dirtline: " << problem << std::endl;
      return 2;
    }
    const ReplayFile& f = *RaceRecorder::chosen_replay();
    lo.scene = "InGame";
    lo.level = std::clamp(f.level, 1, 15);
    lo.racers = f.racers >= 6 ? 6 : (f.racers >= 4 ? 4 : 2);
    lo.bike = std::clamp(f.bike, 1, 10);
    lo.autopilot = false;
    seed = f.seed;
    eo.seed = f.seed;
    eo.seeded = true;
    eo.fps = std::clamp(f.fps, 1, 1000);
    if (window.empty()) {
      eo.width = std::clamp(f.width, 320, 7680);
      eo.height = std::clamp(f.height, 200, 4320);
    }
  }
  if (*seed_opt && replay.empty()) {
    eo.seed = seed;
    eo.seeded = true;
  }
  eo.show_fps = lo.show_fps;
  AdsManager::adsOffForRun = !ads;
  if (!content.empty()) ContentLoader::set_content_dir(content);
  eng::platform::set_clock_offset(std::chrono::seconds(std::llround(clock_offset)));
  eo.frame_stats = frame_stats;

  eng::log_open();
  eng::PrefStore& store = eng::prefs();
  store.open(eo.prefs_path.empty() ? eng::default_prefs_path() : eo.prefs_path);
  if (*prefs_cmd) {
    std::vector<std::string> prefs_args = prefs_cmd->remaining();
    if (auto dash = std::find(prefs_args.begin(), prefs_args.end(), "--"); dash != prefs_args.end())
      prefs_args.erase(dash);
    return eng::prefs_command(store, prefs_args, std::cout, std::cerr);
  }
  if (!*vsync_opt) eo.vsync = desktop_keys::VSync.get() != 0;  // the Settings screen's choice
  if (!*cap_opt) eo.frame_cap = std::min(pref_keys::FrameCap.get(), 1000);
  // The option was checked by the parser; only a stored value can be something else.
  if (renderer.empty() && !eo.headless) renderer = desktop_keys::Renderer.get();
  if (!renderer.empty() && !eng::parse_window_renderer(renderer, eo.renderer))
    eng::warning_log("the stored Renderer \"" + renderer +
                     "\" is none of auto, gpu, software; choosing by the machine");

  // The window opens where and as the last run left it, unless the command line says.
  // (Headless runs keep their fixed frame size, so their screenshots repeat.)
  if (!eo.headless) DesktopShell::apply_saved_window(eo);
  if (!window.empty()) {
    char x = 0;
    std::sscanf(window.c_str(), "%d%c%d", &eo.width, &x, &eo.height);
    eo.fullscreen = false;
  }
  if (*fullscreen_opt) eo.fullscreen = fullscreen;

  // A window needs a display; without one (and without --headless) the game says so and
  // stops rather than running on unseen. A video driver asked for by name is the player's
  // choice and is left to SDL.
  if (!eo.headless && !std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY") &&
      !std::getenv("WAYLAND_DISPLAY")) {
    std::cerr << "dirtline: no display to open the game's window on (DISPLAY is not set); "
                 "run it with --headless to play without one\n";
    store.close();
    return 1;
  }
  eng::Engine::stop_on_signals();
  eng::Engine& engine = eng::Engine::get();
  engine.init(eo);
  if (!eo.headless && (!eng::Renderer::get() || !eng::Renderer::get()->window())) {
    std::cerr << "dirtline: the game's window could not be opened (see the line above); "
                 "run it with --headless to play without one\n";
    engine.shutdown();
    store.close();
    return 1;
  }
  DesktopShell* shell = DesktopShell::create();
  // The scenes first: they bring the game's script fields the script's lines may name.
  std::string first = register_game_scenes();
  if (!script.empty()) {
    eng::Automation* automation = eng::Automation::get();
    if (!automation || !automation->load_script(script)) return 1;
  }
  if (!lo.scene.empty()) {
    if (!eng::SceneManager::has_scene(lo.scene)) {
      eng::error_log("there is no scene named \"" + lo.scene + "\"");
      return 2;
    }
    first = lo.scene;
  }
  // Which program ran on which content, for reports from installed copies.
  eng::Automation::add_report_section("program", [] {
    return nlohmann::json{{"version", DIRTLINE_VERSION}, {"content", ContentLoader::content_dir()}};
  });
  eng::SceneManager::load(first);
  eng::SceneManager::process_pending();
  std::string reason = engine.run();
  shell->save_window_state();
  // Stored strings and names may hold bytes that are not UTF-8 (a damaged store, a content
  // file): they are written replaced, never left to abort the report.
  if (!report.empty())
    std::cout << eng::Automation::report().dump(2, ' ', false,
                                                nlohmann::json::error_handler_t::replace)
              << std::endl;
  if (frame_stats) std::cerr << "frame stats: " << engine.frame_stats().line() << std::endl;
  engine.shutdown();
  store.close();
  return reason == "script_failed" ? 1 : 0;
}
