#include "race/ad_requests.h"

#include <engine/log.h>

#include <string>

// The game has no ad facade yet: every request is one that finds no ad ready. When the facade
// lands, these two calls test for it and hand the request on.

namespace ad_requests {

void ShowInterstitial() {}

void ShowRewarded(int reward_id) {
  eng::debug_log("rewarded video " + std::to_string(reward_id) + ": no ad ready");
}

}  // namespace ad_requests
