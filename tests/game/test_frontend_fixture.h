#pragma once
// The front-end tests' fixture: the real splash and menu scenes, headless, on an empty store;
// taps go through the real input and UI routing.
#include <engine/audio.h>
#include <engine/input.h>
#include <engine/ui_builders.h>
#include <engine/ui_text.h>

#include <string>

#include "frontend/menu.h"
#include "frontend/menu_pages.h"
#include "game_fixture.h"
#include "rewards/reward_clock.h"
#include "state/pref_keys.h"

class FrontendTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    eng::AudioListener::volume = 1;
    settle_store();
  }
  /// The state SetUp leaves: the menu opens on the main menu (unless a test asks for the
  /// profile page) and today's daily reward is already claimed, so the calendar does not open
  /// over the page by itself.
  static void settle_store() {
    pref_keys::AvatarSelectionComplete.set(1);
    DateTimeExtension_New::SaveDate_New(reward_clock::now() + std::chrono::hours(20),
                                        pref_keys::SavedDate);
  }
  /// An empty store, then settle_store().
  static void fresh_store() {
    eng::prefs().open_memory();
    settle_store();
  }
  /// The object `name`, or the one named `child` below it for "name/child".
  static eng::GameObject* find(const std::string& path) {
    auto slash = path.find('/');
    if (slash == std::string::npos) return object(path);
    eng::GameObject* parent = object(path.substr(0, slash));
    return parent ? parent->find_descendant(path.substr(slash + 1)) : nullptr;
  }
  /// Taps a named object ("name" or "parent/name") as a finger would and lets the tap land.
  /// A button that is still popping in (scale 0 as its page opens) is waited for, as a
  /// player would, for up to 1.5 s.
  void tap(const std::string& name) {
    eng::GameObject* o = find(name);
    ASSERT_NE(o, nullptr) << name;
    for (int i = 0; i < 90 && !eng::Input::screen_point_of(o); ++i) frames(1);
    ASSERT_GE(eng::Input::get()->tap(o), 0) << name << " is not on screen";
    frames(3);
  }
  /// The menu scene, past its first frame.
  void open_menu() {
    load_scene("MainMenu");
    frames(2);
  }
  /// From the main menu to the level page of race size `button`, through the garage when the
  /// menu has one.
  void to_level_page(const std::string& button) {
    tap("PlayButton");
    tap(button);
    if (menu_pages::kGaragePageReady) {
      frames(30);
      tap("SelectBtn");
    }
  }
  static bool active(const std::string& name) {
    eng::GameObject* o = find(name);
    return o && o->active_in_hierarchy();
  }
  static std::string text(const std::string& name) {
    eng::Text* t = eng::ui::text_of(find(name));
    return t ? t->text : "<no text>";
  }
};
