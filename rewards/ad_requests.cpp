#include "rewards/ad_requests.h"

#include <engine/log.h>

#include <string>

#include "rewards/reward_manager.h"

// The game has no ad facade yet: every request is one that finds no ad ready. When the facade
// lands, these two calls test for it and hand the request on.

namespace ad_requests {

void ShowInterstitial() {}

void ShowRewarded(int reward_id) {
  // What the video is for is recorded before it plays: a watched video pays this reward,
  // through RewardManager::Pay(reward_id).
  RewardManager::ensure().Ask(reward_id);
  eng::debug_log("rewarded video " + std::to_string(reward_id) + ": no ad ready");
}

}  // namespace ad_requests
