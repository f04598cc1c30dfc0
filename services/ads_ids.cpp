/*
 * Turns the ad settings file into one AdsIDS record. The path runs from the file through the JSON
 * reader to a ContentReader, which checks the keys of each object and fills the record field by
 * field. A failure travels back as an error result, and load_or_log turns it into a log line and
 * an empty optional.
 */
#include "services/ads_ids.h"

#include <engine/log.h>

#include "state/content_loader.h"
#include "state/content_reader.h"

namespace {

constexpr const char* kTestPrefix = "house-test/";

std::string identifier(const ContentReader& r) { return r.text(1); }

// A new identifier needs three changes that belong together: the key in the allowed list, the
// field in FirstService and the read below.
AdsIDS::FirstService read_first(const ContentReader& r) {
  r.allow_only({"appId", "smallBanner", "bigBanner", "adaptiveBanner", "interstitial",
                "secondInterstitial", "rewarded", "appOpen"});
  AdsIDS::FirstService s;
  s.appId = identifier(r.field("appId"));
  s.smallBanner = identifier(r.field("smallBanner"));
  s.bigBanner = identifier(r.field("bigBanner"));
  s.adaptiveBanner = identifier(r.field("adaptiveBanner"));
  s.interstitial = identifier(r.field("interstitial"));
  s.secondInterstitial = identifier(r.field("secondInterstitial"));
  s.rewarded = identifier(r.field("rewarded"));
  s.appOpen = identifier(r.field("appOpen"));
  return s;
}

AdsIDS::SecondService read_second(const ContentReader& r) {
  r.allow_only({"gameId", "interstitial", "rewarded", "banner"});
  AdsIDS::SecondService s;
  s.gameId = identifier(r.field("gameId"));
  s.interstitial = identifier(r.field("interstitial"));
  s.rewarded = identifier(r.field("rewarded"));
  s.banner = identifier(r.field("banner"));
  return s;
}

}  // namespace

AdsIDS::FirstService AdsIDS::test_set() {
  const std::string p = kTestPrefix;
  // The values are matched to FirstService by position, so their order must follow the order of
  // its fields. Both interstitial slots get the same identifier.
  return {p + "app",          p + "banner",       p + "medium-rectangle", p + "adaptive-banner",
          p + "interstitial", p + "interstitial", p + "rewarded",         p + "app-open"};
}

// Searching backwards from position 0 can only match at the very start: "house-test/banner" is a
// test identifier, "my-house-test/banner" is not.
bool AdsIDS::is_test_id(const std::string& id) { return id.rfind(kTestPrefix, 0) == 0; }

ContentResult<AdsIDS> AdsIDS::load(const std::string& dir) {
  return load_file(ContentLoader::path_in(dir, kFile));
}

ContentResult<AdsIDS> AdsIDS::load_file(const std::string& file) {
  auto doc = ContentLoader::read_json(file);
  if (!doc) return ContentResult<AdsIDS>::failure(doc.error());
  return ContentReader::read<AdsIDS>(file, doc.value(), [](const ContentReader& r) {
    r.allow_only({"adsEnabled", "TestAds", "OpenApp", "singleInterstitialRequest", "firstService",
                  "secondService", "houseAds"});
    AdsIDS ids;
    ids.adsEnabled = r.field("adsEnabled").boolean();
    ids.TestAds = r.field("TestAds").boolean();
    ids.OpenApp = r.field("OpenApp").boolean();
    ids.singleInterstitialRequest = r.field("singleInterstitialRequest").boolean();
    ids.firstService = read_first(r.field("firstService"));
    ids.secondService = read_second(r.field("secondService"));
    // The house-ad settings are nested in the file but flat in the record, and "seconds" becomes
    // adSeconds.
    ContentReader house = r.field("houseAds");
    house.allow_only({"fillRate", "seconds", "offline"});
    ids.fillRate = house.field("fillRate").number_f(0, 1);
    ids.adSeconds = house.field("seconds").number_f(1, 60);
    ids.offline = house.field("offline").boolean();
    return ids;
  });
}

std::optional<AdsIDS> AdsIDS::load_or_log() {
  // An override replaces the content folder's file altogether: if it fails to load, the folder's
  // file is not tried.
  auto r = fileOverride.empty() ? load(ContentLoader::content_dir()) : load_file(fileOverride);
  if (r) return r.value();
  eng::error_log(r.error() + " (ads are off for this run)");
  return std::nullopt;
}
