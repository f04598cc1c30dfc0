#pragma once
// LevelComplete: the results page `raceCompletePage`. When the page is shown it decides once,
// from the player's finishing position and the race size, whether the level counts as won:
// a win pays the level's coin reward, opens the next level of the race size, raises the
// chosen level so the next load plays it, and offers Continue and the doubling video; a loss
// pays nothing, says which position was needed and offers Retry and Home. After every frame
// the finishing-order rows show the racers that have finished, with their times.
//
// Pass bands: two racers win in 1st place, four racers in 1st or 2nd, six racers in 1st to
// 3rd — the positions the loss messages ask for.
#include <engine/component.h>
#include <engine/object.h>
#include <engine/ui_image.h>
#include <engine/world.h>

#include <string>
#include <vector>

namespace eng {
class Button;
class Text;
}  // namespace eng

class LevelComplete : public eng::Component {
 public:
  /// Game seconds of loading view between Continue and the next load.
  static constexpr float kLoadDelay = 3.0f;

  /// Twice the paid reward (shown after doubling).
  int twox = 0;
  /// The paid reward (added again when doubling).
  int onex = 0;
  /// Not used.
  bool levelComp = false;
  /// Set to "InGame" by the rank check; not read.
  std::string SceneToLoad = "MainMenu";
  /// The page, set when it is created.
  static inline eng::InstanceSlot<LevelComplete> _instance;
  /// The page, set before its first frame; the doubling video's reward reaches it here.
  static inline eng::InstanceSlot<LevelComplete> instance;
  /// Background of the player's row (scene-set).
  eng::Sprite playerSprite;
  eng::Text* levelRewardTxt = nullptr;
  /// Set true each time the page is enabled; not read.
  static inline bool isLevelComplete = false;
  /// The level's coin reward.
  int levelCoins = 0;
  /// The player's racer name, taken before the first frame.
  std::string myPlayerName;
  /// The position message of a loss.
  eng::Text* completeHelpTxt = nullptr;
  /// Finishing-order name rows; each text's parent object is the row and carries its image.
  std::vector<eng::Text*> rankNames;
  /// Finish-time texts, one per row.
  std::vector<eng::Text*> timeDetails;
  eng::Text* continueBtnTxt = nullptr;
  /// Not used.
  eng::Text* Title = nullptr;
  eng::GameObject* continueBtn = nullptr;
  eng::GameObject* retryBtn = nullptr;
  /// Plays the race again from its replay file.
  eng::GameObject* replayBtn = nullptr;
  eng::GameObject* twoXRewardBtn = nullptr;
  eng::GameObject* homeBtn = nullptr;
  /// Win and loss headings.
  eng::GameObject* levelcompleteImg = nullptr;
  eng::GameObject* levelFailedImg = nullptr;
  /// The page's panel, hidden when Continue is pressed.
  eng::GameObject* completePannel = nullptr;
  /// The doubling button (inside `twoXRewardBtn`).
  eng::Button* Two_x = nullptr;

  /// Decides win or loss from LevelCompleteTrigger::_instance->myRank and the race size, then
  /// pays, unlocks, sets the buttons and sends the result events. A one-racer race: nothing.
  void CheckPlayerRank();
  /// "totalCoins" += reward; then UpdateCoinText(reward).
  void GiveRewards(int reward);
  /// `twox` = 2 × coins, `onex` = coins; the reward text shows coins.
  void UpdateCoinText(int coins);
  /// Opens the next level of this race size when the level won is the highest open one
  /// (never beyond 15).
  void UpdateLevelsUnlock();
  /// Win buttons and heading; the win sound.
  void LevelWin();
  /// Loss buttons and heading; the fail sound.
  void LevelFailed();
  /// After the doubling video: the text shows `twox`, the button is locked and `onex` is
  /// added to "totalCoins" once more. Pays once per page.
  void Two_X();
  /// The continue button: hides the panel, shows the loading view and loads the next scene
  /// 3 s later.
  void ContinueBtnClick();
  /// The menu after level 15, otherwise the race scene (which plays the raised level).
  void LoadNextScene();
  /// Slides the rows in (local x to 0, 1 s each, easeInBack, staggered by 0.01 s).
  void TweenInNames();

  /// The finishing-order row text for a time: two decimals and " S" ("47.25 S").
  static std::string time_text(float seconds);

  void on_create() override;
  void on_enable() override;
  void on_start() override;
  void on_late_update() override;

 private:
  /// The rows' object (the parent of rankNames[i]), or nullptr.
  eng::GameObject* row(size_t i) const;
  void update_rows();
  bool decided_ = false;
  bool doubled_ = false;
};
