#pragma once
// Names of the finish line, the results pages and the in-race controls: the timed operations
// called by name, the texts shown, and the names of the page objects that code and scripts
// look up. Every use refers to these symbols. Scene objects named after the GameManager
// fields that hold them ("PausePannel", "raceCompletePage" …) are spelled as those fields.
#include <string_view>

namespace finish_names {

// --- timed operations -----------------------------------------------------------------------
inline constexpr std::string_view CamChange = "CamChange";
inline constexpr std::string_view ShowFirstReward = "ShowFirstReward";
inline constexpr std::string_view ShowLevelComplete = "ShowLevelComplete";
inline constexpr std::string_view LoadNextScene = "LoadNextScene";

// --- texts of the results page --------------------------------------------------------------
/// The position messages of a loss, by race size ("\n" is a line break).
inline constexpr std::string_view TwoPlayersLossMessage =
    "YOU MUST COME \n 1st POSITION TO UNLOCK NEXT LEVEL.";
inline constexpr std::string_view FourPlayersLossMessage =
    "YOU MUST COME ATLEAST\n 2nd POSITION TO UNLOCK NEXT LEVEL.";
inline constexpr std::string_view SixPlayersLossMessage =
    "YOU MUST COME ATLEAST\n 3rd POSITION TO UNLOCK NEXT LEVEL.";
/// The continue label after a loss, and after winning the last level.
inline constexpr std::string_view RetryLabel = "RETRY";
inline constexpr std::string_view ReplayLabel = "REPLAY";
inline constexpr std::string_view HomeLabel = "Home";
/// The continue label the page is built with.
inline constexpr std::string_view ContinueLabel = "CONTINUE";
/// After a finish time (two decimals): "47.25 S".
inline constexpr std::string_view TimeSuffix = " S";

// --- page titles and button labels (art of this game) --------------------------------------
inline constexpr std::string_view WinTitle = "LEVEL COMPLETE";
inline constexpr std::string_view LossTitle = "LEVEL FAILED";
inline constexpr std::string_view RewardCaption = "REWARD";
inline constexpr std::string_view DoubleLabel = "2X REWARD";
inline constexpr std::string_view PausedTitle = "PAUSED";
inline constexpr std::string_view ResumeLabel = "RESUME";
inline constexpr std::string_view RestartLabel = "RESTART";
inline constexpr std::string_view HomeButtonLabel = "HOME";
inline constexpr std::string_view FirstRewardTitle = "NEW BIKE UNLOCKED!";
inline constexpr std::string_view FirstRewardText = "Your first race earned you a new ride.";
inline constexpr std::string_view FirstRewardFallbackName = "NEW BIKE";
inline constexpr std::string_view CollectLabel = "COLLECT";
inline constexpr std::string_view LoadingText = "LOADING...";
inline constexpr std::string_view BalanceCaption = "BALANCE";
inline constexpr std::string_view RowsCaption = "FINISHING ORDER";
/// The loading views' tips, one after another: each says one thing that holds in this game.
inline constexpr std::string_view LoadingTipPrefix = "TIP: ";
inline constexpr std::string_view LoadingTips[] = {
    "Hold BOOST for extra speed while its meter lasts.",
    "The boost meter fills up again while you are not boosting.",
    "A moment into a jump, the jump button turns into STUNT.",
    "A stunt still turning when the rear wheel lands ends in a crash.",
    "Each coin you ride through in a race adds 10 to your balance.",
    "Win a level to open the next one of that race size.",
    "Coins buy stronger bikes in the garage.",
    "After a crash, Return or a controller's A puts you back on the track sooner.",
    "Escape or P pauses the race.",
    "The daily reward on the main menu has a new prize every 24 hours.",
};

// --- results page objects ------------------------------------------------------------------
inline constexpr std::string_view completePannel = "completePannel";
inline constexpr std::string_view continueBtn = "continueBtn";
inline constexpr std::string_view retryBtn = "retryBtn";
inline constexpr std::string_view replayBtn = "replayBtn";
inline constexpr std::string_view twoXRewardBtn = "twoXRewardBtn";
inline constexpr std::string_view Two_x = "Two_x";
inline constexpr std::string_view homeBtn = "homeBtn";
inline constexpr std::string_view levelcompleteImg = "levelcompleteImg";
inline constexpr std::string_view levelFailedImg = "levelFailedImg";
inline constexpr std::string_view completeHelpTxt = "completeHelpTxt";
inline constexpr std::string_view levelRewardTxt = "levelRewardTxt";
inline constexpr std::string_view continueBtnTxt = "continueBtnTxt";
inline constexpr std::string_view Title = "Title";
/// Finishing-order rows: the row object is "rankRow" + i; its texts "rankNames" + i and
/// "timeDetails" + i.
inline constexpr std::string_view rankRow = "rankRow";
inline constexpr std::string_view rankNames = "rankNames";
inline constexpr std::string_view timeDetails = "timeDetails";
inline constexpr std::string_view rankPlace = "rankPlace";
/// The coin balance of the loss branch (carries LevelFail) and its text.
inline constexpr std::string_view levelFailView = "levelFailView";
inline constexpr std::string_view totalCoinsText = "totalCoinsText";

// --- pause panel, reward page and loading views ----------------------------------------------
inline constexpr std::string_view resumeBtn = "resumeBtn";
inline constexpr std::string_view restartBtn = "restartBtn";
inline constexpr std::string_view pauseHomeBtn = "pauseHomeBtn";
inline constexpr std::string_view levelFRewardBtn = "levelFRewardBtn";
inline constexpr std::string_view loadingSpinner = "loadingSpinner";

}  // namespace finish_names
