#pragma once
// The front-end tests' fixture: the real splash and menu scenes, headless, on an empty store;
// taps go through the real input and UI routing.
#include <engine/audio.h>
#include <engine/input.h>
#include <engine/ui_builders.h>
#include <engine/ui_text.h>

#include <string>

#include "frontend/menu.h"
#include "game_fixture.h"

class FrontendTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    eng::AudioListener::volume = 1;
  }
  /// Taps a named object as a finger would and lets the tap land.
  void tap(const std::string& name) {
    eng::GameObject* o = object(name);
    ASSERT_NE(o, nullptr) << name;
    ASSERT_GE(eng::Input::get()->tap(o), 0) << name << " is not on screen";
    frames(3);
  }
  /// The menu scene, past its first frame.
  void open_menu() {
    load_scene("MainMenu");
    frames(2);
  }
  static bool active(const std::string& name) {
    eng::GameObject* o = object(name);
    return o && o->active_in_hierarchy();
  }
  static std::string text(const std::string& name) {
    eng::Text* t = eng::ui::text_of(object(name));
    return t ? t->text : "<no text>";
  }
};
