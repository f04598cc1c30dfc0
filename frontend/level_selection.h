#pragma once
// LevelSelection: the level page of the menu scene. One grid of 15 level buttons serves all
// three race sizes: the levels the current race size has unlocked are open, the rest locked;
// the newest open level is highlighted and a free-unlock button sits on the first locked
// one. Play opens the opponent search, which asks this page to load the race scene.
//
// The race scene reads `_instance->levelNumber` after the menu scene is gone (the slot shares
// ownership of the component, so it stays readable) and a won race raises it by one so that
// the next load of the race scene plays the next level.
#include <engine/component.h>
#include <engine/math.h>
#include <engine/object.h>
#include <engine/world.h>

#include <vector>

class LevelSelection : public eng::Component {
 public:
  static constexpr int kLevels = 15;
  /// Where the free-unlock button sits in the first locked level button, canvas units.
  static constexpr eng::Vec2 kUnlockFreeOffset{0, -66};
  /// Game seconds from Play to the opponent search page, and from the search's end to the
  /// race.
  static constexpr float kOpenSearchDelay = 0.3f;
  static constexpr float kGoToInGameDelay = 1.0f;
  /// Real seconds of the level loading overlay before the interstitial, and after it.
  static constexpr float kLoadingSeconds = 3.0f;
  static constexpr float kLoadingAdSeconds = 1.0f;
  /// The rewarded-video reward that opens the next level of the current race size.
  static constexpr int kFreeUnlockRewardId = 2;

  /// The level page; also the run-wide chosen level when the race scene was opened on its
  /// own (seeded from --level then).
  static inline eng::InstanceSlot<LevelSelection> _instance;

  /// The chosen level, 1-based.
  int levelNumber = 1;

  // --- scene-set references ---
  /// The level buttons, level 1 first; children: 0 highlight, 1 lock, 2 number text, 3 the
  /// theme strip (the level's theme for the race size in view), 4 the time-trial medal, 5 the
  /// time-trial best time (a time trial shows them on open levels).
  std::vector<eng::GameObject*> Level;
  eng::GameObject* playBtn = nullptr;
  eng::GameObject* unlockFreeBtn = nullptr;
  eng::GameObject* multiPlayerConnectingPage = nullptr;

  /// Registers the operations called by name.
  void on_create() override;
  /// Registers in `_instance`; hides the opponent search page.
  void on_start() override;
  /// Redraws the grid, selects the newest open level, logs "level_selection". The reward for
  /// a watched free-unlock video runs it again.
  void on_enable() override;

  /// Bound to each level button with its level number (1 to 15).
  void SelectLevel(int currentLevel);
  /// Bound to `playBtn`: an open level opens the opponent search 0.3 s later.
  void PlayLevel();
  /// Shows the opponent search page.
  void OpenMultiplayerConnectingPage();
  /// The opponent search has finished: `GoToInGame` 1 s later.
  void LoadIngame();
  /// The search was left through its back button: the search page hides, the race it may
  /// have asked for is called off and the menu music comes back.
  void CloseSearch();
  /// Leaves for the race scene, behind the loading overlay when the remote switch says so.
  void GoToInGame();
  /// Opens, locks and recolours the level buttons for the current race size.
  void CheckLevelUnlock();
  /// CheckLevelUnlock, then selects and highlights the newest open level.
  void CheckActiveLevel();
  /// Bound to `unlockFreeBtn`: asks for the rewarded video that opens the next level.
  void UnlockFreeLevel();

  /// The level loading sequence (real time): 3 s, interstitial, 1 s, race scene.
  eng::Sequence loadingLevel();

  /// The open-level count of the current race size; 0 when no race size is chosen.
  static int unlocked_count();

 private:
  void highlight(int level);
  /// Fills the opponents the race takes its riders' names from, while the menu has no
  /// opponent search page.
  void fill_opponents_without_search();
};
