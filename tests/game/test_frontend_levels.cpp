// The race-size page and the level page: the shared grid of 15 buttons, locks, the highlight
// and the free-unlock button, for each race size's unlock count; the page's layout on every
// window shape and each button's theme strip.
#include <engine/render.h>
#include <engine/ui_button.h>
#include <engine/ui_image.h>
#include <engine/ui_rect_transform.h>

#include <memory>
#include <string>

#include "frontend/level_selection.h"
#include "frontend/menu_names.h"
#include "frontend/mode_selection.h"
#include "state/level_file.h"
#include "state/pref_keys.h"
#include "test_frontend_fixture.h"

namespace {

using namespace pref_keys;

class LevelPageTest : public FrontendTest {
 protected:
  /// Opens the level page for race size `button` with `count` levels open.
  void open_levels(const char* button, const IntKey& key, int count) {
    FirstUser.set(1);
    key.set(count);
    open_menu();
    to_level_page(button);
    ASSERT_TRUE(active("LevelSelection"));
  }
  static eng::GameObject* level(int n) { return object("Level" + std::to_string(n - 1)); }
  static bool open(int n) { return eng::ui::button_of(level(n))->interactable; }
  static bool highlighted(int n) { return level(n)->children()[0]->active_self(); }
  static bool locked(int n) { return level(n)->children()[1]->active_self(); }
  static eng::Color number_colour(int n) {
    return eng::ui::text_of(level(n)->children()[2])->color;
  }
  static int highlights() {
    int h = 0;
    for (int n = 1; n <= 15; ++n) h += highlighted(n);
    return h;
  }
  static int open_levels_shown() {
    int k = 0;
    for (int n = 1; n <= 15; ++n) k += open(n) && !locked(n);
    return k;
  }
};

TEST_F(LevelPageTest, CountOneOpensLevelOneAndPutsTheFreeUnlockOnLevelTwo) {
  open_levels("TwoPlayersButton", levelUnlocked_twoPlayers, 1);
  EXPECT_EQ(open_levels_shown(), 1);
  EXPECT_TRUE(open(1));
  EXPECT_FALSE(open(2));
  EXPECT_TRUE(locked(2));
  EXPECT_TRUE(highlighted(1));
  EXPECT_EQ(highlights(), 1);
  EXPECT_EQ(LevelSelection::_instance->levelNumber, 1);
  eng::GameObject* free_btn = object("unlockFreeBtn");
  EXPECT_TRUE(free_btn->active_self());
  EXPECT_EQ(free_btn->parent(), level(2));
  eng::Vec2 p = eng::ui::rect_of(free_btn)->anchored_position();
  EXPECT_FLOAT_EQ(p.x, 0);
  EXPECT_FLOAT_EQ(p.y, -66);
  EXPECT_TRUE(active("LevelSelection/playBtn"));
}

// PLAY, the hint and the grid panel never overlap, and every level button and the free-unlock
// button sit inside the panel, on every window shape the game lays itself out for (the rects
// as drawn, in screen pixels, once the page has popped in).
TEST_F(LevelPageTest, PlayAndTheHintSitBesideTheGridPanelOnEveryWindowShape) {
  const struct {
    int w, h;
  } windows[] = {{1280, 720}, {1024, 768}, {1920, 1080}, {2560, 1080}, {2340, 1080}, {800, 600}};
  auto overlap = [](const eng::Rect& a, const eng::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
  };
  auto inside = [](const eng::Rect& in, const eng::Rect& out) {
    return in.x >= out.x && in.y >= out.y && in.x + in.w <= out.x + out.w &&
           in.y + in.h <= out.y + out.h;
  };
  auto rect = [](const std::string& name) {
    return eng::ui::rect_of(find("LevelSelection/" + name))->screen_rect();
  };
  for (const auto& win : windows) {
    SCOPED_TRACE(std::to_string(win.w) + "x" + std::to_string(win.h));
    fresh_store();
    eng::Renderer::get()->set_window_size(win.w, win.h);
    for (int count : {1, 11}) {  // the free unlock on the first row, then on the last
      open_levels("TwoPlayersButton", levelUnlocked_twoPlayers, count);
      run_game(2);  // the buttons have popped in
      const eng::Rect grid = rect(std::string(menu_names::LevelGrid));
      const eng::Rect play = rect(std::string(menu_names::playBtn));
      const eng::Rect hint = rect(std::string(menu_names::levelHint));
      const eng::Rect screen{0, 0, static_cast<float>(win.w), static_cast<float>(win.h)};
      EXPECT_FALSE(overlap(play, grid)) << "PLAY over the grid";
      EXPECT_FALSE(overlap(hint, grid)) << "the hint over the grid";
      EXPECT_FALSE(overlap(hint, play)) << "the hint under PLAY";
      EXPECT_TRUE(inside(play, screen));
      EXPECT_TRUE(inside(grid, screen));
      for (int n = 1; n <= 15; ++n)
        EXPECT_TRUE(inside(eng::ui::rect_of(level(n))->screen_rect(), grid)) << n;
      EXPECT_TRUE(inside(rect("unlockFreeBtn"), grid)) << count;
    }
  }
  eng::Renderer::get()->set_window_size(1280, 720);
}

// Each button's strip shows its level's theme as the level file of the race size in view has
// it (the grid is shared, so it changes with the race size).
TEST_F(LevelPageTest, EachButtonShowsItsLevelsThemeForTheRaceSizeInView) {
  const struct {
    const char* button;
    RaceSize size;
  } sizes[] = {{"TwoPlayersButton", RaceSize::two},
               {"FourPlayersButton", RaceSize::four},
               {"SixPlayersButton", RaceSize::six}};
  for (const auto& z : sizes) {
    SCOPED_TRACE(z.button);
    fresh_store();
    open_levels(z.button, levelUnlocked_twoPlayers, 1);
    for (int n = 1; n <= 15; ++n) {
      auto file = LevelFile::load(z.size, n);
      ASSERT_TRUE(file) << n;
      eng::GameObject* strip = level(n)->children()[3];
      EXPECT_EQ(strip->name, menu_names::LevelTheme);
      EXPECT_TRUE(strip->active_self()) << n;
      eng::Image* scene = eng::ui::image_of(strip->child(std::string(menu_names::LevelThemeScene)));
      ASSERT_NE(scene, nullptr);
      EXPECT_EQ(scene->sprite.name, "theme_strip_" + std::string(theme_name(file.value().theme)))
          << n;
    }
  }
}

TEST_F(LevelPageTest, CountFifteenOpensEveryLevelAndHidesTheFreeUnlock) {
  open_levels("FourPlayersButton", levelUnlocked_fourPlayers, 15);
  EXPECT_EQ(open_levels_shown(), 15);
  EXPECT_FALSE(object("unlockFreeBtn")->active_self());
  EXPECT_TRUE(highlighted(15));
  EXPECT_EQ(highlights(), 1);
  EXPECT_EQ(LevelSelection::_instance->levelNumber, 15);
}

TEST_F(LevelPageTest, PressingALevelMovesTheHighlightAndReentryGoesBackToTheNewest) {
  open_levels("SixPlayersButton", levelUnlocked_sixPlayers, 7);
  EXPECT_TRUE(highlighted(7));
  tap("Level2");
  EXPECT_EQ(LevelSelection::_instance->levelNumber, 3);
  EXPECT_TRUE(highlighted(3));
  EXPECT_EQ(highlights(), 1);
  for (int n = 1; n <= 7; ++n) {
    eng::Color c = number_colour(n);
    eng::Color want = n == 3 ? eng::Color(0, 1, 1) : eng::Color(0, 0, 0);
    EXPECT_FLOAT_EQ(c.r, want.r) << n;
    EXPECT_FLOAT_EQ(c.g, want.g) << n;
    EXPECT_FLOAT_EQ(c.b, want.b) << n;
  }
  // A locked level takes no tap.
  tap("Level9");
  EXPECT_EQ(LevelSelection::_instance->levelNumber, 3);
  tap("LevelBackButton");
  if (menu_pages::kGaragePageReady) {
    EXPECT_TRUE(active("BikeSelection"));
    tap("SelectBtn");
  } else {
    EXPECT_TRUE(active("ModeSelection"));
    tap("SixPlayersButton");
  }
  EXPECT_TRUE(active("LevelSelection"));
  EXPECT_TRUE(highlighted(7));
  EXPECT_EQ(highlights(), 1);
  EXPECT_EQ(LevelSelection::_instance->levelNumber, 7);
}

TEST_F(LevelPageTest, OneGridServesEveryRaceSize) {
  levelUnlocked_twoPlayers.set(9);
  open_levels("SixPlayersButton", levelUnlocked_sixPlayers, 2);
  eng::GameObject* first_level5 = level(5);
  EXPECT_EQ(open_levels_shown(), 2);
  EXPECT_EQ(object("unlockFreeBtn")->parent(), level(3));
  tap("LevelBackButton");
  if (menu_pages::kGaragePageReady) tap("garageBackBtn");
  tap("TwoPlayersButton");
  if (menu_pages::kGaragePageReady) {
    frames(30);
    tap("SelectBtn");
  }
  EXPECT_EQ(level(5), first_level5) << "the same buttons are redrawn";
  EXPECT_EQ(open_levels_shown(), 9);
  EXPECT_TRUE(locked(10));
  EXPECT_TRUE(highlighted(9));
  EXPECT_EQ(object("unlockFreeBtn")->parent(), level(10));
  EXPECT_EQ(ModeSelection::_instance->noOfRacers, ModeSelection::NoOfRacers::two);
}

TEST_F(LevelPageTest, AMenuPageReplacesARaceSizeSeededWithoutAMenu) {
  // As when the race scene was opened on its own first: a race size on no scene object.
  auto seed = std::make_shared<ModeSelection>();
  seed->noOfRacers = ModeSelection::NoOfRacers::six;
  ModeSelection::_instance = seed.get();
  open_levels("FourPlayersButton", levelUnlocked_fourPlayers, 3);
  EXPECT_NE(ModeSelection::_instance.get(), seed.get());
  EXPECT_EQ(ModeSelection::_instance->noOfRacers, ModeSelection::NoOfRacers::four);
  EXPECT_EQ(text("raceSizeText"), "4 RACERS");
  EXPECT_EQ(open_levels_shown(), 3);
}

// A damaged store's count never opens a level that does not exist, and never closes level 1.
TEST_F(LevelPageTest, AStoredCountOutsideOneToFifteenIsReadAsTheNearestOne) {
  struct Case {
    int stored;
    int opens;
  };
  for (const Case c : {Case{20, 15}, Case{0, 1}, Case{-3, 1}}) {
    SCOPED_TRACE(c.stored);
    eng::prefs().open_memory();
    settle_store();
    open_levels("TwoPlayersButton", levelUnlocked_twoPlayers, c.stored);
    EXPECT_EQ(open_levels_shown(), c.opens);
    EXPECT_EQ(LevelSelection::_instance->levelNumber, c.opens);
    EXPECT_TRUE(highlighted(c.opens));
    EXPECT_EQ(LevelSelection::unlocked_count(), c.opens);
  }
}

TEST_F(LevelPageTest, PlayOnALevelThatDoesNotExistDoesNothing) {
  open_levels("TwoPlayersButton", levelUnlocked_twoPlayers, 15);
  for (int level : {0, -1, 16, 20}) {
    LevelSelection::_instance->levelNumber = level;
    LevelSelection::_instance->PlayLevel();
    EXPECT_FALSE(LevelSelection::_instance->is_invoking("OpenMultiplayerConnectingPage")) << level;
  }
  LevelSelection::_instance->levelNumber = 15;
  LevelSelection::_instance->PlayLevel();
  EXPECT_TRUE(LevelSelection::_instance->is_invoking("OpenMultiplayerConnectingPage"));
}

TEST_F(LevelPageTest, PlayOnALevelBeyondTheCountDoesNothing) {
  open_levels("TwoPlayersButton", levelUnlocked_twoPlayers, 4);
  LevelSelection::_instance->levelNumber = 5;
  LevelSelection::_instance->PlayLevel();
  EXPECT_FALSE(LevelSelection::_instance->is_invoking("OpenMultiplayerConnectingPage"));
  LevelSelection::_instance->levelNumber = 4;
  LevelSelection::_instance->PlayLevel();
  EXPECT_TRUE(LevelSelection::_instance->is_invoking("OpenMultiplayerConnectingPage"));
}

}  // namespace
