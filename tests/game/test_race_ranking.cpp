// The rank board and the racer records: ranking order, row texts, the player's highlight, the
// row icons, the distance texts, and what a paused game does to them.
#include <engine/object.h>
#include <engine/render.h>
#include <engine/time.h>
#include <engine/ui_image.h>
#include <engine/ui_rect_transform.h>
#include <engine/ui_text.h>
#include <engine/ui_text_label_3d.h>

#include <string>
#include <vector>

#include "race/name_tag.h"
#include "race/player.h"
#include "race/rank_manager.h"
#include "race/rider_icons.h"
#include "race_scene_fixture.h"
#include "state/rider_names.h"

namespace {

class RankingTest : public RaceSceneTest {
 protected:
  void SetUp() override {
    RaceSceneTest::SetUp();
    pref_keys::GameHelp.set(1);
  }
  static RankManager& board() { return *RankManager::instance; }
  static std::vector<std::string> rows() {
    std::vector<std::string> out;
    for (eng::Text* t : board().txtRanks) out.push_back(t->text);
    return out;
  }
  static eng::Image* background(size_t row) {
    return board().txtRanks[row]->game_object()->parent()->get_component<eng::Image>();
  }
  static eng::Image* icon(size_t row) {
    return board()
        .txtRanks[row]
        ->game_object()
        ->parent()
        ->children()[1]
        ->get_component<eng::Image>();
  }
};

TEST_F(RankingTest, SortsByDistanceClosestFirstEqualDistancesInEntryOrder) {
  open_race(6, 7);
  const std::vector<std::pair<std::string, float>> entries = {{"A", 120}, {"B", 80}, {"C", 80},
                                                              {"D", 300}, {"E", 10}, {"F", 55}};
  for (const auto& [name, d] : entries) board().SetRank(Player(name, d));
  EXPECT_EQ(rows(),
            (std::vector<std::string>{"1 . E", "2 . F", "3 . B", "4 . C", "5 . A", "6 . D"}));
  // Updating a known entry keeps its place in the entry order.
  board().SetRank(Player("C", 80));
  board().SetRank(Player("B", 80));
  EXPECT_EQ(rows()[2], "3 . B");
  EXPECT_EQ(rows()[3], "4 . C");
}

TEST_F(RankingTest, RacersSharingANameAreStillTwoRows) {
  open_race(4, 5);
  // Three riders, two of them called like the player.
  const std::string same = record(gm().currentPlayerBike)->name;
  record(race().currentAiBikes[0])->name = same;
  record(race().currentAiBikes[2])->name = same;
  run_countdown();
  run_game(0.6);
  std::vector<std::string> r = rows();
  int named = 0;
  for (size_t i = 0; i < 4; ++i) named += r[i] == RankManager::row_text(i, same);
  EXPECT_EQ(named, 3);
  EXPECT_EQ(board().players.size(), 4u);
  // The highlight goes to the player's own row only.
  int highlighted = 0;
  for (size_t i = 0; i < board().txtRanks.size(); ++i) {
    const bool mine = board().racer_in_row(i) == record(gm().currentPlayerBike);
    highlighted += background(i)->sprite.name == RiderIcons::player_row().name;
    EXPECT_EQ(background(i)->sprite.name == RiderIcons::player_row().name, mine) << i;
  }
  EXPECT_EQ(highlighted, 1);
}

TEST_F(RankingTest, BoardStartsWithThePlayerOnTopAndHighlightsWithinHalfASecond) {
  open_race(6, 7);
  EXPECT_EQ(rows()[0], RankManager::row_text(0, record(gm().currentPlayerBike)->name));
  for (size_t i = 1; i < 6; ++i)
    EXPECT_EQ(rows()[i], RankManager::row_text(i, record(race().currentAiBikes[i - 1])->name));
  run_countdown();
  run_game(0.5);
  for (size_t i = 0; i < board().txtRanks.size(); ++i) {
    const bool mine = board().racer_in_row(i) == record(gm().currentPlayerBike);
    EXPECT_EQ(background(i)->sprite.name,
              mine ? RiderIcons::player_row().name : RiderIcons::other_row().name)
        << i;
    EXPECT_EQ(board().txtRanks[i]->color, mine ? eng::Color(0, 0, 0, 1) : eng::Color(1, 1, 1, 1));
  }
}

TEST_F(RankingTest, EachRowShowsTheIconOfTheRacerItLists) {
  open_race(6, 7);
  run_countdown();
  run_game(2.0);  // the riders pull away from the standing player
  for (size_t i = 0; i < 6; ++i) {
    const BikerDetails* r = board().racer_in_row(i);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(board().txtRanks[i]->text, RankManager::row_text(i, r->name));
    EXPECT_EQ(icon(i)->sprite.name, r->icon.name) << i;
  }
}

TEST_F(RankingTest, RecordsMeasureOnlyWhileTheRaceRunsAndStandStillWhilePaused) {
  open_race(2, 6);
  BikerDetails* me = record(gm().currentPlayerBike);
  const std::string before = me->distanceTxt->text;
  run_game(2.0);
  EXPECT_EQ(me->distance, 0.0f);
  EXPECT_EQ(me->currentTime, 0.0f);
  EXPECT_EQ(me->distanceTxt->text, before);
  run_game(3.0);
  ASSERT_TRUE(race().isRaceStarted);
  EXPECT_GT(me->distance, 100.0f);
  EXPECT_EQ(me->distanceTxt->text, BikerDetails::distance_text(me->name, me->distance));
  const float t = me->currentTime;
  const std::vector<std::string> board_before = rows();
  eng::time().time_scale = 0;
  run_real(1.5);
  EXPECT_EQ(me->currentTime, t);
  EXPECT_EQ(rows(), board_before);
  eng::time().time_scale = 1;
}

// The name of the names file that the renderer's font draws widest.
std::string widest_rider_name() {
  auto names = RiderNames::load();
  EXPECT_TRUE(static_cast<bool>(names));
  if (!names) return {};
  std::string widest;
  for (const std::string& n : names.value().names)
    if (eng::Text::measure_width(n, 21, true) > eng::Text::measure_width(widest, 21, true))
      widest = n;
  return widest;
}

eng::Rect canvas_rect(const eng::GameObject* o) {
  return o->get_component<eng::RectTransform>()->canvas_rect();
}

bool inside(const eng::Rect& in, const eng::Rect& out) {
  constexpr float e = 0.01f;
  return in.x >= out.x - e && in.y >= out.y - e && in.x + in.w <= out.x + out.w + e &&
         in.y + in.h <= out.y + out.h + e;
}

// Where a text's widest line ends, as laid out in its rect (shrunk if it had to be).
float text_right(const eng::Text& t) {
  const eng::Rect r = canvas_rect(t.game_object());
  const eng::Text::Layout l = t.layout_for({r.w, r.h});
  float widest = 0;
  for (const std::string& line : l.lines)
    widest = std::max(widest, eng::Text::measure_width(line, l.size, t.bold));
  return r.x + widest;
}

TEST_F(RankingTest, TheLongestNameFitsItsRankRowDistanceRowAndNameTag) {
  const std::string longest = widest_rider_name();
  ASSERT_FALSE(longest.empty());
  open_race(6, 3);
  BikerDetails* me = record(gm().currentPlayerBike);
  BikerDetails* rider = record(race().currentAiBikes[2]);
  me->name = longest;
  rider->name = longest;
  run_countdown();
  run_game(1.0);  // the names show above the bikes 5 s after the scene starts

  const eng::GameObject* panel = object("DistanceBack");
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->active_in_hierarchy());
  float last_row_top = -1;
  for (size_t i = 0; i < 6; ++i) {
    const BikerDetails* r = board().racer_in_row(i);
    ASSERT_NE(r, nullptr) << i;
    // The board's row: the text stays inside the row, and on the player's row short of the tag.
    const eng::Text& row = *board().txtRanks[i];
    const eng::GameObject* row_obj = row.game_object()->parent();
    EXPECT_TRUE(inside(canvas_rect(row.game_object()), canvas_rect(row_obj))) << i;
    EXPECT_LE(text_right(row), canvas_rect(row.game_object()).x + canvas_rect(row.game_object()).w)
        << row.text;
    if (r == me) {
      const eng::GameObject* tag = row_obj->children()[2];
      ASSERT_TRUE(tag->active_self());
      EXPECT_LT(text_right(row), canvas_rect(tag).x) << row.text;
    }
    // The distance list: the same racer on the same row, inside the one panel, in order.
    const eng::Text& dist = *r->distanceTxt;
    EXPECT_EQ(dist.text, BikerDetails::distance_text(r->name, r->distance));
    const eng::Rect d = canvas_rect(dist.game_object());
    EXPECT_TRUE(inside(d, canvas_rect(panel))) << dist.text;
    EXPECT_LE(text_right(dist), d.x + d.w) << dist.text;
    EXPECT_GT(d.y, last_row_top) << dist.text;
    last_row_top = d.y;
    EXPECT_EQ(dist.color == eng::Color::hex(0xffc93c), r == me) << dist.text;
  }

  // The tags above the two bikes, as the renderer drew them, hold the whole name.
  ASSERT_NE(eng::Renderer::get()->render_offscreen(), nullptr);
  for (const BikerDetails* r : {me, rider}) {
    ASSERT_EQ(r->meshText->text, longest);
    const NameTag* tag = r->meshText->game_object()->get_component<NameTag>();
    ASSERT_NE(tag, nullptr);
    ASSERT_TRUE(tag->drawn().shown);
    EXPECT_GT(tag->drawn().text.w, 0);
    EXPECT_TRUE(inside(tag->drawn().text, tag->drawn().tag));
  }
}

TEST_F(RankingTest, TheDistanceListSitsRightUnderTheBoardsLastRacerRow) {
  for (const int racers : {2, 4, 6}) {
    SCOPED_TRACE(racers);
    open_race(racers, 1);
    run_countdown();
    run_game(1.0);
    const eng::GameObject* panel = object("DistanceBack");
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->active_in_hierarchy());
    const eng::Rect last_row =
        canvas_rect(board().txtRanks[static_cast<size_t>(racers - 1)]->game_object()->parent());
    const eng::Rect list = canvas_rect(panel);
    // Below the last racer's row (canvas y runs down), within a row gap of it, never over it.
    const float gap = list.y - (last_row.y + last_row.h);
    EXPECT_GE(gap, 0.0f);
    EXPECT_LE(gap, 12.0f);
  }
}

TEST(RacerRecordText, NameThenTheRoundedDistance) {
  struct Case {
    float d;
    const char* text;
  };
  for (const Case c : {Case{57.4f, "Zoe : 57"}, Case{57.5f, "Zoe : 58"}, Case{0.49f, "Zoe : 0"},
                       Case{1210.6f, "Zoe : 1211"}})
    EXPECT_EQ(BikerDetails::distance_text("Zoe", c.d), c.text) << c.d;
}

TEST(RankingEntryText, DistanceInItsShortestFormThenTheName) {
  EXPECT_EQ(Player("Lu", 80).ToString(), "80__Lu");
  EXPECT_EQ(Player("Lu", 57.4f).ToString(), "57.4__Lu");
  EXPECT_EQ(Player("Lu", 0.5f).ToString(), "0.5__Lu");
}

}  // namespace
