#pragma once
// AdsIDS: the ad settings record "Ad ids" (content/ad_ids.json), read once when the ad facade
// is created. It names the identifiers of the two ad services and the house-ad settings that
// decide how often an ad is ready, how long one runs and whether the device counts as
// offline, so every "no ad ready" path can be played on purpose.
#include <optional>
#include <string>

#include "state/content_result.h"

struct AdsIDS {
  static constexpr const char* kFile = "ad_ids.json";

  /// The first service's identifiers: banners, interstitials, rewarded videos, app-open ads.
  struct FirstService {
    std::string appId;
    std::string smallBanner;
    std::string bigBanner;
    std::string adaptiveBanner;
    std::string interstitial;
    std::string secondInterstitial;
    std::string rewarded;
    std::string appOpen;
  };
  /// The second service's game identifier and placements (fallback interstitial and video).
  struct SecondService {
    std::string gameId;
    std::string interstitial;
    std::string rewarded;
    std::string banner;
  };

  bool adsEnabled = true;
  /// Use the first service's published test set instead of `firstService`.
  bool TestAds = false;
  /// App-open ads on return to the foreground.
  bool OpenApp = true;
  /// A closed interstitial is not loaded again.
  bool singleInterstitialRequest = false;
  FirstService firstService;
  SecondService secondService;

  // --- the house-ad services ---
  /// Share of loads that find an ad, 0 to 1.
  float fillRate = 1.0f;
  /// Real seconds a card runs before it ends by itself, 1 to 60.
  float adSeconds = 6.0f;
  /// The device counts as having no internet connection.
  bool offline = false;

  /// The first service's published test identifiers: the house-ad test set.
  static FirstService test_set();
  /// True for an identifier of the test set (its cards say "TEST AD").
  static bool is_test_id(const std::string& id);

  /// Loads and checks the record from the content folder `dir`.
  static ContentResult<AdsIDS> load(const std::string& dir);
  /// Loads and checks the record from the file `file`.
  static ContentResult<AdsIDS> load_file(const std::string& file);
  /// The record of this run (`fileOverride`, else the content folder's), or nothing with one
  /// error line ("ads are off").
  static std::optional<AdsIDS> load_or_log();
  /// A settings file to read instead of the content folder's (--ad-ids FILE); empty: none.
  static inline std::string fileOverride;
};
