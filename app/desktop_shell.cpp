/*
 * Keeps window placement, screenshots and their toast in one persistent component, which g_shell
 * points to from create() until on_destroy(). Each on_update() notes the window first, then
 * handles F12, then hides an expired toast. The noted state reaches the desktop_keys store through
 * save_window_state(), which needs the renderer's window to be still there. apply_saved_window()
 * copies it back into the engine options, so it has to run before the engine starts with them.
 */
#include "app/desktop_shell.h"

#include <engine/input.h>
#include <engine/log.h>
#include <engine/object.h>
#include <engine/render.h>
#include <engine/time.h>
#include <engine/ui_builders.h>
#include <engine/world.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "state/desktop_keys.h"

namespace {

namespace fs = std::filesystem;

constexpr int kToastSortingOrder = 5000;  // above every page and ad

DesktopShell* g_shell = nullptr;

// An unset variable and an empty one both give "", so callers need a single emptiness test.
std::string env(const char* name) {
  const char* v = std::getenv(name);
  return v && *v ? v : "";
}

// XDG_PICTURES_DIR as user-dirs.dirs writes it: XDG_PICTURES_DIR="$HOME/Pictures".
std::string pictures_from_user_dirs() {
  std::string config = env("XDG_CONFIG_HOME");
  // With HOME=/home/u and no XDG_CONFIG_HOME this gives /home/u/.config; with neither set there is
  // no file to read.
  if (config.empty() && !env("HOME").empty()) config = env("HOME") + "/.config";
  if (config.empty()) return "";
  std::ifstream in(config + "/user-dirs.dirs");
  const std::string key = "XDG_PICTURES_DIR=";
  for (std::string line; std::getline(in, line);) {
    // The key must open the line, so a line commented out with # is passed over; the first match
    // decides.
    if (line.rfind(key, 0) != 0) continue;
    std::string v = line.substr(key.size());
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    // The 5 is the length of $HOME: "$HOME/Pictures" with HOME=/home/u becomes /home/u/Pictures.
    if (v.rfind("$HOME", 0) == 0) v = env("HOME") + v.substr(5);
    return v;
  }
  return "";
}

// dirtline-2026-12-25-184501.png, with -2, -3 … when that name is taken.
std::string free_name(const fs::path& dir) {
  const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&t, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H%M%S", &local);
  std::error_code ec;
  // The stamp counts whole seconds, so a second picture within the same second finds the plain
  // name taken and gets -2.
  for (int n = 1;; ++n) {
    fs::path p =
        dir / ("dirtline-" + std::string(stamp) + (n > 1 ? "-" + std::to_string(n) : "") + ".png");
    if (!fs::exists(p, ec)) return p.string();
  }
}

}  // namespace

DesktopShell* DesktopShell::instance() { return g_shell; }

DesktopShell* DesktopShell::create() {
  namespace ui = eng::ui;
  eng::GameObject* canvas = ui::make_canvas("DesktopShell", kToastSortingOrder);
  canvas->dont_destroy_on_load();
  auto& shell = canvas->add_component<DesktopShell>();
  shell.toast =
      ui::make_panel(canvas, "desktopToast", ui::at(eng::Align::bottom, {0, 36}, {900, 64}),
                     eng::Color{0.08f, 0.08f, 0.12f, 0.92f});
  shell.toast_text =
      ui::make_text(shell.toast, "desktopToastText", "", 24, ui::fill(12), eng::Color{1, 1, 1, 1});
  // Hides just the panel; the component sits on the canvas, so on_update() does not depend on the
  // toast being visible.
  shell.toast->set_active(false);
  g_shell = &shell;
  return g_shell;
}

void DesktopShell::on_destroy() {
  // The comparison keeps an older shell's destruction from clearing the pointer to a newer one.
  if (g_shell == this) g_shell = nullptr;
}

void DesktopShell::apply_saved_window(eng::EngineOptions& o) {
  const int w = desktop_keys::windowWidth.get(), h = desktop_keys::windowHeight.get();
  // A stored size outside these bounds, such as 0x0, leaves the caller's width and height as they
  // were.
  if (w >= 320 && h >= 180 && w <= 16384 && h <= 16384) {
    o.width = w;
    o.height = h;
  }
  // Presence is tested instead of the value because 0 and negative coordinates are valid window
  // positions.
  if (desktop_keys::windowX.present() && desktop_keys::windowY.present()) {
    o.placed = true;
    o.x = desktop_keys::windowX.get();
    o.y = desktop_keys::windowY.get();
  }
  o.fullscreen = desktop_keys::windowFullscreen.get() == 1;
}

void DesktopShell::note_window() {
  eng::Renderer* r = eng::Renderer::get();
  SDL_Window* win = r ? r->window() : nullptr;
  if (!win) return;
  // Recorded before the early return, so a switch to full screen is remembered while the last
  // windowed size and place stay untouched.
  fullscreen_ = r->fullscreen();
  if (fullscreen_ || (SDL_GetWindowFlags(win) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED)))
    return;  // the windowed size and place are what the next run opens with
  SDL_GetWindowSize(win, &w_, &h_);
  SDL_GetWindowPosition(win, &x_, &y_);
  noted_ = true;
}

void DesktopShell::save_window_state() const {
  eng::Renderer* r = eng::Renderer::get();
  if (!r || !r->window()) return;  // headless runs leave the stored window alone
  // A run that never had a normal window has only zeros here, so the stored size and place are
  // kept.
  if (noted_) {
    desktop_keys::windowWidth.set(w_);
    desktop_keys::windowHeight.set(h_);
    desktop_keys::windowX.set(x_);
    desktop_keys::windowY.set(y_);
  }
  desktop_keys::windowFullscreen.set(fullscreen_ ? 1 : 0);
}

std::string DesktopShell::pictures_dir() {
  std::error_code ec;
  for (const std::string& d : {env("XDG_PICTURES_DIR"), pictures_from_user_dirs()})
    if (!d.empty() && fs::is_directory(d, ec)) return d;
  return eng::data_dir() + "/screenshots";
}

std::string DesktopShell::take_screenshot() {
  eng::Renderer* r = eng::Renderer::get();
  const bool shown = toast && toast->active_self();
  if (shown) toast->set_active(false);  // the picture is of the game, not of the last toast
  const fs::path dir = pictures_dir();
  std::error_code ec;
  // Failure lands in ec instead of throwing; a folder that cannot be made then shows up as a
  // failed screenshot.
  fs::create_directories(dir, ec);
  const std::string path = free_name(dir);
  const bool ok = r && r->screenshot(path);
  if (ok) {
    eng::debug_log("screenshot saved to " + path);
    show_toast("Screenshot saved: " + path);
  } else {
    show_toast("Could not save the screenshot in " + dir.string());
  }
  return ok ? path : "";
}

void DesktopShell::show_toast(const std::string& text, float seconds) {
  if (!toast) return;
  eng::ui::set_text(toast_text, text);
  toast->set_active(true);
  // A new toast replaces the text and restarts the time: shown at 10.0 with 3 seconds, it hides at
  // 13.0.
  toast_until_ = eng::time().unscaled_time + seconds;
}

void DesktopShell::on_update() {
  note_window();
  if (eng::Input* in = eng::Input::get(); in && in->get_key_down(SDL_SCANCODE_F12))
    take_screenshot();
  // A negative value means no toast is waiting to be hidden; resetting it makes the hiding run
  // once per toast.
  if (toast_until_ >= 0 && eng::time().unscaled_time >= toast_until_) {
    toast_until_ = -1;
    if (toast) toast->set_active(false);
  }
}
