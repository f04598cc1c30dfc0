#pragma once
// Names of the garage, profile and opponent-search pages: the scene objects that code and
// scripts look up, the operations called by name, the resources loaded by name and the texts
// the pages show. Every use in these pages' code refers to these symbols.
#include <string>
#include <string_view>

#include "state/player_name.h"

namespace page_names {

/// "<prefix><index>": the object name of row `index` of an array field ("aiIcons2").
inline std::string row(std::string_view prefix, int index) {
  return std::string(prefix) + std::to_string(index);
}

// --- garage: the info panel and its controls (Selection_Elements) ----------------------------
inline constexpr std::string_view enginePowerbar = "enginePowerbar";
inline constexpr std::string_view vehicleSpeedbar = "vehicleSpeedbar";
inline constexpr std::string_view vehicleGripbar = "vehicleGripbar";
inline constexpr std::string_view Weightbar = "Weightbar";
inline constexpr std::string_view SelectBtn = "SelectBtn";
inline constexpr std::string_view playBtn = "playBtn";
inline constexpr std::string_view NextBtn = "NextBtn";
inline constexpr std::string_view PrevBtn = "PrevBtn";
inline constexpr std::string_view BuyButton = "BuyButton";
inline constexpr std::string_view unlockFree = "unlockFree";
inline constexpr std::string_view BuySpec = "BuySpec";
inline constexpr std::string_view startSpec = "startSpec";
inline constexpr std::string_view bikePrice = "bikePrice";
inline constexpr std::string_view bike_Name = "bike_Name";
inline constexpr std::string_view bikeTotalPower = "bikeTotalPower";
inline constexpr std::string_view bikeMaxPower = "bikeMaxPower";
inline constexpr std::string_view priceObj = "priceObj";
/// The garage's own additions: the coin balance, the back button, the note on prize bikes
/// and the short "not enough coins" notice.
inline constexpr std::string_view garageCoinsText = "garageCoinsText";
inline constexpr std::string_view garageBackBtn = "garageBackBtn";
inline constexpr std::string_view prizeNote = "prizeNote";
inline constexpr std::string_view notEnoughCoins = "notEnoughCoins";
inline constexpr std::string_view infoPanel = "infoPanel";

// --- garage: the swipe list and the detail view (CamManager) ---------------------------------
inline constexpr std::string_view ScrollRect = "ScrollRect";
inline constexpr std::string_view contentPannel = "Content";
inline constexpr std::string_view sampleListenItem = "sampleListenItem";
inline constexpr std::string_view Pre = "Pre";
inline constexpr std::string_view Next = "Next";
inline constexpr std::string_view specPanel = "specPanel";
inline constexpr std::string_view disableOnSpec = "disableOnSpec";
inline constexpr std::string_view specBackBtn = "specBackBtn";
inline constexpr std::string_view bikeTap = "bikeTap";
/// Camera points: "camPos0" … and "camPos2_0" … (the detail view's).
inline constexpr std::string_view camPos = "camPos";
inline constexpr std::string_view camPos2 = "camPos2_";
/// Showroom bikes under "All_Bikes": "showroomBike0" … "showroomBike9".
inline constexpr std::string_view showroomBike = "showroomBike";
inline constexpr std::string_view garageStage = "garageStage";

// --- garage: a list entry (BikeLockUnlock) -----------------------------------------------------
/// Entries are "bikeBadge0" … "bikeBadge9".
inline constexpr std::string_view bikeBadge = "bikeBadge";
inline constexpr std::string_view bikeNumberText = "bikeNumberText";
inline constexpr std::string_view bikeNameText = "bikeNameText";
inline constexpr std::string_view totalPowerText = "totalPowerText";
inline constexpr std::string_view maxPowerText = "maxPowerText";
inline constexpr std::string_view lockedImg = "lockedImg";
inline constexpr std::string_view markImg = "markImg";

// --- garage texts --------------------------------------------------------------------------------
inline constexpr std::string_view GarageTitle = "GARAGE";
inline constexpr std::string_view PricePrefix = "$ ";
inline constexpr std::string_view PriceFree = "Free";
inline constexpr std::string_view PricePurchased = "Purchased";
/// The price text of a bike the bike table could not describe (bad bike content).
inline constexpr std::string_view PriceUnavailable = "Not available";
/// The first bike's name when the bike table could not be read.
inline constexpr std::string_view StarterBikeName = "Starter";
inline constexpr std::string_view PrizeNoteText = "Win this bike from the daily reward";
inline constexpr std::string_view SpecLockedText = "Unlock it in the garage";
inline constexpr std::string_view NotEnoughCoinsText = "Not enough coins";

// --- profile page (AvatarSelection) ------------------------------------------------------------
/// The object that carries AvatarSelection; it stays active while the page is hidden.
inline constexpr std::string_view AvatarSelection = "AvatarSelection";
inline constexpr std::string_view playerName = "playerName";
inline constexpr std::string_view playerSavedName = "playerSavedName";
/// Rows: "allSprites0" … (the avatar buttons), "largeImg0" …, "allConnectingSprites0" ….
inline constexpr std::string_view allSprites = "allSprites";
inline constexpr std::string_view largeImg = "largeImg";
inline constexpr std::string_view allConnectingSprites = "allConnectingSprites";
inline constexpr std::string_view tickMark = "tickMark";
inline constexpr std::string_view ContinueBtn = "ContinueBtn";
/// The profile badge on the main menu (its picture is `playerSprite`).
inline constexpr std::string_view profileBtn = "profileBtn";
inline constexpr std::string_view playerSprite = "playerSprite";
inline constexpr std::string_view profileNameText = "profileNameText";
inline constexpr std::string_view ProfileTitle = "RIDER PROFILE";
inline constexpr std::string_view NamePlaceholder = "Type your rider name";
/// What a player who never gave a name is called.
inline constexpr std::string_view DefaultPlayerName = player_name::kDefault;
inline constexpr int kNameLimit = player_name::kMaxCharacters;

// --- opponent search page (Multiplayerpage, OnlinePlayerDetails, SlotsHolder)
// ----------------------
inline constexpr std::string_view playerImage = "playerImage";
inline constexpr std::string_view playerNameTxt = "playerNameTxt";
inline constexpr std::string_view playerConnectingTxt = "playerConnectingTxt";
inline constexpr std::string_view playerLoadingImg = "playerLoadingImg";
inline constexpr std::string_view popup = "popup";
/// Opponent slots: "aiIcons0" … "aiIcons4".
inline constexpr std::string_view aiIcons = "aiIcons";
inline constexpr std::string_view profilePic = "profilePic";
inline constexpr std::string_view loadingImg = "loadingImg";
inline constexpr std::string_view connectingTxt = "connectingTxt";
inline constexpr std::string_view nameTxt = "nameTxt";
inline constexpr std::string_view playerCard = "playerCard";
inline constexpr std::string_view vsBadge = "vsBadge";
/// The seat row (SlotsHolder): "seat0" … "seat5".
inline constexpr std::string_view seats = "seats";
inline constexpr std::string_view seat = "seat";
inline constexpr std::string_view SearchTitle = "FINDING RIDERS";
/// Leaves the search for the level page; no race starts.
inline constexpr std::string_view searchBackBtn = "searchBackBtn";

// --- operations called by name -----------------------------------------------------------------
inline constexpr std::string_view StopLoadingImg = "StopLoadingImg";
inline constexpr std::string_view CheckPlayersConnectivity = "CheckPlayersConnectivity";

// --- resources loaded by name
// ----------------------------------------------------------------------
/// The opponents' names text.
inline constexpr std::string_view ainames = "ainames";
/// The opponents' picture folder.
inline constexpr std::string_view newPictures = "new";
inline constexpr std::string_view NamesMissing =
    "Names not found! Please add a .txt file named 'ainames' with a list of names to "
    "/Resources folder.";

/// Names the opponents take when the names text is missing or holds no name.
inline constexpr std::string_view FallbackRiderNames[] = {
    "Rex Gravelton", "Nina Throttle", "Duke Sprocket", "Ivy Mudguard",
    "Otto Berm",     "Sage Whoops",   "Cole Ruts",     "Tess Holeshot"};

// --- dot texts
// -------------------------------------------------------------------------------------
inline constexpr std::string_view PlayerDots[3] = {"CONNECTING.", "CONNECTING..", "CONNECTING..."};
// A slot's card is wide enough for the word and its dots on one line.
inline constexpr std::string_view SlotDots[3] = {"CONNECTING.", "CONNECTING..", "CONNECTING..."};

}  // namespace page_names
