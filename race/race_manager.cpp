#include "race/race_manager.h"

#include <engine/object.h>

#include <algorithm>

#include "bike/bike_controller.h"
#include "race/biker_details.h"
#include "race/game_manager.h"
#include "race/player.h"
#include "race/race_names.h"
#include "race/rank_manager.h"

void RaceManager::on_create() {
  _instance = this;
  isRaceStarted = false;
  isRaceEnd = false;
  register_operation(std::string(race_names::CheckRankingUpdate), [this] { CheckRankingUpdate(); });
}

void RaceManager::InsertAllRacersInList() {
  for (eng::GameObject* bike : currentAiBikes) allRacers.push_back(bike);
  eng::GameObject* player =
      GameManager::_instance ? GameManager::_instance->currentPlayerBike : nullptr;
  allRacers.insert(allRacers.begin(), player);
  if (RankManager::instance) RankManager::instance->InsertNamesInTextField();
  myPlayer = player ? player->get_component<BikerDetails>() : nullptr;
}

void RaceManager::StartRace() {
  for (BikeController* bike : eng::find_objects_of_type<BikeController>())
    bike->enableControlls = true;
  // Every race has at least the player's bike controller, so this is the moment each of
  // them raises the flag; raising it once here also starts a race whose bikes have none.
  isRaceStarted = true;
  const std::vector<BikerDetails*> records = eng::find_objects_of_type<BikerDetails>();
  racer.assign(records.begin(), records.end());
  invoke_repeating(std::string(race_names::CheckRankingUpdate), 0, kRankingPeriod);
}

void RaceManager::CheckRankingUpdate() {
  RankManager* board = RankManager::instance ? RankManager::instance.get() : nullptr;
  if (!board) return;
  for (BikerDetails* r : racer) {
    if (!r) continue;
    board->SetRank(Player(r->name, r->distance, 0, r));
    board->ApplyRowIcons();
    // The highlight follows the player's record, not its name, so a rider who shares the
    // player's name never takes it.
    if (r == myPlayer) board->HighlightRowOf(myPlayer);
  }
  // Entries ranked after the player's in this pass can still move the player's row; the
  // highlight is set once more on the finished board so it never lags a pass behind.
  if (myPlayer) board->HighlightRowOf(myPlayer);
  board->LayOutDistanceList(myPlayer);
}

int RaceManager::finish_place(const BikerDetails* r) const {
  if (!r) return 0;
  auto it = std::find(finishers.begin(), finishers.end(), r);
  return it == finishers.end() ? 0 : static_cast<int>(it - finishers.begin()) + 1;
}

void RaceManager::EndRace() {
  for (BikeController* bike : eng::find_objects_of_type<BikeController>())
    if (bike->controltype == BikeController::controlType::PLAYER ||
        bike->controltype == BikeController::controlType::AI)
      isRaceStarted = false;
}
