#pragma once
// AdsManager: the game's one ad facade, reached through `Instance`. It hides the two ad
// services (house ads, see HouseAdService) behind a few requests: an interstitial between
// screens, a rewarded video that pays an in-game reward, an app-open ad at the menu's first
// start and on every return to the foreground, and banners (the small top banner of the
// menus, an adaptive one and the big banner of some panels). Before each full-screen ad a
// short overlay warns the player. Callers never learn whether an ad was shown: a request with
// no ad ready does nothing, and only a rewarded video watched to its end pays.
//
// Rewards: every rewarded request carries who pays. A request made by code (the results
// page's doubling, the level page's and the garage's FREE buttons, ad_requests) pays its own
// reward number through RewardManager::Pay; a RewaredAdsEvents button pays its own reward action.
// So one watched video pays the request that asked for it, and only that one — whichever service
// showed it, and whatever other rewarded buttons are on screen. A button that is still
// registering (its 1 s after being enabled) gets its reward when it registers.
//
// One facade per run, kept across scene loads (ensure_ads_manager, frontend/ads_view.h, builds
// it). Its overlays, the house-ad card and the banners live on its own canvas, over every
// scene. Waits use real time, so the
// facade also works while the race is paused.
#include <engine/component.h>
#include <engine/platform.h>
#include <engine/sequence.h>
#include <engine/world.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/ads_ids.h"
#include "services/house_ad_service.h"

class BannerBgManager;
class HouseAdCard;
class RewaredAdsEvents;

/// Where a banner sits in the screen's safe area.
enum class AdPosition {
  Top = 0,
  Bottom = 1,
  TopLeft = 2,
  TopRight = 3,
  BottomLeft = 4,
  BottomRight = 5,
  Center = 6
};

/// Who a rewarded video pays when it was watched to its end.
struct RewardRequest {
  /// The rewarded button that asked (its reward action pays), when a button asked.
  std::weak_ptr<RewaredAdsEvents> button;
  bool from_button = false;
  /// The reward of a request made by code; run once.
  std::function<void()> pay;
  /// For log lines ("reward 3", a button's name).
  std::string what;

  /// A request that pays `button`'s reward action.
  static RewardRequest for_button(RewaredAdsEvents& button);
};

class AdsManager : public eng::Component {
 public:
  /// Real seconds of the break overlay before an interstitial, and after it shows.
  static constexpr float kBreakSeconds = 1.0f;
  static constexpr float kBreakAfterSeconds = 0.5f;
  /// Real seconds of the reward and feature overlays before the ad, and after it shows.
  static constexpr float kOverlaySeconds = 5.0f;
  static constexpr float kOverlayAfterSeconds = 0.05f;
  /// How long a loaded app-open ad stays fit to show.
  static constexpr std::chrono::hours kAppOpenValidity{4};

  static inline eng::InstanceSlot<AdsManager> Instance;
  /// The run goes without ads (--no-ads; the test fixtures): the facade is made but reads no
  /// settings, so every request is ignored, as with a missing record.
  static inline bool adsOffForRun = false;
  /// The next rewarded request shows the confirmation panel instead of the video.
  static inline bool rewardConfirmationStatus = false;

  // --- the identifiers, copied from the settings when the facade is enabled ---
  std::string appId, smallBannerId, bigBannerId, adaptiveBannerId, interstitialId,
      secondInterstitialId, rewardedId, appOpenId;
  std::string secondGameId, secondInterstitialPlacement, secondRewardedPlacement,
      secondBannerPlacement;

  /// The settings record was found (and allows ads); every request is ignored while false.
  bool adsEnabled = false;
  /// App-open ads on return to the foreground (the settings' OpenApp).
  bool showAppOpen = false;
  /// A closed interstitial is not loaded again.
  bool singleInterstitialRequest = false;

  // --- the overlays and the panel (set by the builder) ---
  eng::GameObject* AdsBreak = nullptr;
  eng::GameObject* Adsfeature = nullptr;
  eng::GameObject* Adsreward = nullptr;
  eng::GameObject* RewardConfirmationPanel = nullptr;
  HouseAdCard* card = nullptr;
  /// Writes what a banner shows for a house ad (`big`: the medium rectangle); set by the
  /// builder, which knows the game's pictures.
  std::function<void(eng::GameObject* banner, const HouseAd& ad, bool big)> fillBanner;

  /// The last rewarded-video load did not fail.
  bool Isloadrewarded = true;
  /// An app-open ad is on screen.
  bool isShowingAd = false;
  /// When the current app-open ad finished loading (device clock, UTC).
  eng::platform::Clock::time_point loadTime{};
  /// Small and big banner frames as wide as the screen.
  bool HasSmartbanner = false;
  /// Banner frames are painted at all.
  bool showBannerBackground = true;
  BannerBgManager* bannerBGScript = nullptr;
  AdPosition smallBanneradPosition = AdPosition::Top;
  AdPosition bigBanneradPosition = AdPosition::BottomLeft;
  AdPosition adeptiveBanneradPosition = AdPosition::Bottom;
  /// The menu's app-open ad has been asked for in this run.
  bool appopen = false;

  /// The registered rewarded buttons and their reward actions.
  struct RewardListener {
    RewaredAdsEvents* button;
    std::function<void()> action;
  };
  std::vector<RewardListener> OnUserEarnedReward;

  // --- requests ---
  /// Requests an interstitial (forwards to ShowInterstialAdsper).
  void ShowInterstialAds();
  void ShowInterstialAdsper();
  /// Requests a rewarded video paying `request` when watched to its end.
  void ShowRewardedAds(RewardRequest request);
  /// Loads an app-open ad and shows it after the feature overlay, if still fit to show.
  void ShowAppOpen();
  /// An app-open ad is loaded and finished loading less than 4 hours ago.
  bool IsAdAvailable() const;
  /// The menu's app-open ad: the first call of the run shows it, later ones do nothing.
  void ShowAppOpenOnce();

  // --- banners ---
  void TopBanner();
  void TopAdeptiveBanner();
  void DestoryBanner();
  void Show_Big_Banner();
  void DestorybIGBanner();
  /// Whether the small (or adaptive) banner and the big banner are up.
  bool small_banner_shown() const;
  bool big_banner_shown() const;

  // --- the confirmation panel's buttons ---
  /// Plays the video the panel was shown for.
  void ConfirmWatch();
  /// Closes the panel; nothing is paid.
  void ConfirmCancel();

  // --- rewarded buttons ---
  /// Registers `button`'s reward action; pays at once a reward it earned while registering.
  void AddRewardListener(RewaredAdsEvents& button, std::function<void()> action);
  void RemoveRewardListener(RewaredAdsEvents& button);

  /// An ad, an overlay or the confirmation panel is on screen or about to be: other requests
  /// are ignored meanwhile (one tap, one video).
  bool busy() const;
  /// Whether the ad services count the device as online.
  bool online() const;

  /// Replaces the settings (tests: fill rate, offline …) and enables the facade again with
  /// them; nothing: ads off, as with a missing record.
  void UseSettings(std::optional<AdsIDS> settings);
  HouseAdService& firstService() { return first_; }
  HouseAdService& secondService() { return second_; }

  void on_create() override;
  void on_enable() override;
  void on_start() override;
  /// Drops the small banner when a scene other than the menu has loaded; the confirmation
  /// panel's keys (Return / A watch, Escape / B decline).
  void on_update() override;
  /// The return to the foreground shows an app-open ad (after a real trip to the background),
  /// except over a race that is running.
  void on_application_focus(bool focused) override;

 private:
  void apply_settings();
  void initialise_services();
  void load_first_interstitials();
  eng::Sequence break_sequence(int source);
  eng::Sequence reward_sequence(RewardRequest request);
  eng::Sequence feature_sequence();
  void deliver(RewardRequest request);
  void show_object(eng::GameObject* obj, bool on);

  std::optional<AdsIDS> settings_;
  HouseAdService first_;
  HouseAdService second_;
  bool sequence_running_ = false;
  bool foreground_registered_ = false;
  bool was_in_background_ = false;
  int seen_loads_ = -1;
  std::optional<RewardRequest> confirming_;
  /// Rewards earned by buttons that had not registered yet.
  std::vector<std::weak_ptr<RewaredAdsEvents>> unpaid_;
  bool small_banner_ = false;
  bool adaptive_banner_ = false;
  bool big_banner_ = false;
};
