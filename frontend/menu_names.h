#pragma once
// Names of the front end: scene names, the operations called by name, the texts the pages
// show, and the names of the scene objects that code or scripts look up. Every use in the
// front-end code refers to these symbols.
#include <string_view>

#include "ui/ui_names.h"

namespace menu_names {

// --- scenes --------------------------------------------------------------------------------
inline constexpr std::string_view SplashScene = "Splash";
inline constexpr int SplashBuildIndex = 0;
inline constexpr std::string_view MenuScene = "MainMenu";
inline constexpr int MenuBuildIndex = 1;
inline constexpr std::string_view RaceScene = "InGame";

// --- timed operations ------------------------------------------------------------------------
inline constexpr std::string_view OpenMultiplayerConnectingPage = "OpenMultiplayerConnectingPage";
inline constexpr std::string_view GoToInGame = "GoToInGame";

// --- fixed object names ------------------------------------------------------------------------
/// The menu scene's canvas; the race-size buttons set its render mode.
inline constexpr std::string_view Canvas = "Canvas";

// --- Splash ------------------------------------------------------------------------------------
inline constexpr std::string_view privacypol = "privacypol";
inline constexpr std::string_view privacyOkBtn = "privacyOkBtn";
inline constexpr std::string_view privacyPolicyLink = "privacyPolicyLink";
inline constexpr std::string_view loading = "loading";

// --- Menu: pages, overlays, cameras ------------------------------------------------------------
inline constexpr std::string_view MainMenu = "MainMenu";
inline constexpr std::string_view ModeSelection = "ModeSelection";
inline constexpr std::string_view BikeSelection = "BikeSelection";
inline constexpr std::string_view LevelSelection = "LevelSelection";
inline constexpr std::string_view SettingsPanel = "SettingsPanel";
inline constexpr std::string_view ExitPanel = "ExitPanel";
inline constexpr std::string_view avatarSelectionPage = "avatarSelectionPage";
inline constexpr std::string_view menuLoading = "menuLoading";
inline constexpr std::string_view bikeLoading = "bikeLoading";
inline constexpr std::string_view levelLoading = "levelLoading";
inline constexpr std::string_view All_Bikes = "All_Bikes";
inline constexpr std::string_view gameCam = "gameCam";
inline constexpr std::string_view garrageCam = "garrageCam";
inline constexpr std::string_view menuTut = "menuTut";
inline constexpr std::string_view modeTut = "modeTut";
inline constexpr std::string_view garrageTut = "garrageTut";
inline constexpr std::string_view levelTut = "levelTut";
inline constexpr std::string_view multiPlayerConnectingPage = "multiPlayerConnectingPage";

// --- Main menu controls ------------------------------------------------------------------------
inline constexpr std::string_view totalCoinsText = "totalCoinsText";
inline constexpr std::string_view SoundToggleButton = "SoundToggleButton";
inline constexpr std::string_view PlayButton = "PlayButton";
inline constexpr std::string_view SettingsButton = "SettingsButton";
inline constexpr std::string_view ExitButton = "ExitButton";
inline constexpr std::string_view RateButton = "RateButton";
inline constexpr std::string_view MoreGamesButton = "MoreGamesButton";
inline constexpr std::string_view PrivacyButton = "PrivacyButton";
/// Where the reward-screen buttons (daily reward, wheel, lotteries) go: a column on the left.
inline constexpr std::string_view RewardButtons = "RewardButtons";
inline constexpr std::string_view ExitYesButton = "ExitYesButton";
inline constexpr std::string_view ExitNoButton = "ExitNoButton";
inline constexpr std::string_view exitPannel = "exitPannel";

// --- Race-size page ------------------------------------------------------------------------
inline constexpr std::string_view TwoPlayersButton = "TwoPlayersButton";
inline constexpr std::string_view FourPlayersButton = "FourPlayersButton";
inline constexpr std::string_view SixPlayersButton = "SixPlayersButton";
inline constexpr std::string_view TimeTrialButton = "TimeTrialButton";
inline constexpr std::string_view ModesBackButton = "ModesBackButton";

// --- Level page ----------------------------------------------------------------------------
/// Level buttons are "Level0" … "Level14" (level 1 first).
inline constexpr std::string_view Level = "Level";
/// On each level button in a time trial: the best medal and the best time.
inline constexpr std::string_view LevelMedal = "LevelMedal";
inline constexpr std::string_view LevelBestTime = "LevelBestTime";
inline constexpr std::string_view LevelHighlight = "Highlight";
inline constexpr std::string_view LevelLock = "Lock";
inline constexpr std::string_view LevelNumber = "Number";
/// The level button's theme strip and the scene inside its frame.
inline constexpr std::string_view LevelTheme = "Theme";
inline constexpr std::string_view LevelThemeScene = "Scene";
inline constexpr std::string_view LevelGrid = "LevelGrid";
inline constexpr std::string_view playBtn = "playBtn";
inline constexpr std::string_view unlockFreeBtn = "unlockFreeBtn";
inline constexpr std::string_view LevelBackButton = "LevelBackButton";
inline constexpr std::string_view raceSizeText = "raceSizeText";
inline constexpr std::string_view levelHint = "levelHint";
inline constexpr std::string_view LevelHintText = "Pick an open level, then press PLAY";

// --- Settings page -------------------------------------------------------------------------
inline constexpr std::string_view vol = "vol";
inline constexpr std::string_view music = "music";
inline constexpr std::string_view soundText = "soundText";
inline constexpr std::string_view musicText = "musicText";
inline constexpr std::string_view coinsText = "coinsText";
inline constexpr std::string_view soundBtn = "soundBtn";
inline constexpr std::string_view soundLabel = "soundLabel";
inline constexpr std::string_view SoundOnLabel = "SOUND ON";
inline constexpr std::string_view SoundOffLabel = "SOUND OFF";
inline constexpr std::string_view SettingsBackButton = "SettingsBackButton";

// --- Loading indicator (ui/ui_names.h) ---------------------------------------------------
using ui_names::LoadingText;
using ui_names::LoadingTexts;
using ui_names::rotator;

// --- texts -----------------------------------------------------------------------------------
inline constexpr std::string_view PrivacyTitle = "Privacy Policy";
inline constexpr std::string_view PrivacyBody =
    "Dirtline keeps your progress on this device and sends anonymous game events to help us "
    "improve the game. Tap OK to accept our privacy policy and start riding.";
inline constexpr std::string_view ExitQuestion = "Leave the track already?";

}  // namespace menu_names
