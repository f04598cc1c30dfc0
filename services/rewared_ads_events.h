#pragma once
// RewaredAdsEvents: sits on a rewarded-video button. Its ShowRewaredAd (bound to the button)
// asks the ad facade for a video that pays this button's reward action,
// `onRewardedAdsDisplayed`, when watched to its end. The action is registered with the facade
// 1 s of real time after the button is enabled and removed when it is disabled; a reward
// earned before the registration is paid when it happens, so none is lost.
#include <engine/component.h>
#include <engine/sequence.h>

#include <functional>

class RewaredAdsEvents : public eng::Component {
 public:
  /// Real seconds between being enabled and registering with the facade.
  static constexpr float kRegisterDelay = 1.0f;

  /// The button's reward action (bound with the scene, e.g. a wheel's free spin).
  std::function<void()> onRewardedAdsDisplayed;

  /// Bound to the button: asks for the rewarded video.
  void ShowRewaredAd();
  /// Registered with the facade (after the delay).
  bool registered() const { return registered_; }

  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;

 private:
  eng::Sequence register_later();
  void unregister();
  bool registered_ = false;
};
