// The player profile: the first Continue, choosing an avatar, what Continue stores, and a
// later visit from the main menu's profile badge.
#include <engine/ui_input_field.h>

#include <string>

#include "frontend/avatar_selection.h"
#include "state/player_name.h"
#include "state/pref_keys.h"
#include "test_frontend_fixture.h"

namespace {

using namespace pref_keys;

class ProfileTest : public FrontendTest {
 protected:
  /// A menu whose profile was never confirmed: it opens on the profile page.
  void open_first_profile() {
    // The menu picks its first page as it opens, so the confirmation has to be erased before that.
    AvatarSelectionComplete.erase();
    open_menu();
    ASSERT_TRUE(active("avatarSelectionPage"));
    ASSERT_FALSE(active("MainMenu"));
  }
  /// Focuses the name field, empties it and types `name` as the keyboard would.
  void type_name(const std::string& name) {
    // The tap gives the field focus, without which the injected text would not reach it. Clearing
    // it first means the typed name replaces what was there, and an empty name leaves the field
    // blank.
    tap("playerName");
    object("playerName")->get_component<eng::InputField>()->set_text("");
    if (!name.empty()) eng::Input::get()->inject_text(name);
    frames(2);
  }
  static int shown_previews() {
    int n = 0;
    for (int k = 0; k < 8; ++k) n += active("largeImg" + std::to_string(k)) ? 1 : 0;
    return n;
  }
};

// What the store holds is cleaned before it is shown: UTF-8 only, no control characters, at
// most 14 characters; nothing left is "You".
TEST(PlayerName, TheShownNameIsCleanUtf8OfAtMostFourteenCharacters) {
  // This test has no fixture, so it opens a store in memory itself before writing any name.
  eng::prefs().open_memory();
  std::string fifteen;
  // Each of these characters takes two bytes, so fifteen make 30 bytes and the fourteen that may
  // be shown make 28. A limit counted in bytes would cut the name to seven characters.
  for (int k = 0; k < 15; ++k) fifteen += "\xC3\xA9";
  // The 10000 bytes are all continuation bytes without a lead byte, so nothing valid is left and
  // the default shows. The last case has 17 letters and is cut after N, the fourteenth.
  const std::pair<std::string, std::string> cases[] = {
      {"", "You"},
      {std::string(10000, '\x80'), "You"},
      {"  Dusty  ", "Dusty"},
      {"Du\xFFsty\n", "Dusty"},
      {fifteen, fifteen.substr(0, 28)},
      {"ABCDEFGHIJKLMNOPQ", "ABCDEFGHIJKLMN"},
  };
  for (const auto& [stored, shown] : cases) {
    pref_keys::playername.set(stored);
    EXPECT_EQ(player_name::shown(), shown) << stored.size() << " bytes stored";
  }
  eng::prefs().open_memory();
}

TEST_F(ProfileTest, FirstContinueWithNothingChosenStoresAvatarOneAndYou) {
  open_first_profile();
  tap("ContinueBtn");
  // Stored avatars count from 1 while the page's objects count from 0, so allSprites2 is stored as
  // 3 and drawn as avatar_3.
  EXPECT_EQ(playerimage.get(), 1);
  EXPECT_EQ(playername.get(), "You");
  EXPECT_EQ(text("playerSavedName"), "You");
  EXPECT_EQ(AvatarSelectionComplete.get(), 1);
  EXPECT_TRUE(active("MainMenu"));
  EXPECT_FALSE(active("avatarSelectionPage"));
  EXPECT_EQ(eng::ui::image_of(object("playerSprite"))->sprite.name, "avatar_1");
}

TEST_F(ProfileTest, FirstContinueWithoutAnAvatarKeepsTheTypedName) {
  open_first_profile();
  type_name("Kit");
  tap("ContinueBtn");
  EXPECT_EQ(playerimage.get(), 1);
  EXPECT_EQ(playername.get(), "Kit");
  EXPECT_EQ(text("profileNameText"), "Kit");
}

TEST_F(ProfileTest, TappingAnAvatarMovesTheTickAndShowsOnlyItsPreview) {
  open_first_profile();
  tap("allSprites2");
  EXPECT_EQ(object("tickMark")->parent(), object("allSprites2"));
  EXPECT_TRUE(active("tickMark"));
  EXPECT_TRUE(active("largeImg2"));
  // Together with the check above, a count of one shows that the preview of the tapped avatar is
  // the only one on.
  EXPECT_EQ(shown_previews(), 1);
  tap("allSprites5");
  EXPECT_EQ(object("tickMark")->parent(), object("allSprites5"));
  EXPECT_TRUE(active("largeImg5"));
  EXPECT_EQ(shown_previews(), 1);
  // Going back to an earlier avatar checks that Continue stores the last one tapped, not the
  // highest or the first.
  tap("allSprites2");
  tap("ContinueBtn");
  EXPECT_EQ(playerimage.get(), 3);
  EXPECT_EQ(eng::ui::image_of(object("playerSprite"))->sprite.name, "avatar_3");
}

// Picking an avatar changes what an untouched name field means: the empty text is stored as it is,
// while Continue with no avatar picked stores "You".
TEST_F(ProfileTest, ContinueWithAnAvatarStoresTheTypedNameEvenEmpty) {
  open_first_profile();
  tap("allSprites1");
  tap("ContinueBtn");
  EXPECT_EQ(playerimage.get(), 2);
  EXPECT_TRUE(playername.present());
  EXPECT_EQ(playername.get(), "") << "the \"You\" default only applies while no name is stored";
}

TEST_F(ProfileTest, LaterVisitKeepsTheStoredAvatarAndStoresTheTypedName) {
  for (const char* typed : {"", "Nova"}) {
    // Each round starts from a fresh store, so the name and avatar saved in one do not reach the
    // next.
    fresh_store();
    playerimage.set(4);
    playername.set("Old");
    open_menu();
    EXPECT_TRUE(active("MainMenu"));
    EXPECT_EQ(text("profileNameText"), "Old");
    tap("profileBtn");
    ASSERT_TRUE(active("avatarSelectionPage")) << typed;
    // Stored avatar 4 is preview 3, again one lower because the previews count from 0.
    EXPECT_TRUE(active("largeImg3")) << "the stored avatar is shown";
    type_name(typed);
    tap("ContinueBtn");
    EXPECT_EQ(playerimage.get(), 4) << typed;
    // An empty entry replaces "Old" as well: on a later visit the typed text is stored whatever it
    // is, and the avatar stays at 4 because none was tapped.
    EXPECT_EQ(playername.get(), typed);
    EXPECT_TRUE(active("MainMenu"));
  }
}

}  // namespace
