// Race setup: the computer riders for each race size, their names and icons, the two-racer
// opponent's strength by level, the reward bike on level 2, and the command-line path.
#include <engine/object.h>
#include <engine/ui_text.h>

#include <memory>
#include <vector>

#include "bike/bike_controller.h"
#include "frontend/online_player_details.h"
#include "race/level_data.h"
#include "race/race_content.h"
#include "race/rider_icons.h"
#include "race_scene_fixture.h"
#include "state/bike_table.h"
#include "state/my_save_data.h"
#include "state/race_choice.h"
#include "ui/slots_holder.h"

namespace {

struct RiderCase {
  int racers;
  GameManager::playVs play_vs;
  int riders;
};

class RiderCreation : public RaceSceneTest, public ::testing::WithParamInterface<RiderCase> {};

TEST_P(RiderCreation, RidersFromTheTemplatesInTheLanesBehindThePlayer) {
  const RiderCase c = GetParam();
  open_race(c.racers, 4);
  ASSERT_TRUE(GameManager::_instance);
  EXPECT_EQ(gm().PlayVs, c.play_vs);
  EXPECT_EQ(gm().aiCount, c.riders);
  ASSERT_EQ(static_cast<int>(race().currentAiBikes.size()), c.riders);
  ASSERT_NE(gm().currentPlayerBike, nullptr);
  const eng::Vec3 player = gm().currentPlayerBike->transform().position();
  for (int i = 0; i < c.riders; ++i) {
    eng::GameObject* rider = race().currentAiBikes[i];
    SCOPED_TRACE(i);
    // A copy of template i: the builder names each rider after its template.
    EXPECT_EQ(rider->name, "AiBike" + std::to_string(i));
    EXPECT_EQ(rider->tag, race_names::OpponentTag);
    const eng::Vec3 p = rider->transform().position();
    EXPECT_FLOAT_EQ(p.z, player.z + 2.0f * (i + 1));
    EXPECT_NEAR(p.x, player.x, 0.05f);
    EXPECT_NEAR(p.y, player.y, 0.05f);
    // Its own start stand in its lane.
    ASSERT_LT(static_cast<size_t>(i), gm().startStandList.size());
    EXPECT_FLOAT_EQ(gm().startStandList[i]->transform().position().z,
                    gm().startStand->transform().position().z + 2.0f * (i + 1));
    // Its racer record: fallback name of its place, icon i, distance text i.
    BikerDetails* r = record(rider);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->name, RaceContent::get().defaults().aiPlayerNames[i]);
    EXPECT_EQ(RiderIcons::style_of(r->icon), i);
    EXPECT_EQ(r->distanceTxt, race().distanceTxt[i]);
  }
  EXPECT_EQ(gm().startStandList.size(), static_cast<size_t>(c.riders));
  // The player first, then the riders in creation order; one board row each.
  ASSERT_EQ(race().allRacers.size(), static_cast<size_t>(c.riders + 1));
  EXPECT_EQ(race().allRacers[0], gm().currentPlayerBike);
  ASSERT_TRUE(SlotsHolder::_instance);
  const auto& slots = SlotsHolder::_instance->slot;
  for (size_t row = 0; row < slots.size(); ++row)
    EXPECT_EQ(slots[row]->active_self(), static_cast<int>(row) <= c.riders) << row;
  // The player's record: the test name and the player's icon.
  EXPECT_EQ(record(gm().currentPlayerBike)->name, RaceContent::get().defaults().testPlayerName);
  EXPECT_EQ(RiderIcons::style_of(record(gm().currentPlayerBike)->icon), RiderIcons::kPlayerIcon);
}

INSTANTIATE_TEST_SUITE_P(RaceSizes, RiderCreation,
                         ::testing::Values(RiderCase{2, GameManager::playVs::twoPlayers, 1},
                                           RiderCase{4, GameManager::playVs::fourPlayers, 3},
                                           RiderCase{6, GameManager::playVs::sixPlayers, 5}));

struct DifficultyCase {
  int level;
  BikeController::Difficulty expected;
};

class TwoRacerStrength : public RaceSceneTest,
                         public ::testing::WithParamInterface<DifficultyCase> {};

TEST_P(TwoRacerStrength, FollowsTheLevelNumber) {
  open_race(2, GetParam().level);
  ASSERT_EQ(race().currentAiBikes.size(), 1u);
  auto* bike = race().currentAiBikes[0]->get_component<BikeController>();
  ASSERT_NE(bike, nullptr);
  EXPECT_EQ(bike->difficulty, GetParam().expected);
}

using D = BikeController::Difficulty;
INSTANTIATE_TEST_SUITE_P(Levels, TwoRacerStrength,
                         ::testing::Values(DifficultyCase{1, D::easy}, DifficultyCase{3, D::easy},
                                           DifficultyCase{4, D::medium},
                                           DifficultyCase{6, D::medium}, DifficultyCase{7, D::hard},
                                           DifficultyCase{10, D::hard},
                                           DifficultyCase{11, D::extrahard},
                                           DifficultyCase{12, D::extrahard},
                                           DifficultyCase{15, D::extrahard}));

TEST_F(RaceSceneTest, FourAndSixRacerRidersKeepTheirTemplatesStrength) {
  auto loaded = BikeTable::load();
  ASSERT_TRUE(loaded) << loaded.error();
  const BikeTable& table = loaded.value();
  for (int racers : {4, 6}) {
    open_race(racers, 12);
    for (size_t i = 0; i < race().currentAiBikes.size(); ++i)
      EXPECT_EQ(
          static_cast<int>(race().currentAiBikes[i]->get_component<BikeController>()->difficulty),
          static_cast<int>(table.riders[i].difficulty))
          << racers << " racers, rider " << i;
  }
}

TEST_F(RaceSceneTest, FromTheMenuRidersCarryTheOpponentsNamesAndThePlayerItsOwn) {
  open_options(6, 3);
  race_choice::cameFromMenu = true;
  pref_keys::playername.set("Ada");
  my_SaveData::selectedPlayer = 4;
  pref_keys::UnlockedPlayer.set(4, pref_keys::Purchased);
  // The menu's choices: six racers on level 3, and only three opponents found (a short
  // list: the last two riders take their places' fallback names).
  static auto level = std::make_shared<LevelSelection>();
  static auto mode = std::make_shared<ModeSelection>();
  static auto page = std::make_shared<Multiplayerpage>();
  level->levelNumber = 3;
  mode->noOfRacers = ModeSelection::NoOfRacers::six;
  page->ais.clear();
  for (const char* name : {"Kit", "Rue", "Kit"}) {
    auto slot = std::make_shared<OnlinePlayerDetails>();
    slot->name = name;
    page->ais.push_back(slot);
  }
  LevelSelection::_instance = level.get();
  ModeSelection::_instance = mode.get();
  Multiplayerpage::_instance = page.get();
  load_race();

  EXPECT_EQ(gm().levelNumber, 3);
  EXPECT_EQ(gm().bikeNumber, 4);
  EXPECT_EQ(gm().currentPlayerBike, gm().playerBikes[4]);
  ASSERT_EQ(race().currentAiBikes.size(), 5u);
  const auto& fallback = RaceContent::get().defaults().aiPlayerNames;
  const std::vector<std::string> expected = {"Kit", "Rue", "Kit", fallback[3], fallback[4]};
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(record(race().currentAiBikes[i])->name, expected[i]);
  EXPECT_EQ(record(gm().currentPlayerBike)->name, "Ada");
  EXPECT_EQ(gm().levelText->text, "3");
}

// The race rides a bike the player owns: a stored selection of one not owned (or of no bike)
// rides the first bike.
TEST_F(RaceSceneTest, FromTheMenuTheRaceRidesOnlyAnOwnedBike) {
  struct Case {
    int selected;
    bool owned;
    int rides;
  };
  for (const Case c : {Case{4, false, 0}, Case{12, true, 0}, Case{-3, true, 0}, Case{5, true, 5}}) {
    SCOPED_TRACE(c.selected);
    eng::prefs().open_memory();
    pref_keys::GameHelp.set(1);
    open_options(2, 3);
    race_choice::cameFromMenu = true;
    my_SaveData::selectedPlayer = c.selected;
    if (c.owned && c.selected >= 0) pref_keys::UnlockedPlayer.set(c.selected, pref_keys::Purchased);
    static auto level = std::make_shared<LevelSelection>();
    static auto mode = std::make_shared<ModeSelection>();
    level->levelNumber = 3;
    mode->noOfRacers = ModeSelection::NoOfRacers::two;
    LevelSelection::_instance = level.get();
    ModeSelection::_instance = mode.get();
    load_race();
    EXPECT_EQ(gm().currentPlayerBike, gm().playerBikes[c.rides]);
    EXPECT_TRUE(gm().currentPlayerBike->active_self());
  }
}

TEST_F(RaceSceneTest, CommandLinePathCountsTheBikeFromOneAndSeedsTheRunWideLevel) {
  open_race(4, 9, 3);
  EXPECT_EQ(gm().bikeNumber, 3);
  EXPECT_EQ(gm().currentPlayerBike, gm().playerBikes[2]);
  EXPECT_TRUE(gm().currentPlayerBike->active_self());
  EXPECT_EQ(gm().myLevel, gm().mode2Levels[8]);
  ASSERT_TRUE(LevelSelection::_instance.has_value());
  EXPECT_EQ(LevelSelection::_instance->levelNumber, 9);
  // Exactly one level object and one garage bike are active.
  int levels = 0, bikes = 0;
  for (auto* arr : {&gm().mode1Levels, &gm().mode2Levels, &gm().mode3Levels})
    for (eng::GameObject* l : *arr) levels += l->active_self();
  for (eng::GameObject* b : gm().playerBikes) bikes += b->active_self();
  EXPECT_EQ(levels, 1);
  EXPECT_EQ(bikes, 1);
  EXPECT_EQ(gm().mode1Levels.size(), 15u);

  // A won level raises the run-wide level; the reload plays the next one.
  LevelSelection::_instance->levelNumber += 1;
  load_race();
  EXPECT_EQ(gm().levelNumber, 10);
  EXPECT_EQ(gm().myLevel, gm().mode2Levels[9]);
}

TEST_F(RaceSceneTest, RewardBikeReplacesTheChoiceOnceOnLevelTwo) {
  pref_keys::level_1_reward.set(1);
  open_race(4, 2, 6);
  EXPECT_EQ(gm().currentPlayerBike, gm().playerBikes[2]);
  EXPECT_EQ(gm().bikeNumber, 2);
  EXPECT_FALSE(gm().playerBikes[5]->active_self());
  EXPECT_EQ(pref_keys::selectedPlayer.get(), 2);
  EXPECT_EQ(pref_keys::bikereward.get(), 1);
  // Its rider record is the one the board and the camera use.
  EXPECT_EQ(race().allRacers[0], gm().playerBikes[2]);

  // The next race on level 2 uses the choice.
  open_race(4, 2, 6);
  EXPECT_EQ(gm().currentPlayerBike, gm().playerBikes[5]);
}

TEST_F(RaceSceneTest, NoRewardBikeBeforeTheFirstRaceRewardOrOnOtherLevels) {
  open_race(2, 2, 6);
  EXPECT_EQ(gm().currentPlayerBike, gm().playerBikes[5]);
  EXPECT_FALSE(pref_keys::bikereward.present());
  pref_keys::level_1_reward.set(1);
  open_race(2, 3, 6);
  EXPECT_EQ(gm().currentPlayerBike, gm().playerBikes[5]);
  EXPECT_FALSE(pref_keys::bikereward.present());
}

// The scene holds every level of every race size but builds only the one it races: the others
// stay empty until a race picks them.
TEST_F(RaceSceneTest, OnlyTheRacedLevelIsBuilt) {
  open_race(4, 9);
  for (auto* arr : {&gm().mode1Levels, &gm().mode2Levels, &gm().mode3Levels})
    for (eng::GameObject* l : *arr) {
      const bool raced = l == gm().myLevel;
      EXPECT_EQ(!l->transform().children().empty(), raced) << l->name;
      EXPECT_EQ(l->get_component<LevelData>() != nullptr, raced) << l->name;
    }
  ASSERT_NE(gm().myLevel->child("FinishCollider"), nullptr);
  EXPECT_EQ(LevelData::_instance.get(), gm().myLevel->get_component<LevelData>());

  LevelSelection::_instance->levelNumber += 1;
  load_race();
  EXPECT_EQ(gm().myLevel, gm().mode2Levels[9]);
  EXPECT_NE(gm().myLevel->child("FinishCollider"), nullptr);
  EXPECT_TRUE(gm().mode2Levels[8]->transform().children().empty());
}

TEST_F(RaceSceneTest, ContentIsReadOncePerRun) {
  open_race(2, 1);
  const int loads = RaceContent::load_count();
  open_race(6, 15);
  open_race(4, 7);
  EXPECT_EQ(RaceContent::load_count(), loads);
}

}  // namespace
