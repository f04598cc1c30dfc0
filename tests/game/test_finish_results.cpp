// The finish line and the results page in a real race scene: racers are put across the
// level's finish trigger and the real trigger contact, timed calls and page logic take it
// from there.
#include <engine/render.h>
#include <engine/scene.h>
#include <engine/ui_image.h>

#include "race/finish_names.h"
#include "race/level_fail.h"
#include "race/race_report.h"
#include "race/rank_manager.h"
#include "race/smooth_follow.h"
#include "race_finish_fixture.h"
#include "state/race_defaults.h"

namespace {

namespace fn = finish_names;

// The first-race reward granted already: the results page opens straight after the finish.
void first_reward_granted() {
  // Both values are stored, as they are after a real grant. Owning bike 2 is enough by itself to
  // skip the reward page, as WithBikeTwoOwnedTheResultsOpenDirectly checks.
  pref_keys::level_1_reward.set(1);
  pref_keys::UnlockedPlayer.set(2, pref_keys::Purchased);
}

// Levels count from 1 and the reward list from 0, so level 6 reads entry 5. The level must be at
// least 1.
int reward_of_level(int level) { return RaceDefaults::load()->levelReward[level - 1]; }

class FinishResultsTest : public RaceFinishTest {
 protected:
  // Starts a race and finishes it with the player in `position` (1-based): the riders ahead
  // cross first, then the player.
  void race_to_results(int racers, int level, int position) {
    start_race(racers, level);
    std::vector<eng::GameObject*> order;
    // The player is racer 0, so the riders sent ahead start at index 1: for position 3, racers 1
    // and 2 cross and then the player. The position must not exceed the number of racers, or the
    // index runs past the list. Riders behind the player are not put across at all. The this-> is
    // needed because the parameter hides the method of the same name.
    for (int i = 1; i < position; ++i) order.push_back(this->racers()[i]);
    order.push_back(player());
    finish_in_order(order);
    run_game(kToResults);
  }
};

TEST_F(FinishResultsTest, SecondOfTwoLosesWithTheMessageRetryAndHome) {
  first_reward_granted();
  // A balance other than zero shows that a loss neither pays nor takes coins, and gives the fail
  // view a number to display.
  pref_keys::totalCoins.set(120);
  race_to_results(2, 3, 2);

  ASSERT_TRUE(shown("raceCompletePage"));
  EXPECT_EQ(text_of("completeHelpTxt"), "YOU MUST COME \n 1st POSITION TO UNLOCK NEXT LEVEL.");
  EXPECT_EQ(text_of("continueBtnTxt"), "RETRY");
  EXPECT_TRUE(shown("retryBtn"));
  EXPECT_TRUE(shown("homeBtn"));
  EXPECT_TRUE(shown("levelFailedImg"));
  EXPECT_FALSE(shown("continueBtn"));
  EXPECT_FALSE(shown("twoXRewardBtn"));
  EXPECT_FALSE(shown("levelcompleteImg"));
  EXPECT_EQ(text_of("levelRewardTxt"), "0");
  EXPECT_EQ(pref_keys::totalCoins.get(), 120);
  // The fail view on the loss branch shows the balance.
  EXPECT_TRUE(shown(std::string(fn::levelFailView)));
  EXPECT_EQ(text_of("totalCoinsText"), "120");
  // The whole list is compared, so an extra event fails the test as well as a wrong one.
  EXPECT_EQ(events(), std::vector<std::string>{"mode_1_level_3_failed"});
  EXPECT_EQ(LevelSelection::_instance->levelNumber, 3) << "a retry replays the same level";
}

TEST_F(FinishResultsTest, EachRaceSizeWinsInTheBandItsLossMessageAsksFor) {
  struct Case {
    int racers, position;
    bool won;
    std::string message, event;
  };
  // Each race size has its last winning place and its first losing one: 1 and 2 of two, 2 and 3 of
  // four, 3 and 4 of six. The winning band is the front half of the field, and the mode number in
  // the event is half the number of racers.
  const Case cases[] = {
      {2, 1, true, "", "mode_1_level_5_complete"},
      {2, 2, false, std::string(fn::TwoPlayersLossMessage), "mode_1_level_5_failed"},
      {4, 2, true, "", "mode_2_level_5_complete"},
      {4, 3, false, std::string(fn::FourPlayersLossMessage), "mode_2_level_5_failed"},
      {6, 3, true, "", "mode_3_level_5_complete"},
      {6, 4, false, std::string(fn::SixPlayersLossMessage), "mode_3_level_5_failed"},
  };
  first_reward_granted();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.racers) + " racers, position " + std::to_string(c.position));
    // The balance goes back to zero for each case because the check below expects the reward
    // alone, not a sum over the earlier wins.
    pref_keys::totalCoins.set(0);
    race_to_results(c.racers, 5, c.position);
    EXPECT_EQ(finish().myRank, c.position);
    EXPECT_EQ(shown("continueBtn"), c.won);
    EXPECT_EQ(shown("retryBtn"), !c.won);
    EXPECT_EQ(pref_keys::totalCoins.get(), c.won ? reward_of_level(5) : 0);
    if (c.won) {
      EXPECT_FALSE(shown("completeHelpTxt")) << "the message is hidden on a win";
    } else {
      EXPECT_EQ(text_of("completeHelpTxt"), c.message);
    }
    // Only the last event is compared, since a win sends others before the one that names the mode
    // and level.
    EXPECT_EQ(events().back(), c.event);
    // A win already moves the selected level on to 6 when the results open, while a loss leaves it
    // at 5 for the retry.
    EXPECT_EQ(LevelSelection::_instance->levelNumber, c.won ? 6 : 5);
  }
}

TEST_F(FinishResultsTest, ASixRacerSecondPlaceOnLevelTwelveSendsTheResultEventsInOrder) {
  first_reward_granted();
  race_to_results(6, 12, 2);
  const auto& sent = AnalyticsService::sent();
  // This stops the test before the entries below are indexed if fewer events were sent.
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0].name, "Level Complete");
  EXPECT_EQ(sent[0].param, "Level No. ");
  EXPECT_EQ(sent[0].value, 12);
  EXPECT_EQ(sent[1].name, "level_up");
  EXPECT_EQ(sent[1].param, "level");
  EXPECT_EQ(sent[1].value, 12);
  EXPECT_EQ(sent[2].name, "mode_3_level_12_complete");
  EXPECT_TRUE(sent[2].param.empty());
}

TEST_F(FinishResultsTest, TheRaceSceneAnnouncesItsStartAndTheLevelOneIntro) {
  struct Case {
    int racers, level;
    bool high_end;
    std::vector<std::string> events;
  };
  // The level 1 case must stay last: the check after the loop lets its scene run on until the
  // intro ends.
  const Case cases[] = {
      {4, 9, false, {"mode_2_level_9_start"}},
      {2, 1, true, {"level_1_video_start", "mode_1_level_1_start"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.racers) + " racers, level " + std::to_string(c.level));
    // The memory size is set before the scene starts, so that the start already runs with it.
    LaunchOptions::get().device_memory_mb = c.high_end ? kHighEndMemory : kLowEndMemory;
    start_race(c.racers, c.level, true, /*run_countdown=*/false);
    std::vector<std::string> names;
    for (const auto& e : start_events_) names.push_back(e.name);
    EXPECT_EQ(names, c.events);
  }
  // The intro's end, 10.2 s of game time after the start.
  run_game(10.3);
  // Only the end event is expected here, because the events of the start are held apart in
  // start_events_.
  EXPECT_EQ(events(), std::vector<std::string>{"level_1_video_end"});
}

TEST_F(FinishResultsTest, AWinPaysOpensTheNextLevelAndContinuePlaysIt) {
  first_reward_granted();
  // Level 4 is the highest one open, so winning it must raise the count to 5.
  pref_keys::levelUnlocked_twoPlayers.set(4);
  pref_keys::totalCoins.set(1000);
  race_to_results(2, 4, 1);

  EXPECT_EQ(pref_keys::totalCoins.get(), 1000 + reward_of_level(4));
  EXPECT_EQ(text_of("levelRewardTxt"), std::to_string(reward_of_level(4)));
  EXPECT_EQ(pref_keys::levelUnlocked_twoPlayers.get(), 5);
  EXPECT_TRUE(shown("continueBtn"));
  EXPECT_TRUE(shown("twoXRewardBtn"));
  EXPECT_TRUE(shown("levelcompleteImg"));
  EXPECT_FALSE(shown(std::string(fn::levelFailView)));
  EXPECT_EQ(LevelSelection::_instance->levelNumber, 5);

  // Shown again, the page keeps its result and pays nothing more.
  named("raceCompletePage")->set_active(false);
  named("raceCompletePage")->set_active(true);
  EXPECT_EQ(pref_keys::totalCoins.get(), 1000 + reward_of_level(4));
  EXPECT_EQ(LevelSelection::_instance->levelNumber, 5);

  // The count is taken before the tap, so a load that happens at once, without the wait, is
  // noticed too.
  const int loads = eng::SceneManager::load_count();
  tap("continueBtn");
  EXPECT_FALSE(shown("completePannel"));
  EXPECT_TRUE(shown("loading") || shown("staticLoading")) << "a loading view covers the wait";
  // The two runs bracket the delay: no load 0.2 s before it is over, and exactly one by 0.2 s
  // after it.
  run_game(LevelComplete::kLoadDelay - 0.2);
  EXPECT_EQ(eng::SceneManager::load_count(), loads) << "the loading view shows for 3 s";
  run_game(0.4);
  EXPECT_EQ(eng::SceneManager::load_count(), loads + 1);
  EXPECT_EQ(eng::SceneManager::active_name(), "InGame");
  // The new scene gets two frames before its game manager is asked for the level.
  frames(2);
  EXPECT_EQ(gm().levelNumber, 5);
}

TEST_F(FinishResultsTest, AWinRaisesTheOpenCountOnlyFromTheHighestOpenLevel) {
  struct Case {
    int level, count_before, count_after;  // count_before 0: never stored
  };
  // Winning level 4 with 4 open gives 5. Level 3 with 7 open is a replay and changes nothing.
  // Level 15 stays at 15 because there is no level 16, while 14 still reaches 15. With nothing
  // stored, level 1 counts as open, so winning it gives 2.
  const Case cases[] = {{4, 4, 5}, {3, 7, 7}, {15, 15, 15}, {14, 14, 15}, {1, 0, 2}};
  first_reward_granted();
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    // The key is erased and not set to 0, since a stored zero is a different state from one that
    // was never written.
    if (c.count_before)
      pref_keys::levelUnlocked_fourPlayers.set(c.count_before);
    else
      pref_keys::levelUnlocked_fourPlayers.erase();
    race_to_results(4, c.level, 1);
    EXPECT_EQ(pref_keys::levelUnlocked_fourPlayers.get(), c.count_after);
    // This holds through all the cases because nothing here writes the two-player key, so any
    // value in it would come from a win in the wrong race size.
    EXPECT_EQ(pref_keys::levelUnlocked_twoPlayers.present(), false) << "other sizes untouched";
  }
}

TEST_F(FinishResultsTest, WinningTheLastLevelOffersHomeAndContinueGoesToTheMenu) {
  first_reward_granted();
  // All 15 levels are open already, so the count must stay put and the button has no next level to
  // offer.
  pref_keys::levelUnlocked_twoPlayers.set(15);
  race_to_results(2, 15, 1);
  EXPECT_EQ(text_of("continueBtnTxt"), "Home");
  EXPECT_EQ(pref_keys::levelUnlocked_twoPlayers.get(), 15);
  tap("continueBtn");
  run_game(LevelComplete::kLoadDelay + 0.1);
  EXPECT_EQ(eng::SceneManager::active_name(), "MainMenu");
}

TEST_F(FinishResultsTest, TheDoublingVideoPaysTheRewardOnceMore) {
  first_reward_granted();
  pref_keys::totalCoins.set(0);
  race_to_results(2, 6, 1);  // level 6 pays 500
  // The figures 500 and 1000 below rest on this level's reward, so the test stops here if the race
  // data changes.
  ASSERT_EQ(reward_of_level(6), 500);
  EXPECT_EQ(text_of("levelRewardTxt"), "500");
  EXPECT_EQ(pref_keys::totalCoins.get(), 500);

  // Without an ad facade the button's video request finds no ad: nothing is paid.
  tap(std::string(fn::Two_x));
  EXPECT_EQ(pref_keys::totalCoins.get(), 500);

  LevelComplete& page = *LevelComplete::instance;
  page.Two_X();  // the watched video's reward
  EXPECT_EQ(text_of("levelRewardTxt"), "1000");
  EXPECT_EQ(pref_keys::totalCoins.get(), 1000);
  EXPECT_FALSE(page.Two_x->interactable);
  // A direct call gets past the disabled button, so Two_X itself has to refuse the second payment.
  page.Two_X();
  EXPECT_EQ(pref_keys::totalCoins.get(), 1000) << "one doubling per results page";
}

TEST_F(FinishResultsTest, TheFirstFinishedRaceGivesBikeTwoBeforeTheResults) {
  start_race(2, 1);                          // bike 2 not owned, no reward yet
  // The player comes second of two here, which shows that the reward does not depend on winning.
  finish_in_order({racers()[1], player()});  // whatever the position
  run_game(LevelCompleteTrigger::kCamChangeDelay + 0.05);
  // This is the view for a player who did not come first. The test in which the player wins
  // expects finalCam1.
  EXPECT_TRUE(shown("finalCam2"));
  EXPECT_FALSE(shown("finalCam1"));
  EXPECT_FALSE(shown("levelFReward"));
  // The page delay runs after the camera delay, so the reward page is due at the sum of both. The
  // 0.05 s from the first run carries over as the margin.
  run_game(LevelCompleteTrigger::kPageDelay);
  EXPECT_TRUE(shown("levelFReward"));
  EXPECT_FALSE(shown("raceCompletePage"));
  // Both values are stored by the time the reward page shows, before its button is tapped.
  EXPECT_EQ(pref_keys::level_1_reward.get(), 1);
  EXPECT_EQ(pref_keys::UnlockedPlayer.get(2), pref_keys::Purchased);

  run_game(3);
  EXPECT_FALSE(shown("raceCompletePage")) << "only the reward page's button opens the results";
  tap(std::string(fn::levelFRewardBtn));
  EXPECT_TRUE(shown("raceCompletePage"));
  EXPECT_FALSE(shown("levelFReward"));
}

TEST_F(FinishResultsTest, WithBikeTwoOwnedTheResultsOpenDirectly) {
  pref_keys::UnlockedPlayer.set(2, pref_keys::Purchased);
  race_to_results(2, 2, 1);
  EXPECT_TRUE(shown("raceCompletePage"));
  // The reward flag stays unwritten: skipping the reward page is not recorded as a grant.
  EXPECT_EQ(pref_keys::level_1_reward.present(), false);
}

TEST_F(FinishResultsTest, RowsShowTheFinishingOrderWithTimesAndMarkThePlayer) {
  first_reward_granted();
  start_race(4, 2);
  eng::GameObject* first = racers()[2];
  // The time given belongs to the first finisher and each one after it gets 1.25 s more, so the
  // player has 47.25 + 1.25 = 48.50.
  finish_in_order({first, player()}, 47.25f);
  run_game(kToResults);

  const std::string player_name = player()->get_component<BikerDetails>()->name;
  EXPECT_EQ(text_of("rankNames0"), first->get_component<BikerDetails>()->name);
  EXPECT_EQ(text_of("timeDetails0"), "47.25 S");
  EXPECT_EQ(text_of("rankNames1"), player_name);
  EXPECT_EQ(text_of("timeDetails1"), "48.50 S");
  EXPECT_TRUE(shown("rankRow1"));
  EXPECT_FALSE(shown("rankRow2")) << "only finished racers have rows";
  EXPECT_EQ(named("rankRow1")->get_component<eng::Image>()->sprite.name, "player_row");
  EXPECT_EQ(named("rankRow0")->get_component<eng::Image>()->sprite.name, "result_row");

  // A rider finishing while the page is open appears below the player.
  eng::GameObject* late = racers()[1];
  late->get_component<BikerDetails>()->currentTime = 61.004f;
  // The race goes on taking finishers after the player's own finish. One physics step lets the
  // trigger contact happen and one frame lets the open page draw the new row, where 61.004 is
  // shown with two decimals as 61.00.
  put_across_finish(late);
  steps(1);
  frames(1);
  EXPECT_TRUE(shown("rankRow2"));
  EXPECT_EQ(text_of("rankNames2"), late->get_component<BikerDetails>()->name);
  EXPECT_EQ(text_of("timeDetails2"), "61.00 S");
}

// After a finish the rank board, the results rows and the report tell one story: finishers in
// the order they crossed (wherever they roll afterwards), then the riders still on the track.
TEST_F(FinishResultsTest, TheRankBoardKeepsFinishersInTheOrderTheyCrossed) {
  first_reward_granted();
  start_race(4, 2);
  auto record = [](eng::GameObject* b) { return b->get_component<BikerDetails>(); };
  eng::GameObject* winner = racers()[2];
  finish_in_order({winner, player()});
  // The winner is carried back to the start, behind the riders still racing.
  BikeController* c = winner->get_component<BikeController>();
  // Five units behind racer 3 and three above it, so a board sorted by distance alone would drop
  // the winner below riders who have not finished.
  const eng::Vec2 back =
      racers()[3]->get_component<BikeController>()->chassis()->position() + eng::Vec2{-5, 3};
  const eng::Vec2 delta = back - c->chassis()->position();
  // The chassis and both wheels move by the same amount, which keeps the bike's shape. Moving the
  // chassis alone would pull the parts away from each other.
  for (eng::Rigidbody2D* rb : {c->chassis(), c->frontwheel, c->backwheel})
    rb->set_position(rb->position() + delta);

  // The times add up: the checks come at 0.6 s, at 2.6 s and at 2.6 s plus kToResults, by which
  // time the results page is open for the row checks after the loop.
  for (double t : {0.6, 2.0, kToResults}) {
    run_game(t);
    SCOPED_TRACE(testing::Message() << "after " << t << " s more");
    const RankManager& board = *RankManager::instance;
    EXPECT_EQ(board.txtRanks[0]->text, RankManager::row_text(0, record(winner)->name));
    EXPECT_EQ(board.txtRanks[1]->text, RankManager::row_text(1, record(player())->name));
    EXPECT_EQ(board.racer_in_row(0), record(winner));
    EXPECT_EQ(board.racer_in_row(1), record(player()));
    // The riders still racing follow, closest to the finish first.
    const BikerDetails* third = board.racer_in_row(2);
    const BikerDetails* fourth = board.racer_in_row(3);
    // Both riders must exist before their distances are read.
    ASSERT_TRUE(third && fourth);
    EXPECT_LE(third->distance, fourth->distance);
    // Place 0 means that the rider has not finished, as places count from 1.
    EXPECT_EQ(race().finish_place(third), 0);
    // The report's positions are the board's.
    const nlohmann::json r = RaceReport::section();
    // The report lists racers in the order of the field, not of the finish: entry 2 is the winner
    // and entry 0 the player.
    EXPECT_EQ(r["racers"][2]["position"], 1);
    EXPECT_EQ(r["racers"][0]["position"], 2);
    EXPECT_EQ(r["player_position"], 2);
  }
  EXPECT_EQ(text_of("rankNames0"), record(winner)->name);
  EXPECT_EQ(text_of("rankNames1"), record(player())->name);
}

TEST_F(FinishResultsTest, ARacerIsEnteredOnceHoweverOftenItCrosses) {
  start_race(2, 2);
  eng::GameObject* rider = racers()[1];
  finish_in_order({rider});
  // The rider goes through the trigger again in two ways, by being placed across it directly and
  // then by the fixture's full finishing routine. Neither may add an entry.
  put_across_finish(rider);
  steps(3);
  finish_in_order({rider});
  EXPECT_EQ(race().rank.size(), 1u);
  // The counter counts racers entered, not contacts with the trigger.
  EXPECT_EQ(finish().triggeredCount, 1);
  // The race counts as ended although the player has not crossed the line.
  EXPECT_TRUE(race().isRaceEnd);
  EXPECT_FALSE(rider->get_component<BikeController>()->enableControlls);
  EXPECT_TRUE(rider->get_component<BikeController>()->reachedFinish);
  EXPECT_TRUE(rider->get_component<BikerDetails>()->stopCurrentTime);
}

TEST_F(FinishResultsTest, ThePlayersFinishHidesTheRaceUiAndFliesTheCamera) {
  first_reward_granted();
  start_race(2, 2);
  // The pointer is taken before the finish, so that the checks below look at the same rig that
  // followed the bike during the ride.
  eng::GameObject* rig = gm().mainCam;
  finish_in_order({player()});
  EXPECT_EQ(finish().myRank, 1);
  // The follower has to let go of the bike, or it would pull against the flight to the finish
  // position. The rig itself stays active, as checked below, because only the following ends.
  EXPECT_FALSE(rig->get_component<SmoothFollow>()->setPlyaerBike);
  EXPECT_EQ(rig->get_component<SmoothFollow>()->playerBike, nullptr);
  EXPECT_TRUE(shown("finalCam1"));
  EXPECT_TRUE(rig->active_self());
  for (eng::GameObject* fx : finish().particleEffs) EXPECT_TRUE(fx->active_self());
  ASSERT_NE(gm().UICanvas, nullptr);
  EXPECT_FALSE(gm().UICanvas->active_self());
  // The ride's HUD goes too: the finish camera has the screen.
  EXPECT_GE(gm().rideHud.size(), 9u);
  for (eng::GameObject* o : gm().rideHud) EXPECT_FALSE(o->active_self()) << o->name;
  for (const char* name : {"RankBoard", "SpeedoMeter", "boostBtn", "stuntBtn"})
    EXPECT_FALSE(shown(name)) << name;

  // The extra 0.1 s puts the check after the end of the flight, when the camera should rest on its
  // target.
  run_game(LevelCompleteTrigger::kCamFlightSeconds + 0.1);
  const eng::Vec3 cam = finish().mainCam->transform().position();
  const eng::Vec3 target = finish().finishCamPos->transform().position();
  EXPECT_NEAR(cam.x, target.x, 0.01f);
  EXPECT_NEAR(cam.y, target.y, 0.01f);
  EXPECT_NEAR(cam.z, target.z, 0.01f);
}

TEST_F(FinishResultsTest, TheRaceReportTakesTheFinishingList) {
  first_reward_granted();
  start_race(2, 2);
  finish_in_order({racers()[1], player()}, 52.5f);
  const nlohmann::json r = RaceReport::section();
  EXPECT_EQ(r["player_position"], 2);
  ASSERT_EQ(r["racers"].size(), 2u);
  EXPECT_EQ(r["racers"][0]["finished"], true);
  EXPECT_EQ(r["racers"][0]["position"], 2);
  // The player is entry 0 and crossed second, so the time is 52.5 + 1.25 = 53.75.
  EXPECT_NEAR(r["racers"][0]["time"].get<double>(), 53.75, 1e-6);
  EXPECT_EQ(r["racers"][1]["position"], 1);
}

TEST_F(FinishResultsTest, AOneRacerRideDecidesNothing) {
  first_reward_granted();
  pref_keys::totalCoins.set(70);
  start_race(2, 2);
  // The scene is started with two racers, and the mode is switched before the player crosses, so
  // the finish already sees a ride without opponents.
  gm().PlayVs = GameManager::playVs::onePlayer;
  finish_in_order({player()});
  run_game(kToResults);
  EXPECT_TRUE(shown("raceCompletePage"));
  EXPECT_EQ(pref_keys::totalCoins.get(), 70);
  EXPECT_TRUE(events().empty());
  // The player crossed first, which in a two-player race would have moved the selected level on to
  // 3.
  EXPECT_EQ(LevelSelection::_instance->levelNumber, 2);
}

}  // namespace
