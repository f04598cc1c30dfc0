/*
 * Finds house ads by chance, keeps one per format and hands them to the card. Load and LoadBanner
 * both go through find, which picks the campaign; Load stores the result, LoadBanner returns it
 * directly. Show empties the slot, so each loaded ad runs once and a new Load must follow. Before
 * Initialize, find yields nothing and Show has no card to use.
 */
#include "services/house_ad_service.h"

#include <engine/log.h>
#include <engine/random.h>

#include "services/ads_ids.h"
#include "services/house_ad_card.h"

void HouseAdService::Initialize(const Settings& settings, HouseAdCard* card) {
  settings_ = settings;
  card_ = card;
  initialized_ = true;
}

std::optional<HouseAd> HouseAdService::find(AdFormat format, const std::string& placement) {
  if (!initialized_) return std::nullopt;
  // A full fill never draws from the game's random source, so runs with ads stay repeatable.
  const float fill = settings_.fill_rate;
  // A rate of 0 or below also skips the draw; at 0.25, about one load in four succeeds.
  const bool found = fill >= 1.0f || (fill > 0.0f && eng::random().value() < fill);
  if (!found) {
    eng::debug_log(settings_.name + ": no ad to load for " + placement);
    return std::nullopt;
  }
  HouseAd ad;
  ad.format = format;
  ad.campaign = next_campaign();
  ad.placement = placement;
  ad.test = settings_.test_mode || AdsIDS::is_test_id(placement);
  // Only a found ad moves the turn on, banners included, so failed loads do not skip a campaign.
  ++turn_;
  return ad;
}

bool HouseAdService::Load(AdFormat format, const std::string& placement) {
  std::optional<HouseAd> ad = find(format, placement);
  if (ad) loaded_[index(format)] = ad;
  return ad.has_value();
}

std::optional<HouseAd> HouseAdService::LoadBanner(const std::string& placement) {
  // Banners have no format of their own, so the ad is marked interstitial; the interstitial slot
  // is untouched.
  return find(AdFormat::interstitial, placement);
}

bool HouseAdService::Show(AdFormat format, std::function<void(AdEnd)> on_end) {
  auto& slot = loaded_[index(format)];
  // A refusal leaves the loaded ad in its slot for a later try.
  if (!slot || !card_ || card_->showing()) {
    eng::debug_log(settings_.name + ": no ad ready to show");
    return false;
  }
  // Copied first, because the reset destroys the slot's ad.
  HouseAd ad = *slot;
  slot.reset();
  card_->Present(ad, settings_.seconds, std::move(on_end));
  return true;
}
