#pragma once
// GameManager: the race scene's controller. The scene holds every level of every race size
// and every garage bike, all inactive; GameManager turns that stock into one race. When it is
// created it starts the level-1 intro video, the help panel or the countdown; before its first
// frame it activates the chosen level and bike; a timed call right after creates the computer
// riders next to the player, fills the racer records the rank board shows and sets the
// two-racer opponent's strength.
//
// The race screen's buttons and the boost meter (pause, resume, restart, home, skip, camera,
// boost, stunt, coins) are operations of GameManager too (race/game_manager_controls.cpp).
#include <engine/component.h>
#include <engine/handle.h>
#include <engine/object.h>
#include <engine/sequence.h>
#include <engine/world.h>

#include <memory>
#include <string>
#include <vector>

#include "state/pref_keys.h"

namespace eng {
class AudioClip;
class AudioSource;
class Button;
class Image;
class Text;
}  // namespace eng

class BikeController;

class GameManager : public eng::Component {
 public:
  /// Race size of this race.
  enum class playVs { onePlayer = 0, twoPlayers = 1, fourPlayers = 2, sixPlayers = 3 };

  /// The live race controller, set when it is created.
  static inline eng::InstanceSlot<GameManager> _instance;
  /// The game manager acts before every bike in each phase: the boost meter it fills and
  /// drains in a physics step is what the bikes read in the same step (race/STEP_ORDER.md).
  static constexpr int kExecutionOrder = -100;
  /// The preference key the help panel's continue writes "false" under.
  static inline std::string help{pref_keys::help.name};

  // --- scene-set, in the order the race screen declares them ---
  eng::Text* coinScore = nullptr;       ///< coin pickup indicator
  float totalboost = 450;               ///< capacity of the boost meter
  eng::Image* boosterSlider = nullptr;  ///< the boost meter (a filled image)
  eng::GameObject* boostEffect1 = nullptr;
  eng::GameObject* boostEffect2 = nullptr;
  bool boost = false;         ///< the boost button is held
  bool boosttrigger = false;  ///< boosting refills the meter
  float currentboost = 0;     ///< meter content; = totalboost before the first frame
  eng::GameObject* homeLoading = nullptr;
  eng::GameObject* Cam1 = nullptr;  ///< the two race cameras of the camera button
  eng::GameObject* Cam2 = nullptr;
  eng::GameObject* skipBtn = nullptr;        ///< skip button of the intro video
  eng::GameObject* CutsceneVid = nullptr;    ///< the intro video shown before level 1
  eng::GameObject* mainCam = nullptr;        ///< race camera shown when the intro or help ends
  eng::GameObject* startCutscene = nullptr;  ///< start sequence shown during the countdown
  eng::GameObject* finalCam1 = nullptr;      ///< finish cameras
  eng::GameObject* finalCam2 = nullptr;
  eng::GameObject* PausePannel = nullptr;
  eng::GameObject* raceCompletePage = nullptr;
  eng::GameObject* levelFReward = nullptr;  ///< first-race reward page
  eng::Button* stuntBtn = nullptr;
  /// One player bike per garage bike, indexed by garage index (0 to 9).
  std::vector<eng::GameObject*> playerBikes;
  /// Computer-rider bike templates (at least five), copied for the riders of a race.
  std::vector<eng::Prefab> aiBikes;
  /// The level objects of the two-, four- and six-racer sizes, indexed by level − 1.
  std::vector<eng::GameObject*> mode1Levels, mode2Levels, mode3Levels;
  int levelNumber = 1;  ///< the level being raced, 1-based
  /// Garage index of the player's bike (scene-set from 1 when the scene is opened alone).
  int bikeNumber = 1;
  eng::GameObject* myLevel = nullptr;  ///< the active level object
  eng::Handle<eng::GameObject> currentPlayerBike;
  eng::Text* raceCountDownTxt = nullptr;  ///< countdown text, hidden when the race starts
  eng::GameObject* raceCountDownPopup = nullptr;
  /// Coins paid for each level, indexed by level − 1.
  std::vector<int> levelReward;
  eng::GameObject* loading = nullptr;  ///< animated loading view (high-end devices)
  eng::GameObject* staticLoading = nullptr;
  BikeController* myBikeController = nullptr;     ///< not used by the race flow
  eng::Text* levelText = nullptr;                 ///< shows the level number
  eng::GameObject* snowParticleEffect = nullptr;  ///< falling snow, shown on snow levels
  eng::GameObject* startStand = nullptr;          ///< the start stand at the player's start
  /// The start stands created for the race (the player's included in a one-racer race).
  std::vector<eng::GameObject*> startStandList;
  eng::GameObject* topBarUI = nullptr;
  /// The race screen's parts that only serve the ride (rank board, route map, level badge,
  /// distances, objective, speedometer, boost button and meter, top bar, stunt button): the
  /// player's finish hides them all as the finish camera takes over.
  std::vector<eng::GameObject*> rideHud;
  /// Fire template and resetting image used by the bike controller when a bike breaks.
  eng::Prefab fireEffect;
  eng::GameObject* resettingImg = nullptr;
  eng::GameObject* helpImg = nullptr;           ///< the in-race help panel
  int aiCount = 0;                              ///< computer riders created (0, 1, 3 or 5)
  playVs PlayVs = playVs::twoPlayers;           ///< the race size of this race
  std::shared_ptr<eng::AudioClip> playBgSound;  ///< race background music
  std::shared_ptr<eng::AudioClip> raceWinClip, racelooseClip;  ///< not used by the race flow
  eng::AudioSource* playBg = nullptr;                          ///< background music player
  bool isInsertedAleardy = false;  ///< the player's racer record has been filled
  float textSize = 5;              ///< not used by the race flow
  /// Levels on which a two-racer opponent is easy, medium, hard; any other is extrahard.
  std::vector<int> easycontrollsarray{1, 2, 3};
  std::vector<int> mediumcontrollsarray{4, 5, 6};
  std::vector<int> hardcontrollsarray{7, 8, 9, 10};
  eng::GameObject* UICanvas = nullptr;  ///< race UI canvas (receives the touch controls)

  // --- scene-set extras of this game ---
  /// The template `startStand` was built from; the riders' stands are copies of it.
  eng::Prefab startStandPrefab;
  /// The player's name on the board when the scene was opened on its own.
  std::string testPlayerName;

  // --- race setup ---
  /// Activates the chosen level and bike, then asks for the riders; before the first frame.
  void SetLevelsAndBikes();
  /// Puts the reward bike (garage bike 2) into use on the first entry into level 2.
  void GetBikeIN2ndLevel();
  /// Creates the computer riders (timed call "GenerateAiBike" after 0 s).
  void GenerateAiBike();
  /// Fills the player's racer record.
  void InsertPlayerRankImage();
  /// Sets the strength of the single opponent of a two-racer race by the level number.
  void Set2PlayerDifficulty();
  /// The intro video: 5 s, the skip offer, 5.2 s, then the help panel or the countdown.
  eng::Sequence EndCutscene();
  /// The countdown: the start sequence for 4.7 s of game time, then the race starts.
  /// `waitTime` is not used.
  eng::Sequence RaceCountDown(float waitTime);

  // --- in-race controls ---
  /// The help panel's continue button: shows the countdown pop-up, starts the countdown,
  /// hides the panel and stores "help" = "false" and "GameHelp" = 1 (so the panel shows only
  /// once on every device).
  void HelpContinueClick();

  // --- in-race controls and finish (race/game_manager_controls.cpp) ---
  /// Game seconds the coin indicator shows after a pickup; real seconds of the home loading
  /// view.
  static constexpr float kCoinIndicatorSeconds = 0.2f;
  static constexpr float kHomeLoadingSeconds = 5.0f;
  /// The pause button: silences everything, stops game time (physics, game-time waits and
  /// timed calls), shows `PausePannel`, requests an interstitial, logs "pause_btn_clicked".
  void Pausefunc();
  /// The pause panel's resume: panel hidden, time scale 1, the saved master volume back.
  void Resume();
  /// Restart (pause panel and the results page's retry): time scale 1, the loading view, and
  /// the race scene reloads on the same level.
  void Reset();
  /// The results page's home: home loading view, then the menu after 5 s of real time.
  void Home();
  /// The pause panel's home: logs the race size's pause-home event, then the home loading
  /// view (remote switch "vako_loading_homebutton" on) or the menu at once.
  void Pause_Home();
  /// Waits 5 s of real time (also while paused), then LoadHomeScene().
  eng::Sequence HomeLoading();
  /// Loads the menu scene (build index 1).
  void LoadHomeScene();
  /// The intro video's skip: ends the video sequence and goes on to the countdown or the
  /// help panel; the music channel comes back on as at the video's normal end.
  void SkipCutscene();
  /// The race camera button: toggles `Cam1` / `Cam2` by the stored "Cam".
  void CamChange();
  /// The boost button pressed / released: `boost` on / off (the player's bike acts on it
  /// while the meter holds some).
  void SpeedBooster();
  void SpeedNormal();
  /// The stunt button: the player bike performs a random stunt.
  void PerformStunts();
  /// A coin pickup: starts collectedCoins().
  void coinCount();
  /// Shows `coinScore`, adds 10 coins (raising allCashUpdate), hides it 0.2 s (game) later.
  eng::Sequence collectedCoins();
  /// Moves the stunt button and the top bar off screen (the finish).
  void HideIngameUI();
  /// Opens the results (the first-race reward page's button).
  void TryThis();
  /// Copies the theme's environment into the scene again (without its music).
  void EnableEnvironment();
  /// Scene events: the win sound (background music stopped), or the music stopped.
  void PlayRaceWinSound();
  void PlayRaceLooseSound();
  /// The boost meter, every physics step before the bikes': refill, use, effects and display.
  void on_fixed_update() override;
  /// Master volume in force when the pause began (< 0: not paused since the scene began).
  float volume_before_pause = -1;

  void on_create() override;
  void on_start() override;

 private:
  /// The garage index the race rides: "selectedPlayer" when the player owns that bike, else 0.
  int owned_selection();
  /// The level array of this race size, or nullptr for onePlayer.
  const std::vector<eng::GameObject*>* levels_of_race_size() const;
  void deactivate_all_levels();
  /// The help panel instead of the countdown (shown while "GameHelp" is not 1).
  void show_help_panel();
  /// What follows the intro video, at its end or on a skip: the countdown once the help was
  /// seen, else the help panel (stored as seen).
  void after_intro();
  void log_level_start() const;
};
