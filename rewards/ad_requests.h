#pragma once
// The game's ad requests, in one place: the interstitials of the pause button and of the
// results page, and the rewarded videos of the race's doubling button and of the menu's
// unlock buttons. Each request goes to the ad facade (AdsManager); while it is absent, or has
// no ad ready, a request does nothing.
#include "services/ads_manager.h"

namespace ad_requests {

/// Reward number of the rewarded video that doubles a race's reward.
inline constexpr int kDoubleRaceReward = 3;

/// True when a rewarded video is ready to play (false without an ad facade), so a video
/// button can tell the player when none is.
bool RewardedReady();
/// Asks the ad facade for an interstitial; nothing without a facade.
void ShowInterstitial();
/// Asks the ad facade for a rewarded video paying reward `reward_id` (RewardManager numbers)
/// when watched to its end; nothing without a facade.
void ShowRewarded(int reward_id);
/// A rewarded request that pays RewardManager reward `reward_id` (and nothing else) when its
/// video is watched to the end.
RewardRequest reward_request(int reward_id);

}  // namespace ad_requests
