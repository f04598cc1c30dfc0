/*
 * Passes this component itself to the reward request, the listener's registration and its removal,
 * so all three name the same button.
 */
#include "services/rewared_ads_events.h"

#include "services/ads_manager.h"

void RewaredAdsEvents::ShowRewaredAd() {
  if (AdsManager::Instance) AdsManager::Instance->ShowRewardedAds(RewardRequest::for_button(*this));
}

void RewaredAdsEvents::on_enable() { start_sequence(register_later()); }

eng::Sequence RewaredAdsEvents::register_later() {
  co_await eng::wait_realtime(kRegisterDelay);
  if (!AdsManager::Instance) co_return;
  registered_ = true;
  AdsManager::Instance->AddRewardListener(*this, [this] {
    if (onRewardedAdsDisplayed) onRewardedAdsDisplayed();
  });
}

// registered_ is cleared here, so a disable followed by a destroy removes the listener once.
void RewaredAdsEvents::unregister() {
  if (registered_ && AdsManager::Instance) AdsManager::Instance->RemoveRewardListener(*this);
  registered_ = false;
}

void RewaredAdsEvents::on_disable() { unregister(); }

void RewaredAdsEvents::on_destroy() { unregister(); }
