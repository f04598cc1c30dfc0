#include "rewards/ad_requests.h"

#include <engine/log.h>
#include <engine/platform.h>

#include <string>

#include "rewards/reward_manager.h"
#include "services/ads_manager.h"

namespace ad_requests {

void ShowInterstitial() {
  if (AdsManager::Instance) AdsManager::Instance->ShowInterstialAds();
}

bool RewardedReady() {
  // What ShowRewardedAds needs to play one: ads on, the last load fine, a connection, and no
  // other video running.
  return AdsManager::Instance && AdsManager::Instance->adsEnabled &&
         AdsManager::Instance->Isloadrewarded && eng::platform::internet_reachable() &&
         !AdsManager::Instance->busy();
}

void ShowRewarded(int reward_id) {
  // One video at a time: a request while one runs is ignored and records nothing.
  if (AdsManager::Instance && AdsManager::Instance->busy()) return;
  // What the video is for is recorded now (the bike in view, the race size).
  RewardManager::ensure().Ask(reward_id);
  if (!AdsManager::Instance) {
    eng::debug_log("rewarded video " + std::to_string(reward_id) + ": no ad facade");
    return;
  }
  // A watched video pays this request's reward (RewardManager::Pay), and only this one.
  AdsManager::Instance->ShowRewardedAds(reward_request(reward_id));
}

RewardRequest reward_request(int reward_id) {
  RewardRequest r;
  r.pay = [reward_id] {
    if (RewardManager::Instance) RewardManager::Instance->Pay(reward_id);
  };
  r.what = "reward " + std::to_string(reward_id);
  return r;
}

}  // namespace ad_requests
