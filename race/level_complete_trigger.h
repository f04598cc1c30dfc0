#pragma once
// LevelCompleteTrigger: on the finish trigger ("FinishCollider") of each level object. Every
// racer that crosses it is entered, in crossing order, in the race's finishing list with its
// race time, and its bike stops taking controls. When the player crosses, the player's
// position is fixed, the race UI is hidden, the camera leaves the bike and flies to the
// finish view, the finish effects start, and a few seconds later (game time) the first-race
// reward page or the results page opens.
//
//   player crosses ─ 1 s camera flight ─ 1.8 s: CamChange (second finish camera)
//                  ─ 2 s later: ShowFirstReward (first race, bike 2 not owned)
//                                or ShowLevelComplete (the results page)
#include <engine/component.h>
#include <engine/object.h>
#include <engine/world.h>

#include <vector>

class BikerDetails;

class LevelCompleteTrigger : public eng::Component {
 public:
  /// Game seconds from the player's finish to the second finish camera, and from there to
  /// the reward or results page.
  static constexpr float kCamChangeDelay = 1.8f;
  static constexpr float kPageDelay = 2.0f;
  /// Seconds of the camera's flight to the finish view.
  static constexpr float kCamFlightSeconds = 1.0f;

  /// The finish trigger of the active level, set when it is created.
  static inline eng::InstanceSlot<LevelCompleteTrigger> _instance;
  /// Not used.
  static inline int btnIndex = 0;

  /// Point the camera flies to (scene-set).
  eng::GameObject* finishCamPos = nullptr;
  /// The main camera's object, taken before the first frame.
  eng::GameObject* mainCam = nullptr;
  /// Finish effects (scene-set), activated when the player finishes.
  std::vector<eng::GameObject*> particleEffs;
  /// Finish entries so far.
  int triggeredCount = 0;
  /// The player's position, 1-based (0 until the player finishes).
  int myRank = 0;

  /// Moves the main camera to `finishCamPos` in 1 s of game time, linear, world space.
  void CamTween();
  /// Activates every object of `particleEffs`.
  void EnableParticleEffect();
  /// The second finish camera; then, 2 s later, the first-race reward or the results page.
  void CamChange();
  /// Grants garage bike 2 once ("level_1_reward" = 1, "UnlockedPlayer2" = "Purchased"),
  /// silences the music and the engines and shows the reward page `levelFReward`.
  void ShowFirstReward();
  /// Music back on, the reward page hidden and the results page shown (which decides win
  /// or loss), the race UI and touch controls hidden, and an interstitial requested.
  void ShowLevelComplete();

  void on_create() override;
  void on_start() override;
  void on_trigger_enter(eng::Collider2D& other) override;

 private:
  /// Hides the race UI, stops the camera following and starts the flight and the effects.
  void player_finished();
  /// Racer records already entered: a racer is entered once, however often it crosses.
  std::vector<const BikerDetails*> entered_;
};
