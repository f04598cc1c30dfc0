#pragma once
// HouseAdService: one of the ad facade's two ad services. Our ads are house ads: full-screen
// cards about the game's own content (a bike in the garage, a level not yet played, the daily
// calendar), so a load needs no network and no third-party code. A load finds an ad as often
// as the fill rate says; a shown ad runs on the HouseAdCard for the settings' seconds and
// reports how it ended: watched to its end (completed) or closed early (skipped).
//
// Everything happens on the main thread and at once: Load() returns whether an ad is ready.
#include <array>
#include <functional>
#include <optional>
#include <string>

class HouseAdCard;

/// The kinds of full-screen ad a service keeps one of.
enum class AdFormat { interstitial, second_interstitial, rewarded, app_open };
/// How a shown ad ended.
enum class AdEnd { completed, skipped };
/// What a house ad advertises.
enum class HouseAdCampaign { garage_bike, new_level, daily_calendar };

/// One loaded ad.
struct HouseAd {
  AdFormat format = AdFormat::interstitial;
  HouseAdCampaign campaign = HouseAdCampaign::garage_bike;
  std::string placement;  ///< the identifier it was loaded for
  bool test = false;      ///< loaded for a test identifier (the card says "TEST AD")
};

class HouseAdService {
 public:
  struct Settings {
    std::string name = "house ads";  ///< for log lines
    float fill_rate = 1.0f;          ///< share of loads that find an ad, 0 to 1
    float seconds = 6.0f;            ///< real seconds an ad runs
    bool offline = false;            ///< the device counts as having no connection
    bool test_mode = false;          ///< every ad counts as a test ad
  };

  /// Starts the service on `card` (where its ads are shown).
  void Initialize(const Settings& settings, HouseAdCard* card);
  bool initialized() const { return initialized_; }
  /// Whether the device has an internet connection, as far as the ads are concerned.
  bool online() const { return initialized_ && !settings_.offline; }
  const Settings& settings() const { return settings_; }

  /// Loads an ad of `format` for `placement`, replacing any loaded one; false (one debug
  /// line) when none is found, and what was loaded before stays.
  bool Load(AdFormat format, const std::string& placement);
  bool IsLoaded(AdFormat format) const { return loaded_[index(format)].has_value(); }
  const std::optional<HouseAd>& loaded(AdFormat format) const { return loaded_[index(format)]; }
  /// Forgets the loaded ad of `format`.
  void Drop(AdFormat format) { loaded_[index(format)].reset(); }
  /// Shows the loaded ad of `format` on the card and uses it up; `on_end` is called once when
  /// it ends. False (nothing shown, `on_end` never called) when none is loaded or the card is
  /// busy.
  bool Show(AdFormat format, std::function<void(AdEnd)> on_end);

  /// A banner for `placement`: found as often as the fill rate says (nothing and one debug
  /// line otherwise). Banners are not kept: each one is shown as it is loaded.
  std::optional<HouseAd> LoadBanner(const std::string& placement);

  /// The campaign the next load advertises (they take turns).
  HouseAdCampaign next_campaign() const { return static_cast<HouseAdCampaign>(turn_ % 3); }

 private:
  std::optional<HouseAd> find(AdFormat format, const std::string& placement);
  static int index(AdFormat f) { return static_cast<int>(f); }
  Settings settings_;
  HouseAdCard* card_ = nullptr;
  bool initialized_ = false;
  int turn_ = 0;
  std::array<std::optional<HouseAd>, 4> loaded_;
};
