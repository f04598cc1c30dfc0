#pragma once
// DesktopShell: what the game does as a desktop program, on one object that outlives scene
// loads. F12 saves a screenshot to the pictures folder (XDG_PICTURES_DIR, else the data
// folder's "screenshots") and a toast names the file for three seconds of real time. While
// the window is not full screen its size and place are noted, and save_window_state() keeps
// them (and whether it was full screen) in the store for the next run.
#include <engine/component.h>
#include <engine/engine.h>

#include <string>

namespace eng {
class GameObject;
}

class DesktopShell : public eng::Component {
 public:
  /// Makes the shell's object (the toast's canvas) once per run.
  static DesktopShell* create();
  static DesktopShell* instance();

  /// The window the store remembers, put into `o` (size, place, full screen).
  static void apply_saved_window(eng::EngineOptions& o);
  /// Stores the window's last windowed size and place and whether it is full screen.
  void save_window_state() const;

  /// Saves a screenshot into the pictures folder and shows the toast; the file's path, or ""
  /// when it could not be written (the toast says so).
  std::string take_screenshot();
  /// Shows `text` in the toast for `seconds` of real time.
  void show_toast(const std::string& text, float seconds = 3.0f);

  /// XDG_PICTURES_DIR from the environment or $XDG_CONFIG_HOME/user-dirs.dirs when that
  /// folder exists, else data_dir()/screenshots.
  static std::string pictures_dir();

  void on_update() override;
  void on_destroy() override;

  eng::GameObject* toast = nullptr;
  eng::GameObject* toast_text = nullptr;

 private:
  void note_window();
  double toast_until_ = -1;  // real time the toast hides at
  bool noted_ = false;
  int w_ = 0, h_ = 0, x_ = 0, y_ = 0;
  bool fullscreen_ = false;
};
