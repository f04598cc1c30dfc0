/*
 * Holds string constants in two groups: object names, which code uses as lookup keys, and texts,
 * which only the player reads. A name has to stay the same wherever the object is built and
 * wherever it is looked up, while a text can be reworded freely as long as it still fits what the
 * ad does. The views point at literals, so they stay valid for the whole run, but joining one to
 * other text needs an explicit std::string first.
 */
#pragma once
// Names of the ad facade's objects (scripts and tests find them by these) and the texts its
// overlays, cards and banner frames show.
#include <string_view>

namespace ads_names {

// This constant has the same name as the facade's class. The namespace keeps them apart, so write
// ads_names::AdsManager; a using-directive for the namespace would make the bare name ambiguous
// wherever the class is also visible.
inline constexpr std::string_view AdsManager = "AdsManager";
inline constexpr std::string_view AdsCanvas = "AdsCanvas";
inline constexpr std::string_view AdsBreak = "AdsBreak";
inline constexpr std::string_view Adsfeature = "Adsfeature";
inline constexpr std::string_view Adsreward = "Adsreward";
inline constexpr std::string_view RewardConfirmationPanel = "RewardConfirmationPanel";
inline constexpr std::string_view ConfirmWatchBtn = "ConfirmWatchBtn";
inline constexpr std::string_view ConfirmCancelBtn = "ConfirmCancelBtn";

// The house-ad card.
inline constexpr std::string_view HouseAd = "HouseAd";
// Shares its name with the HouseAdCard class, so it needs the same qualification as AdsManager
// above.
inline constexpr std::string_view HouseAdCard = "HouseAdCard";
inline constexpr std::string_view HouseAdTag = "HouseAdTag";
inline constexpr std::string_view HouseAdArt = "HouseAdArt";
inline constexpr std::string_view HouseAdHeadline = "HouseAdHeadline";
inline constexpr std::string_view HouseAdTitle = "HouseAdTitle";
inline constexpr std::string_view HouseAdCaption = "HouseAdCaption";
inline constexpr std::string_view HouseAdTimer = "HouseAdTimer";
inline constexpr std::string_view HouseAdCountdown = "HouseAdCountdown";
inline constexpr std::string_view HouseAdClose = "HouseAdClose";
inline constexpr std::string_view HouseAdHint = "HouseAdHint";
inline constexpr std::string_view HouseAdProgress = "HouseAdProgress";

// Banners and their frames.
inline constexpr std::string_view SmallBannerFrame = "SmallBannerFrame";
// BannerBgManager looks for a frame's label tab under the frame's own name plus "Tab", so a frame
// named AdaptiveBannerFrame needs a child named AdaptiveBannerFrameTab.
inline constexpr std::string_view AdaptiveBannerFrame = "AdaptiveBannerFrame";
inline constexpr std::string_view BigBannerFrame = "BigBannerFrame";
inline constexpr std::string_view SmallBanner = "SmallBanner";
inline constexpr std::string_view AdaptiveBanner = "AdaptiveBanner";
inline constexpr std::string_view BigBanner = "BigBanner";

// Texts.
inline constexpr std::string_view AdTag = "AD";
inline constexpr std::string_view TestAdTag = "TEST AD";
// Equal to AdTag today but a constant of its own, so the frame's tab can be reworded without
// touching the tag.
inline constexpr std::string_view SmallFrameLabel = "AD";
inline constexpr std::string_view BigFrameLabel = "ADVERTISEMENT";
inline constexpr std::string_view BreakTitle = "AD BREAK";
inline constexpr std::string_view BreakText = "A short ad, then back to the game";
inline constexpr std::string_view FeatureTitle = "WELCOME BACK";
inline constexpr std::string_view FeatureText = "A word from Dirtline, then back to the game";
inline constexpr std::string_view RewardTitle = "REWARD VIDEO";
// Tells the player the condition for the reward; RewardedHint repeats it, so the two should change
// together.
inline constexpr std::string_view RewardText =
    "Your video starts in a moment. Watch it to the end!";
inline constexpr std::string_view ConfirmTitle = "FREE REWARD";
inline constexpr std::string_view ConfirmText = "Watch a short video to get your reward?";
inline constexpr std::string_view RewardedHint = "Watch to the end to earn your reward";
inline constexpr std::string_view InterstitialHint = "The ad closes by itself";
inline constexpr std::string_view AppOpenHint = "Welcome back to Dirtline";

}  // namespace ads_names
