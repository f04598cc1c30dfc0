// The garage: a fresh visit, buying a bike, the swipe list's position to the bike in view,
// the selected-bike rule, the step buttons and the way out to the level page.
#include <engine/render.h>
#include <engine/time.h>
#include <engine/ui_canvas_group.h>
#include <engine/ui_rect_transform.h>
#include <engine/ui_text.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "frontend/bike_selection_manager.h"
#include "frontend/cam_manager.h"
#include "services/remote_config.h"
#include "state/content_loader.h"
#include "state/my_save_data.h"
#include "state/pref_keys.h"
#include "test_frontend_fixture.h"
#include "ui/keep_inside_view.h"

namespace {

using namespace pref_keys;
namespace fs = std::filesystem;

class GarageTest : public FrontendTest {
 protected:
  /// The menu, then Play and two racers: the garage is showing.
  void open_garage() {
    open_menu();
    tap("PlayButton");
    tap("TwoPlayersButton");
    frames(2);
    ASSERT_TRUE(active("BikeSelection"));
    ASSERT_TRUE(CamManager::Instance);
  }
  static CamManager& cams() { return *CamManager::Instance; }
  static BikeSelectionManager& garage() { return *BikeSelectionManager::instance; }
  /// Entry width plus spacing of the list.
  static float pitch() {
    float w = eng::ui::rect_of(cams().sampleListenItem)->size().x;
    return w + cams().HLG->get_component<eng::LayoutGroup>()->spacing;
  }
  /// Puts the list where `entries` entries have scrolled by, and lets one frame run.
  void scroll_to(float entries) {
    eng::ui::rect_of(cams().contentPannel)->set_anchored_position({-entries * pitch(), 0});
    frames(1);
  }
  /// The bike in view after the list has been put on entry `k` and the bars have settled.
  void view(int k) {
    scroll_to(static_cast<float>(k));
    frames(20);
  }
};

TEST_F(GarageTest, FreshGarageShowsTheFreeBikeSelectedAndNoPreviousButton) {
  selectedPlayer.set(4);  // left from an earlier run; the garage selects what it shows
  open_garage();
  EXPECT_EQ(cams().i, 0);
  EXPECT_EQ(garage().current, 0);
  EXPECT_EQ(text("bikePrice"), "Free");
  EXPECT_TRUE(active("startSpec"));
  EXPECT_TRUE(active("SelectBtn"));
  EXPECT_FALSE(active("BuySpec"));
  EXPECT_FALSE(active("PrevBtn"));
  EXPECT_TRUE(active("NextBtn"));
  EXPECT_EQ(UnlockedPlayer.get(0), Purchased);
  EXPECT_EQ(selectedPlayer.get(), 0);
  EXPECT_FALSE(active("bikeBadge0/lockedImg"));
  EXPECT_TRUE(active("bikeBadge0/markImg"));
  EXPECT_TRUE(active("bikeBadge1/lockedImg"));
  EXPECT_EQ(text("bikeBadge0/bikeNumberText"), "1");
}

TEST_F(GarageTest, BuyingTakesExactlyThePriceOnlyWhenTheBalanceCoversIt) {
  struct Case {
    int balance;
    bool bought;
  };
  const Case cases[] = {{1499, false}, {1500, true}, {5000, true}};
  for (const Case& c : cases) {
    fresh_store();
    totalCoins.set(c.balance);
    open_garage();
    view(1);
    const int price = garage().Bikes[1].CoinsPrice;
    ASSERT_EQ(price, 1500) << "the table's second bike";
    EXPECT_EQ(text("bikePrice"), "$ 1500");
    int raised = 0;
    auto h = my_SaveData::allCashUpdate.subscribe([&] { ++raised; });
    tap("BuyButton");
    my_SaveData::allCashUpdate.unsubscribe(h);
    EXPECT_EQ(totalCoins.get(), c.bought ? c.balance - price : c.balance) << c.balance;
    EXPECT_EQ(raised, c.bought ? 1 : 0) << c.balance;
    EXPECT_EQ(UnlockedPlayer.get(1) == Purchased, c.bought) << c.balance;
    EXPECT_EQ(active("bikeBadge1/lockedImg"), !c.bought) << c.balance;
    EXPECT_EQ(selectedPlayer.get(), c.bought ? 1 : 0) << c.balance;
    EXPECT_EQ(active("startSpec"), c.bought) << c.balance;
    // An owned bike reads as owned, not at its price.
    EXPECT_EQ(text("bikePrice"), c.bought ? "Purchased" : "$ 1500") << c.balance;
    EXPECT_EQ(active("notEnoughCoins"), !c.bought) << c.balance;
    EXPECT_EQ(text("garageCoinsText"), std::to_string(totalCoins.get()));
  }
}

TEST(GarageList, PositionToIndexRoundsHalvesToEvenAndStopsAtTheEnds) {
  const float w = 200, s = 20, p = w + s;
  const std::pair<float, int> cases[] = {{0, 0},         {-p, 1},        {-0.4f * p, 0},
                                         {-0.5f * p, 0}, {-1.5f * p, 2}, {-2.5f * p, 2},
                                         {-3.5f * p, 4}, {-8.6f * p, 9}, {-9 * p, 9},
                                         {-25 * p, 9},   {300, 0}};
  for (auto [x, want] : cases) EXPECT_EQ(CamManager::index_for(x, w, s), want) << x / p;
}

TEST_F(GarageTest, TheBikeInViewFollowsTheList) {
  open_garage();
  const std::pair<float, int> cases[] = {{1, 1}, {2.5f, 2}, {3.5f, 4}, {12, 9}, {0, 0}};
  for (auto [entries, want] : cases) {
    scroll_to(entries);
    EXPECT_EQ(cams().i, want) << entries;
    EXPECT_EQ(garage().current, want) << entries;
    EXPECT_TRUE(active("bikeBadge" + std::to_string(want) + "/markImg")) << entries;
  }
}

TEST_F(GarageTest, ALockedBikeInViewKeepsTheSelectionAndHidesTheStartControls) {
  UnlockedPlayer.set(3, Purchased);
  open_garage();
  view(3);
  EXPECT_EQ(selectedPlayer.get(), 3);
  view(4);  // a locked coin bike
  EXPECT_EQ(selectedPlayer.get(), 3);
  EXPECT_FALSE(active("startSpec"));
  EXPECT_TRUE(active("BuyButton"));
  EXPECT_TRUE(active("unlockFree"));
  view(5);  // a prize bike: neither buying nor video, the note instead of a price
  EXPECT_EQ(selectedPlayer.get(), 3);
  EXPECT_FALSE(active("BuySpec"));
  EXPECT_FALSE(active("startSpec"));
  EXPECT_TRUE(active("prizeNote"));
}

// The garage opens on the bike the player rides and changes nothing until the player browses;
// a stored bike the player does not own opens on the first bike instead.
TEST_F(GarageTest, TheGarageOpensOnTheSelectedBikeAndLeavingKeepsIt) {
  struct Case {
    int stored;
    bool owned;
    int opens_on;
  };
  for (const Case c : {Case{3, true, 3}, Case{6, false, 0}, Case{0, true, 0}}) {
    SCOPED_TRACE(c.stored);
    eng::prefs().open_memory();
    settle_store();
    selectedPlayer.set(c.stored);
    if (c.owned) UnlockedPlayer.set(c.stored, Purchased);
    for (int visit = 0; visit < 2; ++visit) {
      open_garage();
      run_game(1.0);
      EXPECT_EQ(cams().i, c.opens_on) << "visit " << visit;
      EXPECT_EQ(garage().current, c.opens_on);
      EXPECT_TRUE(active("bikeBadge" + std::to_string(c.opens_on) + "/markImg"));
      EXPECT_EQ(selectedPlayer.get(), c.opens_on);
      Menu::_instance->BikeSelectionBackButton();
      frames(2);
      EXPECT_EQ(selectedPlayer.get(), c.opens_on) << "back without choosing";
    }
  }
}

// The redraw runs every frame; an idle garage must not write the store over and over.
TEST_F(GarageTest, AnIdleGarageWritesNothing) {
  UnlockedPlayer.set(2, Purchased);
  selectedPlayer.set(2);
  open_garage();
  frames(2);
  const int before = eng::prefs().writes();
  run_game(10);
  EXPECT_EQ(eng::prefs().writes(), before);
  view(0);  // browsing onto another owned bike selects it: one write
  run_game(1);
  EXPECT_EQ(eng::prefs().writes(), before + 1);
  EXPECT_EQ(selectedPlayer.get(), 0);
}

// With a bikes.json that cannot be read, the garage says so in one line and sells nothing it
// cannot describe: only the first bike is offered, nothing is for sale, and an unlock key
// left from earlier does not make a bike ridable.
TEST_F(GarageTest, BadBikeContentOffersOnlyTheFirstBikeAndSellsNothing) {
  const fs::path dir =
      fs::temp_directory_path() / ("dirtline-bad-bikes-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::copy(ContentLoader::content_dir(), dir, fs::copy_options::recursive);
  std::ofstream(dir / "bikes.json") << "{ \"bikes\": [ broken";
  ContentLoader::set_content_dir(dir.string());
  UnlockedPlayer.set(3, Purchased);
  totalCoins.set(1000000);
  testing::internal::CaptureStderr();
  open_garage();
  const std::string err = testing::internal::GetCapturedStderr();
  size_t lines = 0;
  for (size_t at = err.find("bikes.json: "); at != std::string::npos;
       at = err.find("bikes.json: ", at + 1))
    ++lines;
  EXPECT_EQ(lines, 1u) << "one clear line, however many screens read the table\n" << err;
  for (int k = 0; k < 10; ++k) {
    SCOPED_TRACE(k);
    view(k);
    EXPECT_EQ(active("startSpec"), k == 0);
    EXPECT_FALSE(active("BuyButton"));
    EXPECT_FALSE(active("unlockFree"));
    EXPECT_FALSE(active("prizeNote"));
    EXPECT_EQ(garage().Bikes[k].bikeID, k);
    garage().buyPlayer();
    EXPECT_EQ(totalCoins.get(), 1000000);
  }
  EXPECT_EQ(selectedPlayer.get(), 0);
  ContentLoader::set_content_dir("");
  fs::remove_all(dir);
}

TEST_F(GarageTest, StepButtonsMoveTheListSoTheStepLasts) {
  open_garage();
  tap("NextBtn");
  frames(60);
  EXPECT_EQ(cams().i, 1);
  EXPECT_TRUE(active("PrevBtn"));
  tap("PrevBtn");
  frames(60);
  EXPECT_EQ(cams().i, 0);
  EXPECT_FALSE(active("PrevBtn"));
}

TEST_F(GarageTest, CameraGlidesToTheBikeInViewAndCloserInTheDetailView) {
  open_garage();
  view(2);
  run_game(2);
  const eng::Vec3 list_point = cams().camPos[2]->transform().position();
  EXPECT_LT(eng::Vec3::distance(cams().mainCam->transform().position(), list_point), 0.05f);
  tap("bikeTap");
  EXPECT_TRUE(cams().openSpec);
  EXPECT_TRUE(active("specPanel"));
  EXPECT_FALSE(active("disableOnSpec"));
  EXPECT_FALSE(active("showroomBike1"));
  EXPECT_TRUE(active("showroomBike2"));
  run_game(1.5);
  EXPECT_LT(eng::Vec3::distance(cams().mainCam->transform().position(),
                                cams().camPos2[2]->transform().position()),
            0.05f);
  tap("specBackBtn");
  EXPECT_FALSE(cams().openSpec);
  EXPECT_TRUE(active("showroomBike1"));
  EXPECT_TRUE(active("disableOnSpec"));
}

// Nothing painted in the bike list draws past the list's edges: a picture or text line
// crossing an edge fades out (gone once a fifth of it is out), one inside shows in full,
// frame by frame while the list scrolls from bike 1 to bike 7, at two window shapes.
TEST_F(GarageTest, TheBikeListsPicturesAndTextsStayInsideItsEdges) {
  for (auto [w, h] : {std::pair{1280, 720}, std::pair{2560, 1080}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    eng::Renderer::get()->set_window_size(w, h);
    fresh_store();
    open_garage();
    auto* keep = object("ScrollRect")->get_component<KeepInsideView>();
    ASSERT_NE(keep, nullptr);
    ASSERT_GE(keep->faded().size(), 10u * 4) << "every badge's picture and texts";
    int crossing = 0;
    for (int step = 0; step < 6; ++step) {
      tap("NextBtn");
      for (int f = 0; f < 30; ++f) {
        frames(1);
        const eng::Rect v = eng::ui::rect_of(object("ScrollRect"))->screen_rect();
        for (eng::CanvasGroup* g : keep->faded()) {
          eng::GameObject* o = g->game_object();
          if (!o->active_in_hierarchy()) continue;
          const eng::Rect r = eng::ui::rect_of(o)->screen_rect();
          const float out = std::max(
              {v.x - r.x, r.x + r.w - (v.x + v.w), v.y - r.y, r.y + r.h - (v.y + v.h), 0.0f});
          if (out <= 0.5f) {
            EXPECT_FLOAT_EQ(g->alpha, 1) << o->name;
            continue;
          }
          ++crossing;
          EXPECT_LT(g->alpha, 1) << o->name << " crosses the edge by " << out;
          if (out >= 0.2f * r.w) {
            EXPECT_EQ(g->alpha, 0) << o->name;
          }
        }
      }
    }
    EXPECT_GT(crossing, 0) << "the list scrolled badges across its edges";
  }
  eng::Renderer::get()->set_window_size(1280, 720);
}

// The detail page's note for a bike not yet owned fits its text on one line in its box.
TEST_F(GarageTest, TheLockedBikesNoteOnTheDetailPageFitsItsText) {
  open_garage();
  tap("NextBtn");
  frames(30);
  tap("bikeTap");
  frames(30);
  ASSERT_TRUE(active("specLockedNote"));
  eng::Text* t = eng::ui::text_of(object("specLockedText"));
  ASSERT_NE(t, nullptr);
  const eng::Vec2 box = eng::ui::rect_of(object("specLockedText"))->size();
  EXPECT_LE(t->preferred_size().x, box.x) << t->text;
  const eng::Rect note = eng::ui::rect_of(object("specLockedNote"))->screen_rect();
  EXPECT_GE(note.x, 0);
}

TEST_F(GarageTest, SelectLeavesForTheLevelPageAndBackReturns) {
  open_garage();
  tap("SelectBtn");
  EXPECT_TRUE(active("LevelSelection"));
  EXPECT_FALSE(active("BikeSelection"));
  EXPECT_FALSE(active("All_Bikes"));
  EXPECT_TRUE(active("gameCam"));
  EXPECT_FALSE(active("garrageCam"));
  EXPECT_TRUE(active("Backdrop")) << "the menu's backdrop is back once the garage is gone";
  tap("LevelBackButton");
  EXPECT_TRUE(active("BikeSelection"));
  EXPECT_TRUE(active("garrageCam"));
  EXPECT_FALSE(active("Backdrop"));
}

TEST_F(GarageTest, WithTheLoadingSwitchSelectReachesTheLevelPageSixRealSecondsLater) {
  const std::string flags =
      (std::filesystem::temp_directory_path() / ("dirtline-garage-" + std::to_string(getpid())))
          .string();
  std::ofstream(flags) << R"({"vako_loading_garage_race": true})";
  open_garage();
  ASSERT_TRUE(RemoteConfig::instance);
  RemoteConfig::instance->path = flags;
  ASSERT_TRUE(RemoteConfig::instance->FetchDataAsync());
  tap("SelectBtn");
  EXPECT_TRUE(active("bikeLoading"));
  EXPECT_FALSE(active("All_Bikes"));
  eng::time().time_scale = 0;  // the overlay runs on real time
  run_real(5.8);
  EXPECT_FALSE(active("LevelSelection"));
  run_real(0.3);
  EXPECT_TRUE(active("LevelSelection"));
  EXPECT_FALSE(active("BikeSelection"));
  EXPECT_FALSE(active("bikeLoading"));
  std::filesystem::remove(flags);
}

}  // namespace
