#pragma once
// RaceManager: starts the race, keeps the lists of racers and, twice a second of game time,
// turns the racer records into a ranking that the rank board shows. The finishing order itself
// is recorded at the finish line (`rank`, `racersTimeOfComplete`, `isRaceEnd`).
#include <engine/component.h>
#include <engine/handle.h>
#include <engine/ui_image.h>
#include <engine/world.h>

#include <string>
#include <vector>

namespace eng {
class GameObject;
class Text;
}  // namespace eng

class BikerDetails;

class RaceManager : public eng::Component {
 public:
  /// Seconds of game time between two ranking passes.
  static constexpr float kRankingPeriod = 0.5f;

  /// The live race manager, set when it is created.
  static inline eng::InstanceSlot<RaceManager> _instance;

  /// Rider icons: entries 0 to 4 for the computer riders, 9 for the player (scene-set).
  std::vector<eng::Sprite> aiIcons;
  /// Rider names used when the race scene is opened without the menu (scene-set, five).
  std::vector<std::string> aiPlayerNames;
  /// The computer riders in creation order (race setup fills it).
  std::vector<eng::Handle<eng::GameObject>> currentAiBikes;
  /// Names in finishing order and their finish times (the finish line fills them).
  std::vector<std::string> rank;
  std::vector<float> racersTimeOfComplete;
  /// The racer records in the order they crossed the finish, beside `rank` (the finish line
  /// fills it). A finished racer keeps this place on the board and in the report.
  std::vector<eng::Handle<const BikerDetails>> finishers;
  bool isRaceStarted = false;
  /// True once any racer has crossed the finish.
  bool isRaceEnd = false;
  /// One distance text per computer rider (scene-set).
  std::vector<eng::Text*> distanceTxt;
  int targetDistance = 0;  ///< not used
  /// The player bike first, then the computer riders in creation order.
  std::vector<eng::Handle<eng::GameObject>> allRacers;
  eng::GameObject* slotsParent = nullptr;  ///< not used
  /// The player's racer record.
  eng::Handle<BikerDetails> myPlayer;
  eng::Text* myPlayerSlotTxt = nullptr;  ///< not used
  eng::Image* myPlayerSlot = nullptr;    ///< not used
  /// Every racer record in the scene, collected at the start of the race.
  std::vector<eng::Handle<BikerDetails>> racer;

  /// Called by race setup once the riders exist: fills `allRacers`, writes the initial board
  /// and takes the player's record.
  void InsertAllRacersInList();
  /// Gives every bike its controls, starts the race and the ranking passes.
  void StartRace();
  /// One ranking pass: every record is entered into the board, the rows get their racers'
  /// icons, and the player's row is highlighted.
  void CheckRankingUpdate();
  /// The 1-based place in which `racer` crossed the finish; 0 while it is still riding.
  int finish_place(const BikerDetails* racer) const;
  /// Clears `isRaceStarted` on every bike; nothing in the race flow calls it.
  void EndRace();

  void on_create() override;
};
