// The ad facade's banners: the small top banner of the menus, the adaptive full-width banner
// and the big banner of some panels, each a house banner on its frame.
#include <engine/object.h>

#include <string>

#include "services/ads_manager.h"
#include "services/banner_bg_manager.h"

namespace {
using Frame = BannerBgManager::Frame;
}  // namespace

// TopBanner and TopAdeptiveBanner both call DestoryBanner before setting their own flag, so at
// most one of these two is set at a time.
bool AdsManager::small_banner_shown() const { return small_banner_ || adaptive_banner_; }
bool AdsManager::big_banner_shown() const { return big_banner_; }

void AdsManager::TopBanner() {
  if (!adsEnabled || !bannerBGScript) return;
  // The old banner goes before the new ad is loaded, so when LoadBanner returns nothing the screen
  // is left with neither a small nor an adaptive banner.
  DestoryBanner();
  smallBanneradPosition = AdPosition::Top;
  auto ad = first_.LoadBanner(smallBannerId);
  if (!ad) return;
  small_banner_ = true;
  if (fillBanner) fillBanner(bannerBGScript->banners[0], *ad, false);
  // While offline the frame keeps the zero size DestoryBanner gave it, so an ad that still loads
  // is shown without a plate.
  if (online())
    bannerBGScript->SetFrame(Frame::small,
                             bannerBGScript->default_size(Frame::small, HasSmartbanner),
                             smallBanneradPosition);
  bannerBGScript->ShowBanner(Frame::small, true);
}

void AdsManager::TopAdeptiveBanner() {
  if (!adsEnabled || !bannerBGScript) return;
  DestoryBanner();
  // settings_ is an optional, so it is tested before TestAds is read. In test mode the test set's
  // small-banner identifier takes the place of the adaptive one.
  auto ad = first_.LoadBanner(settings_ && settings_->TestAds ? AdsIDS::test_set().smallBanner
                                                              : adaptiveBannerId);
  if (!ad) return;
  adaptive_banner_ = true;
  if (fillBanner) fillBanner(bannerBGScript->banners[1], *ad, false);
  if (online())
    bannerBGScript->SetFrame(Frame::adaptive, bannerBGScript->default_size(Frame::adaptive, true),
                             adeptiveBanneradPosition);
  bannerBGScript->ShowBanner(Frame::adaptive, true);
}

// The flags are cleared even without a BannerBgManager, so small_banner_shown turns false either
// way.
void AdsManager::DestoryBanner() {
  small_banner_ = adaptive_banner_ = false;
  if (!bannerBGScript) return;
  bannerBGScript->ShowBanner(Frame::small, false);
  bannerBGScript->ShowBanner(Frame::adaptive, false);
  bannerBGScript->ClearFrame(Frame::small);
  bannerBGScript->ClearFrame(Frame::adaptive);
}

void AdsManager::Show_Big_Banner() {
  if (!adsEnabled || !bannerBGScript) return;
  // The medium rectangle always goes bottom left, whatever the slot asked for.
  if (online())
    bannerBGScript->SetFrame(Frame::big, bannerBGScript->default_size(Frame::big, HasSmartbanner),
                             AdPosition::BottomLeft);
  // An earlier big banner is not taken down first: a new ad is written onto the same banner
  // object, and without a new ad the earlier one stays up.
  auto ad = first_.LoadBanner(bigBannerId);
  if (!ad) return;
  big_banner_ = true;
  if (fillBanner) fillBanner(bannerBGScript->banners[2], *ad, true);
  bannerBGScript->ShowBanner(Frame::big, true);
}

void AdsManager::DestorybIGBanner() {
  big_banner_ = false;
  if (!bannerBGScript) return;
  bannerBGScript->ShowBanner(Frame::big, false);
  bannerBGScript->ClearFrame(Frame::big);
}
