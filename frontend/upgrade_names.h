#pragma once
// Names of the showroom (Upgrade) page: its scene objects that code and scripts look up, the
// operations called by name and the texts it shows. Every use refers to these symbols.
#include <string_view>

namespace upgrade_names {

// --- objects ---------------------------------------------------------------------------------
inline constexpr std::string_view Upgrade = "Upgrade";          ///< the page
inline constexpr std::string_view showroomBtn = "showroomBtn";  ///< on the garage page
inline constexpr std::string_view nextBtn = "upgradeNextBtn";
inline constexpr std::string_view previousBtn = "upgradePreviousBtn";
inline constexpr std::string_view selectBtn = "upgradeSelectBtn";
inline constexpr std::string_view buyBtn = "upgradeBuyBtn";
inline constexpr std::string_view GetFreeBtn = "GetFreeBtn";
inline constexpr std::string_view clickToStart = "clickToStart";
inline constexpr std::string_view notEnoughCoins = "upgradeNotEnoughCoins";
inline constexpr std::string_view crossBtn = "upgradeCloseBtn";
inline constexpr std::string_view priceText = "upgradePriceText";
inline constexpr std::string_view priceChip = "priceChip";
inline constexpr std::string_view vehicleNameTxt = "vehicleNameTxt";
inline constexpr std::string_view vehicleNumberTxt = "vehicleNumberTxt";
inline constexpr std::string_view showroomNote = "showroomNote";
inline constexpr std::string_view upgradeCoinsText = "upgradeCoinsText";
inline constexpr std::string_view bikePerformance = "bikePerformance";
inline constexpr std::string_view bikeSpeed = "bikeSpeed";
inline constexpr std::string_view bikeAcceleration = "bikeAcceleration";
inline constexpr std::string_view handHelpObj = "handHelpObj";
inline constexpr std::string_view handImg = "handImg";
inline constexpr std::string_view showroomWorld = "showroomWorld";
inline constexpr std::string_view showroomCam = "showroomCam";
/// Vehicle objects are "car0" … "car29".
inline constexpr std::string_view car = "car";

// --- operations run as timed calls ------------------------------------------------------------
inline constexpr std::string_view ChangeNextCar = "ChangeNextCar";
inline constexpr std::string_view ChangePreviousCar = "ChangePreviousCar";
inline constexpr std::string_view HideHand = "HideHand";

// --- texts -----------------------------------------------------------------------------------
inline constexpr std::string_view Title = "SHOWROOM";
inline constexpr std::string_view ShowroomButtonLabel = "SHOWROOM";
inline constexpr std::string_view NotEnoughCoinsText = "Not enough coins!";
inline constexpr std::string_view ShowroomNoteText =
    "Showroom model: a collection piece. Races use your garage bike.";
inline constexpr std::string_view OwnedText = "In your collection - SELECT to pick a level";

}  // namespace upgrade_names
