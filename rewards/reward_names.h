/*
 * Holds the reward screens' display texts and object names as compile-time string views. In the
 * object groups, a symbol is spelled exactly like its value, odd spellings included, so copy names
 * instead of retyping them. A std::string isn't made from a string view implicitly, so a function
 * such as reward_screens::label() needs an explicit std::string(...) around these constants.
 */
#pragma once
// Names of the reward screens: the texts they show and the scene objects that code, tests and
// scripts look up. Every use refers to these symbols.
#include <string_view>

namespace reward_names {

// --- texts -----------------------------------------------------------------------------------
inline constexpr std::string_view CongratsPrefix = "Congratulations!! \n";
// Spells out the text of CongratsPrefix again, with its space and line break, so a change of
// wording there has to be repeated here.
inline constexpr std::string_view AllUnlockedMessage = "Congratulations!! \nAll GAME UNLOCKED";
inline constexpr std::string_view ClaimNow = "Claim Now";
/// After a number on the wheel and the slot lottery ("50 $").
inline constexpr std::string_view DollarSuffix = " $";
// The same text as "1" followed by SpinSuffix; keep the two in step.
inline constexpr std::string_view OneSpin = "1 Spin";
// The suffixes bring their own leading space, so they go straight after the number: "500" gives
// "500 Coins".
inline constexpr std::string_view CoinsSuffix = " Coins";
// There is no plural form: "2" gives "2 Spin".
inline constexpr std::string_view SpinSuffix = " Spin";
// Differs from GetReward2 by a single exclamation mark.
inline constexpr std::string_view GetReward1 = "Get Reward!";
inline constexpr std::string_view GetReward2 = "Get Reward!!";
inline constexpr std::string_view NoVideo = "No video ready";
inline constexpr std::string_view MinimumItems = "Minimum Items Count Is 3.";
inline constexpr std::string_view MinimumSpins = "Minimum Spin Count Is 3.";
inline constexpr std::string_view BadSpeed = "Negative speed or 0 value will not work.";
inline constexpr std::string_view NegativeChance = "Items chance can't be negative.";

// --- main menu buttons -------------------------------------------------------------------------
inline constexpr std::string_view DailyRewardButton = "DailyRewardButton";
inline constexpr std::string_view SpinWheelButton = "SpinWheelButton";
inline constexpr std::string_view CardLotteryButton = "CardLotteryButton";
inline constexpr std::string_view SlotLotteryButton = "SlotLotteryButton";
/// The badge child of each reward button, shown while something is claimable.
inline constexpr std::string_view Badge = "Badge";

// --- daily reward ------------------------------------------------------------------------------
inline constexpr std::string_view DailyReward = "DailyReward";
inline constexpr std::string_view daily_rewardpannel = "daily_rewardpannel";
// A prefix, not a full name: the index is appended and counts from 0, so the seventh tile is
// "DayTile6".
inline constexpr std::string_view DayTile = "DayTile";  ///< "DayTile0" … "DayTile6"
inline constexpr std::string_view TargetSprite = "TargetSprite";
inline constexpr std::string_view timeDues = "timeDues";
// Easily confused with the wheel's rewardedText, two letters longer.
inline constexpr std::string_view rewardText = "rewardText";
inline constexpr std::string_view claim = "claim";
// This one has no screen prefix, unlike spinBackBtn, cardBackBtn and lotteryBackBtn.
inline constexpr std::string_view backBtn = "backBtn";
inline constexpr std::string_view rewardPannel = "rewardPannel";
// reward_keys.cpp looks this object up with the text written out, so a rename has to be made there
// as well.
inline constexpr std::string_view rewardCloseBtn = "rewardCloseBtn";
inline constexpr std::string_view coincollectingParticle = "coincollectingParticle";
inline constexpr std::string_view Advance1dayBtn = "Advance1dayBtn";

// --- spin wheel --------------------------------------------------------------------------------
inline constexpr std::string_view spin12Wheel = "spin12Wheel";
inline constexpr std::string_view wheel = "wheel";
inline constexpr std::string_view handle = "handle";
inline constexpr std::string_view spinNow = "spinNow";
inline constexpr std::string_view spinAdBtn = "spinAdBtn";
inline constexpr std::string_view buyBtn = "buyBtn";
inline constexpr std::string_view spinBackBtn = "spinBackBtn";
inline constexpr std::string_view spinRewardPannel = "spinRewardPannel";
inline constexpr std::string_view getNow = "getNow";
inline constexpr std::string_view rewardedText = "rewardedText";
inline constexpr std::string_view spinAvailableText = "spinAvailableText";
inline constexpr std::string_view clickSpin = "clickSpin";
inline constexpr std::string_view coinCollectAnim = "coinCollectAnim";

// --- card lottery ------------------------------------------------------------------------------
inline constexpr std::string_view cardPannel = "cardPannel";
// A prefix like DayTile, with a capital C; the screen's other names start with a small "card".
inline constexpr std::string_view Card = "Card";  ///< "Card0" … "Card5"
inline constexpr std::string_view cardSpinBtn = "cardSpinBtn";
inline constexpr std::string_view cardGetSpin = "cardGetSpin";
inline constexpr std::string_view cardBuySpin = "cardBuySpin";
inline constexpr std::string_view cardBackBtn = "cardBackBtn";
inline constexpr std::string_view TapCardText = "TapCardText";
inline constexpr std::string_view cardRewardPanel = "cardRewardPanel";
inline constexpr std::string_view cardText = "cardText";
inline constexpr std::string_view cardCount = "cardCount";

// --- slot lottery ------------------------------------------------------------------------------
inline constexpr std::string_view horizentalPannel = "horizentalPannel";
inline constexpr std::string_view lotteryStrip = "lotteryStrip";
inline constexpr std::string_view arrowImage = "arrowImage";
// Spelled with one "t", unlike the lottery names around it.
inline constexpr std::string_view startlotery = "startlotery";
inline constexpr std::string_view watchadbutton = "watchadbutton";
inline constexpr std::string_view lotteryBuy = "lotteryBuy";
inline constexpr std::string_view lotteryBackBtn = "lotteryBackBtn";
inline constexpr std::string_view lotteryAvailableText = "lotteryAvailableText";
inline constexpr std::string_view timeText = "timeText";
inline constexpr std::string_view ResultantPanel = "ResultantPanel";
// Also written out as text in reward_keys.cpp, where the confirm key looks for it under the result
// panel; rename both together.
inline constexpr std::string_view lotteryDone = "lotteryDone";
inline constexpr std::string_view countText = "countText";
inline constexpr std::string_view lotteryRewardImage = "lotteryRewardImage";

// --- shared on the lottery screens -------------------------------------------------------------
inline constexpr std::string_view oddsText = "oddsText";
inline constexpr std::string_view historyText = "historyText";
inline constexpr std::string_view rewardCoins = "rewardCoins";

}  // namespace reward_names
