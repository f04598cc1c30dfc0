/*
 * Runs the results page: it decides the race once, pays for it, and keeps the finishing-order rows
 * up to date. Enabling the page looks up the level's reward and then calls CheckPlayerRank(),
 * which compares the rank stored by LevelCompleteTrigger with the race size's pass band and goes
 * down the win or the loss path. Both paths end in a call to GiveRewards(), whose onex and twox
 * are what Two_X() uses if a rewarded video is watched. Separately, on_late_update() copies
 * finishers from RaceManager into the rows, and the Continue button loads the next scene after a
 * delay.
 */
#include "race/level_complete.h"

#include <engine/scene.h>
#include <engine/tween.h>
#include <engine/ui_builders.h>
#include <engine/ui_button.h>
#include <engine/ui_image.h>
#include <engine/ui_text.h>

#include <cstdio>
#include <string>

#include "bike/bike_controller.h"
#include "race/biker_details.h"
#include "race/finish_names.h"
#include "race/game_manager.h"
#include "race/level_complete_trigger.h"
#include "race/race_manager.h"
#include "race/race_names.h"
#include "race/race_sounds.h"
#include "race/time_trial_result.h"
#include "rewards/reward_manager.h"
#include "services/analytics_events.h"
#include "services/analytics_service.h"
#include "services/local_games_service.h"
#include "state/my_save_data.h"
#include "state/pref_keys.h"
#include "state/race_choice.h"
#include "state/time_trial.h"
#include "ui/graphics_quality_manager.h"

namespace {

void show(eng::GameObject* o, bool on) {
  if (o) o->set_active(on);
}

void show_text_object(eng::Text* t, bool on) {
  if (t && t->game_object()) t->game_object()->set_active(on);
}

void set(eng::Text* t, std::string_view s) {
  if (t) t->text = std::string(s);
}

bool high_end_device() {
  return GraphicsQualityManager::Instance.has_value() &&
         GraphicsQualityManager::Instance->highdevice;
}

// The last level of every race size: winning it opens nothing and Continue goes home.
constexpr int kLastLevel = 15;

// One race size's rule: the worst winning position and the loss message.
struct RaceSizeRule {
  int race_size_index;  // in event names: "mode_" + (index + 1) + "_level_"
  int pass_band;
  std::string_view loss_message;
};

// Gives nullptr for a one-player ride, which CheckPlayerRank() takes as a race with no win or
// loss. The rules are static, so the returned pointers stay valid.
const RaceSizeRule* rule_for(GameManager::playVs v) {
  static const RaceSizeRule two{0, 1, finish_names::TwoPlayersLossMessage};
  static const RaceSizeRule four{1, 2, finish_names::FourPlayersLossMessage};
  static const RaceSizeRule six{2, 3, finish_names::SixPlayersLossMessage};
  switch (v) {
    case GameManager::playVs::twoPlayers:
      return &two;
    case GameManager::playVs::fourPlayers:
      return &four;
    case GameManager::playVs::sixPlayers:
      return &six;
    case GameManager::playVs::onePlayer:
      break;
  }
  return nullptr;
}

}  // namespace

// snprintf cuts the text to the buffer, so an absurdly large time is shortened rather than written
// past the end.
std::string LevelComplete::time_text(float seconds) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(seconds));
  return buf + std::string(finish_names::TimeSuffix);
}

void LevelComplete::on_create() {
  _instance = this;
  register_operation(std::string(finish_names::LoadNextScene), [this] { LoadNextScene(); });
}

// Rows start hidden and come back through update_rows() as racers finish. levelCoins has to be set
// before CheckPlayerRank(), which pays from it.
void LevelComplete::on_enable() {
  for (BikeController* bike : eng::find_objects_of_type<BikeController>())
    bike->EngineSoundDisable();
  for (size_t i = 0; i < rankNames.size(); ++i) show(row(i), false);
  isLevelComplete = true;
  levelCoins = 0;
  if (GameManager::_instance) {
    const auto& rewards = GameManager::_instance->levelReward;
    // Level numbers start at 1 and the list at 0, so level 3 reads rewards[2]. A level outside the
    // list keeps the reward of 0 set above.
    const int index = GameManager::_instance->levelNumber - 1;
    if (index >= 0 && index < static_cast<int>(rewards.size())) levelCoins = rewards[index];
  }
  // The result is decided once per race: a page shown again must not pay again.
  if (decided_) return;
  decided_ = true;
  CheckPlayerRank();
}

void LevelComplete::on_start() {
  const GameManager* gm = GameManager::_instance ? GameManager::_instance.get() : nullptr;
  const BikerDetails* record =
      gm && gm->currentPlayerBike ? gm->currentPlayerBike->get_component<BikerDetails>() : nullptr;
  if (record) myPlayerName = record->name;
  instance = this;
}

void LevelComplete::CheckPlayerRank() {
  if (!GameManager::_instance) return;
  const RaceSizeRule* rule = rule_for(GameManager::_instance->PlayVs);
  if (!rule) {
    // A one-racer ride decides nothing, unless it is a time trial: that keeps its time.
    eng::GameObject* panel =
        completePannel ? completePannel->child(time_trial_result::kPanel) : nullptr;
    TimeTrialResult* trial = panel ? panel->get_component<TimeTrialResult>() : nullptr;
    // The trial panel is looked up by name under completePannel; with no panel or no trial under
    // way, a one-racer ride returns without touching the page.
    if (time_trial::riding() && trial) {
      const GameManager* gm = GameManager::_instance.get();
      const BikerDetails* record =
          gm->currentPlayerBike ? gm->currentPlayerBike->get_component<BikerDetails>() : nullptr;
      trial->finished(*this, gm->levelNumber, record ? record->currentTime : 0.0f);
    }
    return;
  }
  SceneToLoad = race_names::SceneName;
  // A missing trigger gives position 0, as does a player who has not finished, and 0 counts as a
  // loss because winning positions start at 1.
  const int position =
      LevelCompleteTrigger::_instance.has_value() ? LevelCompleteTrigger::_instance->myRank : 0;
  const int level = GameManager::_instance->levelNumber;
  // With six racers the pass band is 3, so third place wins and fourth loses.
  const bool won = position >= 1 && position <= rule->pass_band;
  // The local games service keeps the best time and unlocks the level's achievement.
  const GameManager* gm = GameManager::_instance.get();
  const BikerDetails* record =
      gm->currentPlayerBike ? gm->currentPlayerBike->get_component<BikerDetails>() : nullptr;
  local_games_service::race_finished(rule->race_size_index, level, won,
                                     record ? record->currentTime : 0.0f);
  if (won) {
    UpdateLevelsUnlock();
    show_text_object(completeHelpTxt, false);
    GiveRewards(levelCoins);
    LevelWin();
    // This raises the stored choice, not GameManager's levelNumber, which still names the race
    // just ridden. Winning level 15 makes the choice 16, past kLastLevel, so the button reads as
    // the way home, matching LoadNextScene().
    if (int* chosen = race_choice::levelNumber()) {
      *chosen += 1;
      if (*chosen > kLastLevel) set(continueBtnTxt, finish_names::HomeLabel);
    }
    AnalyticsService::LogEvent(analytics_events::Level_Complete,
                               analytics_events::Level_Complete_param, level);
    AnalyticsService::LogLevelUp(level);
    AnalyticsService::LogEvent(analytics_events::level_complete(rule->race_size_index, level));
  } else {
    LevelFailed();
    set(completeHelpTxt, rule->loss_message);
    set(continueBtnTxt, finish_names::RetryLabel);
    // Paying 0 leaves the balance alone but still runs UpdateCoinText(), which sets onex, twox and
    // the reward text to 0.
    GiveRewards(0);
    AnalyticsService::LogEvent(analytics_events::level_failed(rule->race_size_index, level));
  }
}

void LevelComplete::GiveRewards(int reward) {
  // Through the coin notification, so every coin display follows.
  my_SaveData::Coins += reward;
  UpdateCoinText(reward);
}

// For a reward of 50, onex is 50 and twox is 100. Two_X() relies on these two values, so they must
// be set before the video's reward arrives.
void LevelComplete::UpdateCoinText(int coins) {
  twox = 2 * coins;
  onex = coins;
  if (levelRewardTxt) levelRewardTxt->text = std::to_string(coins);
}

void LevelComplete::UpdateLevelsUnlock() {
  if (!GameManager::_instance) return;
  const int level = GameManager::_instance->levelNumber;
  // Level 15 has no successor, so winning it leaves the stored count alone.
  if (level > kLastLevel - 1) return;
  const pref_keys::IntKey* key =
      pref_keys::level_unlocked_key_for_play_vs(static_cast<int>(GameManager::_instance->PlayVs));
  if (!key) return;
  // Level 1 of every race size is always open, so a count never stored (a race opened
  // without the menu, which stores 1 on its first start) counts as 1, and a count past the
  // last level as 15.
  const int count = pref_keys::open_level_count(*key);
  // With 3 levels open, winning level 3 stores 4, while winning level 2 again changes nothing. As
  // level is at most 14 here, the stored count cannot pass 15.
  if (level >= count) key->set(count + 1);
}

void LevelComplete::LevelWin() {
  show(continueBtn, true);
  show(twoXRewardBtn, true);
  show(levelcompleteImg, true);
  show(levelFailedImg, false);
  show(retryBtn, false);
  show(homeBtn, false);
  race_sounds::play(race_sounds::WinSound);
}

void LevelComplete::LevelFailed() {
  show(continueBtn, false);
  show(twoXRewardBtn, false);
  show(levelcompleteImg, false);
  show(levelFailedImg, true);
  show(retryBtn, true);
  show(homeBtn, true);
  race_sounds::play(race_sounds::FailedSound);
}

// GiveRewards() has already paid onex, so adding it once more brings the total to the twox on
// display: 50 paid, 50 added, 100 shown. The flag is set first so that a second reward callback
// pays nothing.
void LevelComplete::Two_X() {
  if (doubled_) return;
  doubled_ = true;
  if (levelRewardTxt) levelRewardTxt->text = std::to_string(twox);
  if (Two_x) Two_x->interactable = false;
  my_SaveData::Coins += onex;
}

void LevelComplete::ContinueBtnClick() {
  race_sounds::play(race_sounds::NextBtnSound);
  show(completePannel, false);
  if (GameManager::_instance) {
    // Exactly one of the two loading views is switched on: loading for a high-end device,
    // staticLoading otherwise, including when there is no quality manager.
    const bool high = high_end_device();
    show(GameManager::_instance->loading, high);
    show(GameManager::_instance->staticLoading, !high);
  }
  // Runs by the name registered in on_create(); the delay keeps the loading view up before the
  // scene changes.
  invoke(std::string(finish_names::LoadNextScene), kLoadDelay);
}

// Tests the level of the race just ridden, not the raised choice, so winning level 14 loads the
// race scene for level 15 and only level 15 itself leads to the menu.
void LevelComplete::LoadNextScene() {
  const bool last =
      GameManager::_instance.has_value() && GameManager::_instance->levelNumber == kLastLevel;
  eng::SceneManager::load(last ? race_names::MenuBuildIndex : race_names::SceneBuildIndex);
}

void LevelComplete::TweenInNames() {
  for (size_t i = 0; i < rankNames.size(); ++i) {
    eng::GameObject* r = row(i);
    if (!r) continue;
    // The delay grows with the row index: 0.01 s for the first row, 0.02 s for the second, and so
    // on.
    eng::tween::move_to(
        r, eng::tween::args("x", 0, "time", 1, "delay", static_cast<double>(i + 1) * 0.01,
                            "easetype", eng::EaseType::easeInBack, "islocal", true, "looptype",
                            eng::LoopType::none));
  }
}

// Gives nullptr for an index past the list, an unset text or a text without an object, which
// show() then ignores.
eng::GameObject* LevelComplete::row(size_t i) const {
  if (i >= rankNames.size() || !rankNames[i] || !rankNames[i]->game_object()) return nullptr;
  return rankNames[i]->game_object()->parent();
}

void LevelComplete::on_late_update() { update_rows(); }

// Polled after every frame because opponents may still cross the line while the page is open.
// Nothing is shown until the trigger has set isRaceEnd.
void LevelComplete::update_rows() {
  if (!RaceManager::_instance || !RaceManager::_instance->isRaceEnd) return;
  const RaceManager& race = *RaceManager::_instance;
  const int triggered = LevelCompleteTrigger::_instance.has_value()
                            ? LevelCompleteTrigger::_instance->triggeredCount
                            : 0;
  if (triggered > static_cast<int>(race.allRacers.size())) return;
  const size_t finished = race.rank.size();
  // Bounded by both lists, so finishers beyond the number of rows are left out.
  for (size_t i = 0; i < finished && i < rankNames.size(); ++i) {
    show(row(i), true);
    rankNames[i]->text = race.rank[i];
    if (i < timeDetails.size() && timeDetails[i] && i < race.racersTimeOfComplete.size())
      timeDetails[i]->text = time_text(race.racersTimeOfComplete[i]);
    // The player's row is recognised by name, using the name on_start() took from the bike's
    // record; the match is repeated on each update.
    if (rankNames[i]->text == myPlayerName) {
      if (eng::Image* img = eng::ui::image_of(row(i))) img->sprite = playerSprite;
    }
  }
}

namespace {
// A rewarded video watched on the results page doubles the race reward.
[[maybe_unused]] const bool kRewardHook = (
    RewardManager::screens.doubleRaceReward =
        [] {
          // The page is looked up when the video's reward arrives, not when the callback is stored
          // at program start, before a page exists.
          if (LevelComplete::instance) LevelComplete::instance->Two_X();
        },
    true);
}  // namespace
