#pragma once
// The game's ad requests, in one place: the interstitials of the pause button and of the
// results page, and the rewarded videos of the race's doubling button and of the menu's
// unlock buttons. Each request goes to the
// ad facade when the game has one; while it is absent a request does nothing (no ad is ever
// ready), which is what an absent facade means everywhere in the game.
namespace ad_requests {

/// Reward number of the rewarded video that doubles a race's reward.
inline constexpr int kDoubleRaceReward = 3;

/// Asks the ad facade for an interstitial; nothing without a facade.
void ShowInterstitial();
/// Asks the ad facade for a rewarded video paying reward `reward_id` (RewardManager numbers;
/// the request is recorded there first); nothing without a facade.
void ShowRewarded(int reward_id);

}  // namespace ad_requests
