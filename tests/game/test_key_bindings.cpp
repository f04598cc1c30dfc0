// The player's keys: defaults, a key moved from one action to another, reset, a damaged stored
// value, and a remapped key holding the bike's touch button through the keyboard driver.
#include <engine/input.h>
#include <engine/prefs.h>

#include "game_fixture.h"
#include "state/key_bindings.h"

namespace {

using A = KeyBindings::Action;

TEST_F(GameTest, KeyBindingsMoveAKeyBetweenActionsAndReset) {
  EXPECT_EQ(KeyBindings::key(A::throttle, 0), SDL_SCANCODE_RIGHT);
  EXPECT_EQ(KeyBindings::keys_text(A::throttle), "Right / D");
  EXPECT_FALSE(KeyBindings::set_key(A::throttle, 0, SDL_SCANCODE_K)) << "K was free";
  EXPECT_EQ(eng::prefs().get_int("bindThrottle1"), SDL_SCANCODE_K);
  // D belongs to the throttle's second slot: giving it to the brake empties that slot.
  auto moved = KeyBindings::set_key(A::brake, 1, SDL_SCANCODE_D);
  ASSERT_TRUE(moved);
  EXPECT_EQ(moved->action, A::throttle);
  EXPECT_EQ(moved->slot, 1);
  EXPECT_EQ(KeyBindings::keys_text(A::throttle), "K");
  EXPECT_EQ(KeyBindings::keys_text(A::brake), "Left / D");
  eng::prefs().set_int("bindJump1", 99999);  // no such key: a damaged store
  EXPECT_EQ(KeyBindings::key(A::jump, 0), SDL_SCANCODE_UNKNOWN);
  KeyBindings::reset();
  EXPECT_FALSE(eng::prefs().has_key("bindThrottle1"));
  EXPECT_EQ(KeyBindings::keys_text(A::throttle), "Right / D");
  EXPECT_EQ(KeyBindings::keys_text(A::jump), "Space");
}

TEST_F(GameTest, KeyBindingsAreWhatTheKeyboardHolds) {
  KeyBindings::set_key(A::boost, 0, SDL_SCANCODE_B);
  eng::Input& in = *eng::Input::get();
  in.inject_key("B", true);
  frames(1);
  EXPECT_TRUE(KeyBindings::held(in, A::boost));
  in.inject_key("B", false);
  in.inject_key("Left Shift", true);
  frames(1);
  EXPECT_FALSE(KeyBindings::held(in, A::boost)) << "Left Shift gave way to B";
}

}  // namespace
