// The desktop program's shell: the window the store remembers, the pictures folder, and F12
// saving a screenshot there with a toast naming the file.
#include <engine/render.h>
#include <engine/input.h>
#include <engine/ui_text.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/desktop_shell.h"
#include "game_fixture.h"
#include "state/desktop_keys.h"

namespace {

namespace fs = std::filesystem;

// Sets an environment variable for the life of the scope.
class ScopedEnv {
 public:
  // The old value is copied into a std::string before setenv runs, because the pointer from getenv
  // may stop being valid once the environment changes. A variable that exists but is empty still
  // sets had_, so it comes back empty instead of being removed.
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    if (const char* v = std::getenv(name)) old_ = v, had_ = true;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() { had_ ? setenv(name_, old_.c_str(), 1) : unsetenv(name_); }
  // A copy would put the old value back a second time, possibly after other code had changed the
  // variable.
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  // Only the pointer is kept, so the name must outlive the object. The tests pass string literals.
  const char* name_;
  std::string old_;
  bool had_ = false;
};

class DesktopShellTest : public GameTest {
 protected:
  // The process id keeps test processes that run at the same time out of each other's folder.
  fs::path dir = fs::temp_directory_path() / ("dirtline-shell-" + std::to_string(getpid()));
  void SetUp() override {
    GameTest::SetUp();
    // Process ids are reused, so a folder left by a killed run could still be there, and its
    // pictures would spoil the count in the F12 test.
    fs::remove_all(dir);
    fs::create_directories(dir / "config");
  }
  void TearDown() override {
    GameTest::TearDown();
    fs::remove_all(dir);
  }
};

TEST_F(DesktopShellTest, TheStoredWindowOpensAgainUnlessItMakesNoSense) {
  struct Case {
    int w, h;
    bool place;
    int fullscreen;
    int want_w, want_h;
  };
  const Case cases[] = {
      {1600, 900, true, 0, 1600, 900},
      {1000, 600, false, 1, 1000, 600},
      {10, 10, false, 0, 1280, 720},      // too small to play in: the default size
      {99999, 600, false, 0, 1280, 720},  // too big
  };
  for (const Case& c : cases) {
    // Each case starts from an empty store. Otherwise the position stored by the first case would
    // still be there for the later ones, which expect placed to be false.
    eng::prefs().open_memory();
    desktop_keys::windowWidth.set(c.w);
    desktop_keys::windowHeight.set(c.h);
    if (c.place) {
      desktop_keys::windowX.set(30);
      desktop_keys::windowY.set(40);
    }
    desktop_keys::windowFullscreen.set(c.fullscreen);
    eng::EngineOptions o;
    DesktopShell::apply_saved_window(o);
    EXPECT_EQ(o.width, c.want_w) << c.w;
    EXPECT_EQ(o.height, c.want_h) << c.w;
    EXPECT_EQ(o.placed, c.place);
    if (c.place) {
      EXPECT_EQ(o.x, 30);
    }
    EXPECT_EQ(o.fullscreen, c.fullscreen == 1);
  }
}

TEST_F(DesktopShellTest, PicturesFolderFromUserDirsElseTheDataFolder) {
  ScopedEnv config("XDG_CONFIG_HOME", (dir / "config").string());
  ScopedEnv home("HOME", dir.string());
  ScopedEnv data("XDG_DATA_HOME", (dir / "data").string());
  unsetenv("XDG_PICTURES_DIR");
  EXPECT_EQ(DesktopShell::pictures_dir(), eng::data_dir() + "/screenshots");
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before pictures_dir() reads it.
  std::ofstream(dir / "config" / "user-dirs.dirs")
      << "# written by xdg-user-dirs-update\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
  EXPECT_EQ(DesktopShell::pictures_dir(), eng::data_dir() + "/screenshots")
      << "a folder that does not exist is not used";
  fs::create_directories(dir / "Bilder");
  // $HOME in the file expands to the HOME set above. The answer changes within one process once
  // the folder exists, so it must not be cached between calls.
  EXPECT_EQ(DesktopShell::pictures_dir(), (dir / "Bilder").string());
}

TEST_F(DesktopShellTest, F12SavesAScreenshotAndTheToastNamesIt) {
  ScopedEnv pictures("XDG_PICTURES_DIR", dir.string());
  DesktopShell* shell = DesktopShell::create();
  load_scene("Demo");
  frames(2);
  eng::Input::get()->inject_key("F12", true);
  frames(2);
  // The key stays down for two frames, so a picture taken on every frame it is held would show up
  // as a second file.
  eng::Input::get()->inject_key("F12", false);
  frames(1);
  eng::Renderer::get()->finish_writes();  // the file is written on the renderer's thread
  std::vector<fs::path> shots;
  // The folder also holds the config directory made in SetUp, hence the filter on the extension.
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().extension() == ".png") shots.push_back(e.path());
  ASSERT_EQ(shots.size(), 1u) << "one press, one picture";
  EXPECT_GT(fs::file_size(shots[0]), 1000u);
  ASSERT_TRUE(shell->toast->active_in_hierarchy());
  EXPECT_EQ(shell->toast_text->get_component<eng::Text>()->text,
            "Screenshot saved: " + shots[0].string());
  run_real(3.2);
  EXPECT_FALSE(shell->toast->active_in_hierarchy()) << "the toast goes after three seconds";
  load_scene("Demo");
  frames(1);
  EXPECT_EQ(DesktopShell::instance(), shell) << "the shell outlives scene loads";
}

}  // namespace
