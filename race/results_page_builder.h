#pragma once
// Builders of the race's end-of-race screens, called inside the race scene build: the results
// page `raceCompletePage` (LevelComplete and its rows, headings and buttons, the fail view
// LevelFail on its loss branch) and the first-race reward page `levelFReward`. Each builder
// fills a given full-screen page object (a RectTransform under a canvas, hidden); its buttons
// reach the live GameManager when pressed.
//
//   raceCompletePage        dimmer, LevelComplete
//     completePannel        the card
//       levelcompleteImg    gold banner "LEVEL COMPLETE", trophy on its podium
//       levelFailedImg      red banner "LEVEL FAILED", fallen flag
//         levelFailView     coin balance (LevelFail, totalCoinsText)
//       rankRow0 … 5        finishing rows: rankPlace, rankNames i, timeDetails i
//       rewardBox           coin and levelRewardTxt
//       completeHelpTxt     the position message of a loss
//       twoXRewardBtn/Two_x, continueBtn (label continueBtnTxt), homeBtn, retryBtn
//   levelFReward            dimmer, bike 2 on rays, levelFRewardBtn ("COLLECT")
namespace eng {
class GameObject;
}

/// Rows of the finishing order (the largest race size).
inline constexpr int kResultRows = 6;

/// Fills `page` as the results page, with LevelComplete wired to its parts.
void build_results_page(eng::GameObject* page);
/// Fills `page` as the first-race reward page: garage bike 2 and a button on to the results.
void build_first_reward_page(eng::GameObject* page);
