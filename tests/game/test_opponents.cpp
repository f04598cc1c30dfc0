// The opponent search page: slots shown by race size, when the race is asked for, the
// connecting texts, the names and pictures drawn, the names the race's riders take, the seat
// row and the way back.
#include <engine/scene.h>
#include <engine/time.h>
#include <engine/ui_image.h>
#include <engine/ui_rect_transform.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "frontend/level_selection.h"
#include "frontend/menu_names.h"
#include "frontend/menu_resources.h"
#include "frontend/multiplayerpage.h"
#include "frontend/page_names.h"
#include "race/biker_details.h"
#include "state/pref_keys.h"
#include "test_frontend_fixture.h"

namespace {

using namespace pref_keys;

class OpponentSearchTest : public FrontendTest {
 protected:
  void TearDown() override {
    MenuResources::reset();
    FrontendTest::TearDown();
  }
  /// Main menu, race size, garage, level page, Play: returns once the search page shows,
  /// with `shown_at` the game time it appeared.
  void open_search(const std::string& race_size_button) {
    open_menu();
    to_level_page(race_size_button);
    tap("LevelSelection/playBtn");
    for (int k = 0; k < 60 && !active("multiPlayerConnectingPage"); ++k) frames(1);
    ASSERT_TRUE(active("multiPlayerConnectingPage"));
    shown_at = eng::time().time;
    ASSERT_TRUE(Multiplayerpage::_instance);
  }
  /// Runs frames until `seconds` after the page appeared, staying on the page (the level
  /// page's call to leave for the race is cancelled).
  void run_until(double seconds) {
    while (eng::time().time < shown_at + seconds - 1e-9) {
      frames(1);
      if (LevelSelection::_instance)
        LevelSelection::_instance->cancel_invoke(std::string(menu_names::GoToInGame));
    }
  }
  static Multiplayerpage& page() { return *Multiplayerpage::_instance; }
  static std::vector<OnlinePlayerDetails*> slots() {
    std::vector<OnlinePlayerDetails*> out;
    for (eng::GameObject* o : page().aiIcons)
      out.push_back(o->get_component<OnlinePlayerDetails>());
    return out;
  }
  static int slots_shown() {
    int n = 0;
    for (eng::GameObject* o : page().aiIcons) n += o->active_in_hierarchy() ? 1 : 0;
    return n;
  }
  /// Runs until the page asks for the race (or 10 s); returns that moment after the page
  /// appeared, and in `last_connect` when the last shown slot connected.
  double run_to_completion(double& last_connect) {
    last_connect = -1;
    while (!page().canStartGame && eng::time().time < shown_at + 10) {
      frames(1);
      bool all = true;
      for (OnlinePlayerDetails* s : slots())
        if (s->game_object() && s->game_object()->active_in_hierarchy())
          all = all && s->isConnected;
      if (all && last_connect < 0) last_connect = eng::time().time - shown_at;
    }
    return eng::time().time - shown_at;
  }
  double shown_at = 0;
};

TEST_F(OpponentSearchTest, TwoRacersShowOneSlotBesideThePlayerAndRaceAfterItConnects) {
  open_search("TwoPlayersButton");
  EXPECT_EQ(slots_shown(), 1);
  EXPECT_TRUE(active("aiIcons0"));
  EXPECT_TRUE(active("playerImage"));
  const eng::Vec2 at = eng::ui::rect_of(page().popup)->anchored_position();
  EXPECT_FLOAT_EQ(at.x, 180);
  EXPECT_FLOAT_EQ(at.y, -125);
  double connected = 0;
  const double asked = run_to_completion(connected);
  ASSERT_TRUE(page().canStartGame);
  EXPECT_GE(asked, 2.0);
  EXPECT_GE(asked, connected);
  EXPECT_LE(asked - connected, 1.0 + 1e-6) << "the first whole-second check after it connected";
  ASSERT_EQ(page().ais.size(), 1u);
  const std::string name = page().ais[0]->name;
  EXPECT_FALSE(name.empty());
  EXPECT_EQ(text("aiIcons0/nameTxt"), name);

  // The level page goes on a second later and the race's rider takes the drawn name.
  run_game(1.2);
  ASSERT_EQ(eng::SceneManager::active_name(), menu_names::RaceScene);
  frames(2);
  std::vector<std::string> riders;
  for (BikerDetails* b : eng::find_objects_of_type<BikerDetails>())
    if (b->game_object()->tag != "Player") riders.push_back(b->name);
  EXPECT_EQ(riders, std::vector<std::string>{name});
}

TEST_F(OpponentSearchTest, SixRacersWaitForAllFiveSlots) {
  open_search("SixPlayersButton");
  EXPECT_EQ(slots_shown(), 5);
  EXPECT_FLOAT_EQ(eng::ui::rect_of(page().popup)->anchored_position().x, 0);
  frames(1);  // the seat row lays itself out before its first frame
  int seats = 0;
  for (int k = 0; k < 6; ++k) seats += active("seat" + std::to_string(k)) ? 1 : 0;
  EXPECT_EQ(seats, 6);
  double all_connected = 0;
  const double asked = run_to_completion(all_connected);
  ASSERT_TRUE(page().canStartGame);
  EXPECT_GE(asked, all_connected);
  EXPECT_LE(asked, 8.0 + 1e-6) << "at most the first check after 7 s";
  ASSERT_EQ(page().ais.size(), 5u);
  std::set<std::string> names;
  for (auto& ai : page().ais) names.insert(ai->name);
  EXPECT_EQ(names.size(), 5u) << "different names while the list has enough";
  EXPECT_FALSE(names.count(playername.get()));
}

TEST_F(OpponentSearchTest, PlayerTextCountsDotsEveryThreeTenthsUntilConnected) {
  open_search("FourPlayersButton");
  const std::pair<double, const char*> steps[] = {{0.31, "CONNECTING."},   {0.61, "CONNECTING.."},
                                                  {0.91, "CONNECTING..."}, {1.21, "CONNECTING."},
                                                  {1.51, "CONNECTING.."},  {1.81, "CONNECTING..."}};
  for (auto [t, want] : steps) {
    run_until(t);
    EXPECT_EQ(text("playerConnectingTxt"), want) << t;
    EXPECT_TRUE(active("playerConnectingTxt")) << t;
  }
  EXPECT_TRUE(active("playerLoadingImg"));
  run_until(2.05);
  EXPECT_TRUE(page().isConnected);
  EXPECT_FALSE(active("playerConnectingTxt"));
  EXPECT_FALSE(active("playerLoadingImg"));
  EXPECT_EQ(page().ais.size(), 3u);
}

TEST_F(OpponentSearchTest, NamesComeFromTheNamesTextAndASlotKeepsItsFirstName) {
  MenuResources::override_text(page_names::ainames, "Ash\nBirch\n\nCedar\n");
  open_search("SixPlayersButton");
  double connected = 0;
  run_to_completion(connected);
  ASSERT_TRUE(page().canStartGame);
  LevelSelection::_instance->cancel_invoke();  // stay on the page
  std::vector<std::string> first;
  std::set<std::string> distinct;
  for (OnlinePlayerDetails* s : slots()) {
    first.push_back(s->name);
    distinct.insert(s->name);
    EXPECT_TRUE(s->name == "Ash" || s->name == "Birch" || s->name == "Cedar") << s->name;
  }
  EXPECT_EQ(distinct.size(), 3u) << "all three names are used before any repeats";

  eng::GameObject* p = object("multiPlayerConnectingPage");
  p->set_active(false);
  frames(2);
  p->set_active(true);
  run_until(eng::time().time - shown_at + 8);
  for (size_t k = 0; k < first.size(); ++k) EXPECT_EQ(slots()[k]->name, first[k]) << k;
}

// The names text gets a content file's checks: lines that are not names are left out and named
// in one line each.
TEST_F(OpponentSearchTest, LinesOfTheNamesTextThatAreNotNamesAreLeftOutAndNamed) {
  MenuResources::override_text(
      page_names::ainames, "Ash\n\xFF\xFE\x80\nBell\x07\n" + std::string(40, 'z') + "\nCedar\n");
  testing::internal::CaptureStderr();
  open_search("SixPlayersButton");
  double connected = 0;
  run_to_completion(connected);
  const std::string err = testing::internal::GetCapturedStderr();
  LevelSelection::_instance->cancel_invoke();
  for (OnlinePlayerDetails* s : slots())
    EXPECT_TRUE(s->name == "Ash" || s->name == "Cedar") << s->name;
  for (const char* why :
       {"line 2: is not UTF-8 text", "line 3: holds a control character", "line 4: \"zzzz"}) {
    const size_t at = err.find(why);
    EXPECT_NE(at, std::string::npos) << why << "\n" << err;
    EXPECT_EQ(err.find(why, at + 1), std::string::npos) << "said once: " << why;
  }
}

TEST_F(OpponentSearchTest, AnOpponentNeverTakesThePlayersNameWhileAnotherIsLeft) {
  MenuResources::override_text(page_names::ainames, "Ace\nBo\n");
  playername.set("Ace");
  open_search("TwoPlayersButton");
  run_until(7.1);
  EXPECT_EQ(slots()[0]->name, "Bo");
}

// A player with an empty stored name is "You" everywhere: the menu, the search page and the
// race's racer record (the rank board's row), not "You" on one screen and a blank on another.
TEST_F(OpponentSearchTest, AnEmptyStoredNameShowsTheSameDefaultEverywhere) {
  playername.set("");
  open_menu();
  EXPECT_EQ(text("profileNameText"), "You");
  open_search("TwoPlayersButton");
  EXPECT_EQ(text("playerNameTxt"), "You");
  double connected = 0;
  run_to_completion(connected);
  run_game(1.2);
  ASSERT_EQ(eng::SceneManager::active_name(), menu_names::RaceScene);
  frames(2);
  for (BikerDetails* b : eng::find_objects_of_type<BikerDetails>()) {
    if (b->game_object()->tag != "Player") continue;
    EXPECT_EQ(b->name, "You");
  }
}

// The back button, Escape and a controller's B leave the search for the level page, early in
// the search or in the second between the last rider found and the race: no race starts. The
// next Play searches again and goes on to the race.
TEST_F(OpponentSearchTest, BackLeavesTheSearchForTheLevelPageAndNoRaceStarts) {
  enum class Way { button, escape, controller_b };
  const struct {
    Way way;
    bool after_all_found;
  } cases[] = {
      {Way::button, false}, {Way::button, true}, {Way::escape, true}, {Way::controller_b, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.way) << " " << c.after_all_found);
    fresh_store();
    open_search("TwoPlayersButton");
    if (c.after_all_found) {
      double connected = 0;
      run_to_completion(connected);
      ASSERT_TRUE(page().canStartGame) << "the race is asked for";
    } else {
      frames(20);
    }
    eng::Input* in = eng::Input::get();
    switch (c.way) {
      case Way::button:
        tap(std::string(page_names::searchBackBtn));
        break;
      case Way::escape:
        in->inject_key("Escape", true);
        frames(2);
        in->inject_key("Escape", false);
        frames(1);
        break;
      case Way::controller_b:
        in->inject_controller_button("b", true);
        frames(2);
        in->inject_controller_button("b", false);
        frames(1);
        break;
    }
    EXPECT_FALSE(active("multiPlayerConnectingPage"));
    EXPECT_TRUE(active("LevelSelection/playBtn"));
    run_game(10);
    EXPECT_EQ(eng::SceneManager::active_name(), "MainMenu");
    EXPECT_FALSE(active("multiPlayerConnectingPage"));

    // Play again: the search runs anew, its seats light as riders are found, and the race
    // follows.
    tap("LevelSelection/playBtn");
    for (int k = 0; k < 60 && !active("multiPlayerConnectingPage"); ++k) frames(1);
    ASSERT_TRUE(active("multiPlayerConnectingPage"));
    shown_at = eng::time().time;
    frames(2);
    EXPECT_FALSE(page().seat_lit(0)) << "the player side connects anew";
    double connected = 0;
    run_to_completion(connected);
    ASSERT_TRUE(page().canStartGame);
    EXPECT_TRUE(page().seat_lit(0));
    EXPECT_TRUE(page().seat_lit(1));
    run_game(1.2);
    EXPECT_EQ(eng::SceneManager::active_name(), menu_names::RaceScene);
  }
}

// One seat lights for each rider found, in step with the search: the player's as the player
// side connects, an opponent's as its slot connects, and never one for a slot still searching.
TEST_F(OpponentSearchTest, TheSeatRowLightsOneSeatPerRiderFound) {
  open_search("SixPlayersButton");
  bool player_was_dark = false;
  int most_lit = 0;
  while (!page().canStartGame && eng::time().time < shown_at + 10) {
    frames(1);
    if (LevelSelection::_instance)
      LevelSelection::_instance->cancel_invoke(std::string(menu_names::GoToInGame));
    ASSERT_EQ(page().seat_lit(0), page().isConnected);
    player_was_dark = player_was_dark || !page().seat_lit(0);
    int lit = 0;
    for (size_t k = 0; k < 5; ++k) {
      ASSERT_EQ(page().seat_lit(k + 1), slots()[k]->isConnected) << k;
      lit += page().seat_lit(k + 1) ? 1 : 0;
      eng::Image* seat = eng::ui::image_of(page().seats[k + 1]);
      ASSERT_NE(seat, nullptr);
      EXPECT_EQ(seat->color.a < 1, !slots()[k]->isConnected) << "a waiting seat is drawn dim";
    }
    most_lit = std::max(most_lit, lit);
  }
  EXPECT_TRUE(player_was_dark);
  EXPECT_EQ(most_lit, 5);
}

TEST_F(OpponentSearchTest, MissingOrEmptyNamesAndPicturesFallBackToBuiltInOnes) {
  const std::optional<std::string> texts[] = {std::nullopt, "", "\n  \n"};
  for (const auto& t : texts) {
    fresh_store();
    MenuResources::override_text(page_names::ainames, t);
    MenuResources::override_pictures(page_names::newPictures, {});
    open_search("FourPlayersButton");
    run_until(7.1);
    for (OnlinePlayerDetails* s : slots()) {
      if (!s->game_object()->active_in_hierarchy()) continue;
      EXPECT_TRUE(s->isConnected);
      EXPECT_FALSE(s->name.empty());
      EXPECT_TRUE(static_cast<bool>(s->profilePic->sprite)) << "a picture is shown";
    }
  }
}

}  // namespace
