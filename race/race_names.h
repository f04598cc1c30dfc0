#pragma once
// Names of the race scene: scene and resource names, the timed operations called by name,
// texts shown, and the names of the scene objects that code or scripts look up. Every use in
// the race code refers to these symbols (analytics event names live in
// services/analytics_events.h, stored keys in state/pref_keys.h).
#include <string_view>

#include "bike/bike_names.h"

namespace race_names {

// --- scene ---------------------------------------------------------------------------------
inline constexpr std::string_view SceneName = "InGame";
inline constexpr int SceneBuildIndex = 2;
inline constexpr int MenuBuildIndex = 1;

// --- stored environment templates ----------------------------------------------------------
inline constexpr std::string_view DesertEnv = "Environment/DesertEnv";
inline constexpr std::string_view JungleEnv = "Environment/JungleEnv";
inline constexpr std::string_view SnowEnv = "Environment/SnowEnv";

// --- timed operations ------------------------------------------------------------------------
inline constexpr std::string_view GenerateAiBike = "GenerateAiBike";
inline constexpr std::string_view SetPlayerBike = "SetPlayerBike";
inline constexpr std::string_view CheckRankingUpdate = "CheckRankingUpdate";
inline constexpr std::string_view ShowNamesIcon = "ShowNamesIcon";
inline constexpr std::string_view TweenIconZero = "TweenIconZero";
inline constexpr std::string_view TweenIconOne = "TweenIconOne";
inline constexpr std::string_view RouteMapInit = "init";
inline constexpr std::string_view VideoSkipOffer = "gae";

// --- texts -----------------------------------------------------------------------------------
/// Between a rank row's number and its name.
inline constexpr std::string_view RankSeparator = " . ";
/// Between a racer's name and its distance.
inline constexpr std::string_view DistanceSeparator = " : ";
/// Between a ranking entry's distance and its name (Player::ToString).
inline constexpr std::string_view PlayerSeparator = "__";

// --- tags and fixed object names ---------------------------------------------------------------
inline constexpr std::string_view PlayerTag = "Player";
inline constexpr std::string_view OpponentTag = "Opponent";
inline constexpr std::string_view MainCameraTag = "MainCamera";
inline constexpr std::string_view FinishCollider = "FinishCollider";
inline constexpr std::string_view PlayerCarMap = "Player_Car_Map";
inline constexpr std::string_view BGSoundManager = "BGSoundManager";
inline constexpr std::string_view HudCanvas = "Canvas";

// --- scene objects named after the fields that hold them ------------------------------------
inline constexpr std::string_view txtRanks = "txtRanks";        ///< + row index
inline constexpr std::string_view RankRow = "RankRow";          ///< + row index (row parent)
inline constexpr std::string_view RankIcon = "RankIcon";        ///< + row index (child 1)
inline constexpr std::string_view RankYou = "RankYou";          ///< + row index (child 2)
inline constexpr std::string_view distanceTxt = "distanceTxt";  ///< + rider index
inline constexpr std::string_view PlayerDistanceTxt = "playerDistanceTxt";
inline constexpr std::string_view Bar_AI_car_1 = "Bar_AI_car_1_";  ///< + rider index
inline constexpr std::string_view Bar_Start = "Bar_Start";
inline constexpr std::string_view Bar_Finish = "Bar_Finish";
using bike_names::helpContinueBtn;
/// The top bar's pause button.
inline constexpr std::string_view pauseBtn = "pauseBtn";
inline constexpr std::string_view finishPoint = "finishPoint";
inline constexpr std::string_view finishCamPos = "finishCamPos";
inline constexpr std::string_view iconHolder = "iconHolder";
inline constexpr std::string_view meshText = "meshText";

}  // namespace race_names
