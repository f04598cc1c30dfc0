/*
 * Runs the game's ads over two house-ad services that draw on the same card. The settings record
 * is read at creation, copied into the fields on enable and used for the first loads on start;
 * UseSettings repeats the last two steps with another record. Interstitial breaks, rewarded videos
 * and app-open ads each run as a sequence: overlay up, a real-time wait, the ad, another wait,
 * overlay down. busy() keeps a new request from starting over a running one. A completed rewarded
 * video ends in deliver, which pays through a callback or through the listener registered for the
 * button.
 */
#include "services/ads_manager.h"

#include <engine/input.h>
#include <engine/log.h>
#include <engine/object.h>
#include <engine/scene.h>
#include <engine/time.h>

#include <algorithm>

#include "services/house_ad_card.h"
#include "services/rewared_ads_events.h"

// --- reward requests ---------------------------------------------------------------------------

RewardRequest RewardRequest::for_button(RewaredAdsEvents& button) {
  RewardRequest r;
  r.button = std::static_pointer_cast<RewaredAdsEvents>(button.shared_from_this());
  r.from_button = true;
  // The name is copied now because the button may be gone when the video ends, and deliver still
  // needs it for its log line.
  r.what = button.game_object() ? button.game_object()->name : std::string("a button");
  return r;
}

// --- life ---------------------------------------------------------------------------------------

void AdsManager::on_create() {
  Instance = this;
  if (adsOffForRun)
    eng::debug_log("ads are off for this run");
  else
    settings_ = AdsIDS::load_or_log();
}

void AdsManager::on_enable() { apply_settings(); }

void AdsManager::apply_settings() {
  // Ads start out off, so a run without a settings record leaves here with adsEnabled false, and
  // the show methods turn back at that flag.
  adsEnabled = false;
  if (!settings_) return;
  const AdsIDS& s = *settings_;
  const AdsIDS::FirstService first = s.TestAds ? AdsIDS::test_set() : s.firstService;
  appId = first.appId;
  smallBannerId = first.smallBanner;
  bigBannerId = first.bigBanner;
  adaptiveBannerId = first.adaptiveBanner;
  interstitialId = first.interstitial;
  secondInterstitialId = first.secondInterstitial;
  rewardedId = first.rewarded;
  appOpenId = first.appOpen;
  secondGameId = s.secondService.gameId;
  secondInterstitialPlacement = s.secondService.interstitial;
  secondRewardedPlacement = s.secondService.rewarded;
  secondBannerPlacement = s.secondService.banner;
  singleInterstitialRequest = s.singleInterstitialRequest;
  adsEnabled = s.adsEnabled;
  showAppOpen = s.OpenApp;
  if (adsEnabled) initialise_services();
}

void AdsManager::initialise_services() {
  HouseAdService::Settings first;
  first.name = "first ad service";
  first.fill_rate = settings_->fillRate;
  first.seconds = settings_->adSeconds;
  first.offline = settings_->offline;
  first.test_mode = settings_->TestAds;
  first_.Initialize(first, card);
  // The second service starts from a copy of the first one's settings, so fill rate, length,
  // offline state and test mode are the same; only the name differs.
  HouseAdService::Settings second = first;
  second.name = "second ad service";
  second_.Initialize(second, card);
}

void AdsManager::load_first_interstitials() {
  first_.Load(AdFormat::interstitial, interstitialId);
  first_.Load(AdFormat::second_interstitial, secondInterstitialId);
}

void AdsManager::on_start() {
  if (!adsEnabled) return;
  load_first_interstitials();
  second_.Load(AdFormat::interstitial, secondInterstitialPlacement);
  second_.Load(AdFormat::rewarded, secondRewardedPlacement);
  if (showAppOpen && first_.initialized()) foreground_registered_ = true;
}

void AdsManager::UseSettings(std::optional<AdsIDS> settings) {
  // Sequences are stopped first, since one that went on would use the services replaced below. A
  // stopped sequence never reaches its own last line, so the running flag is cleared by hand;
  // otherwise busy() would stay true and refuse every later ad.
  stop_all_sequences();
  sequence_running_ = false;
  confirming_.reset();
  settings_ = std::move(settings);
  first_ = HouseAdService{};
  second_ = HouseAdService{};
  apply_settings();
  foreground_registered_ = false;
  // Makes the first loads again with the new identifiers. The foreground flag is cleared before
  // this because on_start only ever sets it.
  on_start();
}

void AdsManager::on_update() {
  // The confirmation panel's keys: Return / A watch, Escape / B decline.
  if (confirming_) {
    if (eng::Input* in = eng::Input::get()) {
      // Decline is tested first, so it wins when both keys go down in the same frame.
      if (in->get_key_down("Escape") || in->controller_button_down("b"))
        ConfirmCancel();
      else if (in->get_key_down("Return") || in->controller_button_down("a"))
        ConfirmWatch();
    }
  }
  // The small banner belongs to the menus: a race keeps the top of the screen for its HUD.
  const int loads = eng::SceneManager::load_count();
  // A changed load count means a scene was loaded since the last update, so the banner is checked
  // once per change and not in every frame.
  if (loads != seen_loads_) {
    seen_loads_ = loads;
    if (eng::SceneManager::active_index() != 1 && small_banner_) DestoryBanner();
  }
}

namespace {
constexpr int kRaceSceneIndex = 2;
}  // namespace

void AdsManager::on_application_focus(bool focused) {
  if (!focused) {
    was_in_background_ = true;
    return;
  }
  // Gaining focus counts as a return only after a loss of focus was seen, so a first focus event
  // at start-up shows no ad.
  if (!was_in_background_) return;
  was_in_background_ = false;
  if (!adsEnabled || !showAppOpen || !foreground_registered_ || !online()) return;
  // Never over a race that is running: the riders would race on under the ad.
  if (eng::SceneManager::active_index() == kRaceSceneIndex && eng::time().time_scale > 0) {
    eng::debug_log("app-open ad: not over a running race");
    return;
  }
  ShowAppOpen();
}

bool AdsManager::online() const { return first_.online(); }

// True from the start of a sequence to its end, while the confirmation waits for an answer, and
// while a card is up. The card is asked separately because it can outlast the sequence that showed
// it.
bool AdsManager::busy() const {
  return sequence_running_ || confirming_.has_value() || (card && card->showing());
}

void AdsManager::show_object(eng::GameObject* obj, bool on) {
  if (obj) obj->set_active(on);
}

// --- interstitials ---------------------------------------------------------------------------

void AdsManager::ShowInterstialAds() { ShowInterstialAdsper(); }

void AdsManager::ShowInterstialAdsper() {
  if (!adsEnabled || busy()) return;
  // The first service goes ahead if either of its two slots holds an ad; the second service is the
  // fallback.
  if (first_.IsLoaded(AdFormat::interstitial) || first_.IsLoaded(AdFormat::second_interstitial))
    start_sequence(break_sequence(0));
  else if (second_.initialized())
    start_sequence(break_sequence(1));
}

eng::Sequence AdsManager::break_sequence(int source) {
  sequence_running_ = true;
  show_object(AdsBreak, true);
  co_await eng::wait_realtime(kBreakSeconds);
  if (source == 0) {
    // The slot is picked after the wait, with the main interstitial preferred. The callback keeps
    // the chosen slot, so the reload goes to the one just used with its matching identifier.
    const AdFormat slot = first_.IsLoaded(AdFormat::interstitial) ? AdFormat::interstitial
                                                                  : AdFormat::second_interstitial;
    first_.Show(slot, [this, slot](AdEnd) {
      // A closed interstitial is loaded again, unless one request is all the game makes.
      if (!singleInterstitialRequest)
        first_.Load(slot, slot == AdFormat::interstitial ? interstitialId : secondInterstitialId);
    });
  } else {
    second_.Show(AdFormat::interstitial, [](AdEnd) {});
    second_.Load(AdFormat::interstitial, secondInterstitialPlacement);
  }
  co_await eng::wait_realtime(kBreakAfterSeconds);
  show_object(AdsBreak, false);
  sequence_running_ = false;
}

// --- rewarded videos ---------------------------------------------------------------------------

void AdsManager::ShowRewardedAds(RewardRequest request) {
  if (!adsEnabled || busy()) return;
  if (rewardConfirmationStatus) {
    // The flag is cleared before the panel opens, so the second call, made by ConfirmWatch, passes
    // this block and goes on to the video instead of asking again.
    rewardConfirmationStatus = false;
    confirming_ = std::move(request);
    show_object(RewardConfirmationPanel, true);
    return;
  }
  if (!online()) return;
  Isloadrewarded = first_.Load(AdFormat::rewarded, rewardedId);
  if (Isloadrewarded) start_sequence(reward_sequence(std::move(request)));
}

eng::Sequence AdsManager::reward_sequence(RewardRequest request) {
  sequence_running_ = true;
  show_object(Adsreward, true);
  co_await eng::wait_realtime(kOverlaySeconds);
  if (first_.IsLoaded(AdFormat::rewarded)) {
    const bool shown = first_.Show(AdFormat::rewarded, [this, request](AdEnd end) {
      // Only a video watched to its end pays; any other ending leaves the request unpaid.
      if (end == AdEnd::completed) deliver(request);
    });
    if (!shown) Isloadrewarded = false;
  } else if (second_.initialized()) {
    second_.Show(AdFormat::rewarded, [this, request](AdEnd end) {
      if (end == AdEnd::completed) deliver(request);
      second_.Load(AdFormat::rewarded, secondRewardedPlacement);
    });
  }
  co_await eng::wait_realtime(kOverlayAfterSeconds);
  show_object(Adsreward, false);
  sequence_running_ = false;
}

void AdsManager::ConfirmWatch() {
  if (!confirming_) return;
  RewardRequest r = std::move(*confirming_);
  // The request is moved out and the optional emptied before ShowRewardedAds is called. With
  // confirming_ still set, busy() would be true and the request would be dropped.
  confirming_.reset();
  show_object(RewardConfirmationPanel, false);
  ShowRewardedAds(std::move(r));
}

void AdsManager::ConfirmCancel() {
  confirming_.reset();
  show_object(RewardConfirmationPanel, false);
}

// A request that did not come from a button pays through its own callback. A button's request
// holds only a weak reference, so a button destroyed during the video is noticed here and nothing
// is paid.
void AdsManager::deliver(RewardRequest request) {
  if (!request.from_button) {
    if (request.pay) request.pay();
    return;
  }
  auto button = request.button.lock();
  if (!button || button->destroyed()) {
    eng::debug_log("rewarded video watched, but " + request.what + " is gone: nothing paid");
    return;
  }
  for (const RewardListener& l : OnUserEarnedReward)
    if (l.button == button.get()) {
      l.action();
      return;
    }
  // Still registering: paid when it registers.
  unpaid_.push_back(request.button);
}

void AdsManager::AddRewardListener(RewaredAdsEvents& button, std::function<void()> action) {
  // Removing first keeps one listener per button, so registering again replaces the action instead
  // of paying twice.
  RemoveRewardListener(button);
  OnUserEarnedReward.push_back({&button, action});
  for (auto it = unpaid_.begin(); it != unpaid_.end();) {
    auto b = it->lock();
    // Entries of buttons that no longer exist are cleared out along the way. Each entry of this
    // button pays once: two videos finished before it registered run the action twice.
    if (!b || b.get() == &button) {
      it = unpaid_.erase(it);
      if (b) action();
    } else {
      ++it;
    }
  }
}

void AdsManager::RemoveRewardListener(RewaredAdsEvents& button) {
  std::erase_if(OnUserEarnedReward, [&](const RewardListener& l) { return l.button == &button; });
}

// --- app-open ads ------------------------------------------------------------------------------

bool AdsManager::IsAdAvailable() const {
  return first_.IsLoaded(AdFormat::app_open) && eng::platform::now() - loadTime < kAppOpenValidity;
}

void AdsManager::ShowAppOpenOnce() {
  if (appopen) return;
  // The flag marks the call, not a shown ad: later calls do nothing even if this one finds no ad.
  appopen = true;
  ShowAppOpen();
}

void AdsManager::ShowAppOpen() {
  if (!adsEnabled || busy()) return;
  // A failed load keeps the ad there was, with its load time.
  if (first_.Load(AdFormat::app_open, appOpenId)) loadTime = eng::platform::now();
  // The sequence starts whether or not the load worked; it decides after its wait if there is an
  // ad young enough to show.
  start_sequence(feature_sequence());
}

eng::Sequence AdsManager::feature_sequence() {
  sequence_running_ = true;
  show_object(Adsfeature, true);
  co_await eng::wait_realtime(kOverlaySeconds);
  if (IsAdAvailable() && !isShowingAd) {
    // Stays true from a successful Show until the ad's end callback clears it. If Show refuses,
    // the loaded ad is dropped.
    isShowingAd = first_.Show(AdFormat::app_open, [this](AdEnd) { isShowingAd = false; });
    if (!isShowingAd) first_.Drop(AdFormat::app_open);
  } else if (first_.IsLoaded(AdFormat::app_open) && !IsAdAvailable()) {
    eng::debug_log("app-open ad: loaded 4 hours ago or more, not shown");
  }
  co_await eng::wait_realtime(kOverlayAfterSeconds);
  show_object(Adsfeature, false);
  sequence_running_ = false;
}
