// The ad facade over the house-ad services, headless through the real engine: what a request
// shows and when, who a watched rewarded video pays, and the banners on their frames.
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "frontend/ads_view.h"
#include "rewards/id_setter.h"
#include "rewards/reward_manager.h"
#include "services/ads_names.h"
#include "services/banner_bg_manager.h"
#include "services/big_banner_slot.h"
#include "services/check_big_banner.h"
#include "services/house_ad_card.h"
#include "services/remote_config.h"
#include "services/remote_keys.h"
#include "services/rewared_ads_events.h"
#include "state/content_loader.h"
#include "test_frontend_fixture.h"

#include <engine/platform.h>
#include <engine/time.h>

namespace {

namespace fs = std::filesystem;
namespace an = ads_names;
using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

// Switches ads back on for one test at a time and gives the tests a known ad length to wait
// against. A test typically gets the manager through ads(), makes a request, moves real time on
// with run_real and then looks at which named ad objects are active and how often the request
// paid. The clock offset and the reward confirmation flag are shared by the whole process, so they
// are reset on both sides of each test.
class AdsTest : public FrontendTest {
 protected:
  void SetUp() override {
    FrontendTest::SetUp();
    // This has to follow the base SetUp, because GameTest::SetUp turns ads off for the run and
    // would undo it if called afterwards.
    AdsManager::adsOffForRun = false;
    AdsManager::rewardConfirmationStatus = false;
    eng::platform::set_clock_offset(seconds(0));
  }
  void TearDown() override {
    eng::platform::set_clock_offset(seconds(0));
    AdsManager::rewardConfirmationStatus = false;
    FrontendTest::TearDown();
  }
  /// The facade on the shipped settings as `change` alters them, past its first frame.
  AdsManager& ads(const std::function<void(AdsIDS&)>& change = {}) {
    AdsManager& a = ensure_ads_manager();
    auto ids = AdsIDS::load(ContentLoader::content_dir());
    EXPECT_TRUE(ids) << ids.error();
    AdsIDS s = ids.value();
    // The fixed length goes in before `change` runs, so a test can still override it along with
    // the other settings.
    s.adSeconds = kAdSeconds;
    if (change) change(s);
    a.UseSettings(s);
    frames(1);
    return a;
  }
  /// A request made by code that counts its payments.
  static RewardRequest counting(int& paid) {
    RewardRequest r;
    // The counter is held by reference and the payment comes some frames after the request, so
    // `paid` must outlive the ad. Tests that count in a loop therefore let the ad play out before
    // the iteration ends.
    r.pay = [&paid] { ++paid; };
    r.what = "test";
    return r;
  }
  static bool on(std::string_view name) { return active(std::string(name)); }
  /// Real seconds from a rewarded request to the end of its video.
  static constexpr double kAdSeconds = 4;
  // The extra 0.1 s is about six frames past the end of the overlay, enough for the video to be up
  // without using much of its length.
  static constexpr double kToVideo = AdsManager::kOverlaySeconds + 0.1;
  // Counted from the request, this is kOverlaySeconds + 0.1 + 4 + 0.2, so a wait of this length
  // ends 0.3 s after the video's nominal end.
  static constexpr double kWholeVideo = kToVideo + kAdSeconds + 0.2;
};

// A plain TEST without the fixture: loading a record needs a directory and no running game.
TEST(AdsIDSRecord, ShippedRecordLoadsAndBadOnesNameTheFieldAndTheProblem) {
  auto shipped = AdsIDS::load(ContentLoader::content_dir());
  ASSERT_TRUE(shipped) << shipped.error();
  EXPECT_TRUE(shipped->adsEnabled);
  EXPECT_FALSE(shipped->firstService.rewarded.empty());

  std::ifstream in(ContentLoader::path_in(ContentLoader::content_dir(), AdsIDS::kFile));
  const std::string good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Each bad record is the shipped text with one edit, so a failure can come from that edit alone.
  // `from` must occur in the shipped file exactly as written, spaces included; otherwise find
  // gives npos and replace throws std::out_of_range.
  auto with = [&](const std::string& from, const std::string& to) {
    std::string s = good;
    s.replace(s.find(from), from.size(), to);
    return s;
  };
  struct Case {
    std::string text;
    const char* error_part;
  };
  // In order: a number out of range, a required field left out, a value of the wrong type, a
  // misspelt key and text cut off in mid-object. The misspelt key must be reported as it was
  // written, with a small t.
  const Case cases[] = {
      {with("\"fillRate\": 1.0", "\"fillRate\": 1.5"), "houseAds.fillRate"},
      {with("\"rewarded\": \"dirtline-house/rewarded\",", ""), "firstService.rewarded"},
      {with("\"OpenApp\": true", "\"OpenApp\": \"yes\""), "OpenApp"},
      {with("\"TestAds\"", "\"testAds\""), "testAds"},
      {"{ \"adsEnabled\": ", "invalid JSON"},
  };
  // The process id keeps test processes running side by side out of each other's directory.
  fs::path dir = fs::temp_directory_path() / ("dirtline-adids-" + std::to_string(getpid()));
  fs::create_directories(dir);
  for (const Case& c : cases) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before load reads it. Opening it also truncates what the case before wrote.
    std::ofstream(dir / AdsIDS::kFile) << c.text;
    auto r = AdsIDS::load(dir.string());
    ASSERT_FALSE(r) << c.error_part;
    EXPECT_NE(r.error().find(AdsIDS::kFile), std::string::npos) << r.error();
    EXPECT_NE(r.error().find(c.error_part), std::string::npos) << r.error();
  }
  // The directory stays for the next check, so what load misses is the file and not the folder.
  fs::remove(dir / AdsIDS::kFile);
  EXPECT_FALSE(AdsIDS::load(dir.string())) << "a missing record is a failed load";
  fs::remove_all(dir);
}

TEST_F(AdsTest, WithoutSettingsNoRequestChangesAnythingOnScreen) {
  AdsManager& a = ensure_ads_manager();
  a.UseSettings(std::nullopt);
  frames(1);
  EXPECT_FALSE(a.adsEnabled);
  int paid = 0;
  a.ShowInterstialAds();
  a.ShowRewardedAds(counting(paid));
  a.ShowAppOpen();
  a.TopBanner();
  a.TopAdeptiveBanner();
  a.Show_Big_Banner();
  // With the flag set the second rewarded request would go by way of the confirmation panel, so
  // that path is covered without settings as well.
  AdsManager::rewardConfirmationStatus = true;
  a.ShowRewardedAds(counting(paid));
  run_real(kWholeVideo);
  // The canvas must exist even without settings. active_self is checked rather than
  // active_in_hierarchy, so a child left switched on is caught even under an inactive canvas.
  for (eng::GameObject* child : object(std::string(an::AdsCanvas))->children())
    EXPECT_FALSE(child->active_self()) << child->name;
  EXPECT_EQ(paid, 0);
}

TEST_F(AdsTest, ARewardedVideoPaysOnlyWhenWatchedToItsEnd) {
  for (bool close_early : {false, true}) {
    AdsManager& a = ads();
    int paid = 0;
    a.ShowRewardedAds(counting(paid));
    EXPECT_TRUE(on(an::Adsreward));
    EXPECT_FALSE(on(an::HouseAd));
    run_real(kToVideo);
    ASSERT_TRUE(on(an::HouseAd)) << "the video follows the overlay";
    EXPECT_FALSE(on(an::Adsreward));
    EXPECT_EQ(text(std::string(an::HouseAdHint)), an::RewardedHint);
    if (close_early) tap(std::string(an::HouseAdClose));
    // The video has already run for about 0.1 s here, so this wait takes it past its end whether
    // or not it was closed.
    run_real(kAdSeconds + 0.2);
    EXPECT_FALSE(on(an::HouseAd));
    EXPECT_EQ(paid, close_early ? 0 : 1) << (close_early ? "closed early" : "watched");
    // Waits one more full request length, so that a late or repeated payment would show up in the
    // count.
    run_real(kWholeVideo);
    EXPECT_EQ(paid, close_early ? 0 : 1) << "paid once";
  }
}

TEST_F(AdsTest, NoRewardedVideoWhenOfflineOrWhenNoAdIsReady) {
  struct Case {
    const char* what;
    std::function<void(AdsIDS&)> settings;
  };
  const Case cases[] = {
      {"offline", [](AdsIDS& s) { s.offline = true; }},
      {"no fill", [](AdsIDS& s) { s.fillRate = 0; }},
  };
  for (const Case& c : cases) {
    AdsManager& a = ads(c.settings);
    int paid = 0;
    a.ShowRewardedAds(counting(paid));
    EXPECT_FALSE(on(an::Adsreward)) << c.what;
    // A missing overlay does not prove that nothing was queued, so the full length is run before
    // looking for a video or a payment.
    run_real(kWholeVideo);
    EXPECT_FALSE(on(an::HouseAd)) << c.what;
    EXPECT_EQ(paid, 0) << c.what;
  }
}

TEST_F(AdsTest, TheConfirmationPanelComesFirstThenTheVideo) {
  // By touch, then by keys.
  for (int pass = 0; pass < 4; ++pass) {
    // Passes 0 and 1 watch and cancel by touch; passes 2 and 3 do the same with Return and Escape.
    const bool watch = pass % 2 == 0, keys = pass >= 2;
    AdsManager& a = ads();
    // The flag serves one request: ShowRewardedAds clears it on opening the panel, so every pass
    // has to set it again.
    AdsManager::rewardConfirmationStatus = true;
    int paid = 0;
    a.ShowRewardedAds(counting(paid));
    EXPECT_TRUE(on(an::RewardConfirmationPanel));
    EXPECT_FALSE(AdsManager::rewardConfirmationStatus) << "the flag is used up";
    EXPECT_FALSE(on(an::Adsreward));
    if (keys) {
      eng::Input::get()->inject_key(watch ? "Return" : "Escape", true);
      // The key is held over whole frames and then released for one, so the press is seen and the
      // next pass starts with the key up.
      frames(2);
      eng::Input::get()->inject_key(watch ? "Return" : "Escape", false);
      frames(1);
    } else {
      tap(std::string(watch ? an::ConfirmWatchBtn : an::ConfirmCancelBtn));
    }
    EXPECT_FALSE(on(an::RewardConfirmationPanel));
    EXPECT_EQ(on(an::Adsreward), watch);
    run_real(kWholeVideo);
    EXPECT_EQ(paid, watch ? 1 : 0);
  }
}

TEST_F(AdsTest, RequestsDuringTheOverlayStartOneVideoThatPaysTheFirstOnly) {
  AdsManager& a = ads();
  int first = 0, second = 0;
  a.ShowRewardedAds(counting(first));
  // One second is meant to fall inside the overlay, so the next three requests arrive while the
  // first is still pending.
  run_real(1);
  a.ShowRewardedAds(counting(second));
  a.ShowInterstialAds();
  a.ShowAppOpen();
  // This ends kToVideo + 1 s after the first request, about 1.1 s into the 4 s video, which puts
  // the next request in the middle of it.
  run_real(kToVideo);
  a.ShowRewardedAds(counting(second));  // during the video too
  run_real(kWholeVideo);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  EXPECT_FALSE(on(an::HouseAd));
}

TEST_F(AdsTest, OnlyTheAskingButtonPaysAndALateRegistrationLosesNothing) {
  ads();
  eng::GameObject* ao = eng::GameObject::create("VideoButtonA");
  eng::GameObject* bo = eng::GameObject::create("VideoButtonB");
  auto& button_a = ao->add_component<RewaredAdsEvents>();
  auto& button_b = bo->add_component<RewaredAdsEvents>();
  int paid_a = 0, paid_b = 0;
  button_a.onRewardedAdsDisplayed = [&] { ++paid_a; };
  button_b.onRewardedAdsDisplayed = [&] { ++paid_b; };
  // A button registers kRegisterDelay after it is enabled, so both must be past that before either
  // one asks.
  run_real(RewaredAdsEvents::kRegisterDelay + 0.1);
  ASSERT_TRUE(button_a.registered() && button_b.registered());

  button_a.ShowRewaredAd();
  run_real(kWholeVideo);
  EXPECT_EQ(paid_a, 1);
  EXPECT_EQ(paid_b, 0) << "another enabled button is not paid";

  // The page is shown again just before the video ends: its button registers again a second
  // later, after the reward arrived, and still gets it.
  button_b.ShowRewaredAd();
  // This stops at kOverlaySeconds + 3.8 s, 0.2 s before the video ends. The 0.5 s run further down
  // then crosses the end while the button is still waiting to register.
  run_real(kToVideo + kAdSeconds - 0.3);
  // Switching the object off and on drops the registration and starts its delay afresh, as
  // reopening a page would.
  bo->set_active(false);
  bo->set_active(true);
  EXPECT_FALSE(button_b.registered());
  run_real(0.5);
  EXPECT_FALSE(on(an::HouseAd));
  EXPECT_EQ(paid_b, 0) << "not yet registered";
  // Together with the 0.5 s already run this exceeds the delay, so the button registers and
  // collects the reward that was kept for it.
  run_real(RewaredAdsEvents::kRegisterDelay);
  EXPECT_EQ(paid_b, 1);
  EXPECT_EQ(paid_a, 1);
  run_real(kWholeVideo);
  EXPECT_EQ(paid_b, 1) << "paid once";
}

TEST_F(AdsTest, AnAppOpenAdLoadedFourHoursAgoIsNotShown) {
  struct Case {
    seconds age;
    bool shown;
  };
  // The younger ad is a minute short of the limit, which leaves room for the time the overlay
  // takes.
  const Case cases[] = {{hours(3) + minutes(59), true}, {hours(4), false}};
  for (const Case& c : cases) {
    AdsManager& a = ads();
    a.ShowAppOpen();
    EXPECT_TRUE(on(an::Adsfeature));
    // The clock moves after the request, while the overlay is up. Both cases therefore show the
    // overlay, and the age decides whether the ad follows it.
    eng::platform::set_clock_offset(c.age);
    run_real(kToVideo);
    EXPECT_EQ(on(an::HouseAd), c.shown) << c.age.count();
    EXPECT_EQ(a.isShowingAd, c.shown);
    run_real(kAdSeconds + 0.5);
    EXPECT_FALSE(a.isShowingAd);
    // The next case loads its ad through ads(), and that load must be timed by the unshifted clock
    // for its age to come out right.
    eng::platform::set_clock_offset(seconds(0));
  }
}

TEST_F(AdsTest, TheMenuAsksForItsAppOpenAdOncePerRun) {
  open_menu();
  ASSERT_TRUE(AdsManager::Instance);
  EXPECT_TRUE(AdsManager::Instance->appopen);
  EXPECT_TRUE(on(an::Adsfeature));
  // This test does not go through ads(), so the 4 s length is not set here and the wait is made
  // longer to cover the ad.
  run_real(kToVideo + 7);
  EXPECT_FALSE(on(an::HouseAd));
  load_scene("MainMenu");
  frames(2);
  EXPECT_FALSE(on(an::Adsfeature)) << "the second menu start shows none";
}

TEST_F(AdsTest, ComingBackToTheForegroundShowsAnAppOpenAd) {
  struct Case {
    const char* what;
    bool leave_first, offline, shown;
  };
  // The second case follows a real return to the game, so it also checks that having left once is
  // forgotten after coming back.
  const Case cases[] = {
      {"back from another program", true, false, true},
      {"focus without having left", false, false, false},
      {"offline", true, true, false},
  };
  for (const Case& c : cases) {
    ads([&](AdsIDS& s) { s.offline = c.offline; });
    if (c.leave_first) {
      eng::Input::get()->inject_focus(false);
      frames(2);
    }
    eng::Input::get()->inject_focus(true);
    frames(2);
    EXPECT_EQ(on(an::Adsfeature), c.shown) << c.what;
    // Lets any ad play out, so the next case starts with the overlay gone.
    run_real(kWholeVideo);
  }
}

TEST_F(AdsTest, NoAppOpenAdOverARunningRaceButOneOverAPausedRace) {
  load_scene("InGame");
  frames(2);
  AdsManager& a = ads();
  for (bool paused : {false, true}) {
    // Called straight, so whatever else the focus change does (a pause) is left out.
    a.on_application_focus(false);
    eng::time().time_scale = paused ? 0.0f : 1.0f;
    a.on_application_focus(true);
    frames(1);
    EXPECT_EQ(on(an::Adsfeature), paused) << (paused ? "paused" : "running");
    // run_real counts unscaled time, so the ad plays to its end even in the paused case, where
    // game time stands still.
    run_real(kWholeVideo);
  }
  eng::time().time_scale = 1;
}

TEST_F(AdsTest, TestAdsUseTheHouseAdTestSet) {
  AdsManager& a = ads([](AdsIDS& s) { s.TestAds = true; });
  EXPECT_EQ(a.rewardedId, AdsIDS::test_set().rewarded);
  EXPECT_TRUE(AdsIDS::is_test_id(a.interstitialId));
  a.ShowInterstialAds();
  // An interstitial is announced by a break of kBreakSeconds instead of the overlay that precedes
  // a rewarded video.
  run_real(AdsManager::kBreakSeconds + 0.1);
  ASSERT_TRUE(on(an::HouseAd));
  EXPECT_EQ(text(std::string(an::HouseAdTag)), an::TestAdTag);
  tap(std::string(an::HouseAdClose));
  // Applying the shipped settings again must replace both the ids and the tag left by the test
  // set.
  AdsManager& b = ads();
  EXPECT_FALSE(AdsIDS::is_test_id(b.rewardedId));
  b.ShowInterstialAds();
  run_real(AdsManager::kBreakSeconds + 0.1);
  EXPECT_EQ(text(std::string(an::HouseAdTag)), an::AdTag);
}

TEST_F(AdsTest, AClosedInterstitialIsLoadedAgainUnlessOneRequestIsAll) {
  for (bool single : {false, true}) {
    AdsManager& a = ads([&](AdsIDS& s) { s.singleInterstitialRequest = single; });
    // Takes the second interstitial out of play, so the request uses the `interstitial` slot whose
    // reloading is checked below.
    a.firstService().Drop(AdFormat::second_interstitial);
    a.ShowInterstialAds();
    EXPECT_TRUE(on(an::AdsBreak));
    run_real(AdsManager::kBreakSeconds + 0.1);
    ASSERT_TRUE(on(an::HouseAd));
    EXPECT_EQ(text(std::string(an::HouseAdHint)), an::InterstitialHint);
    tap(std::string(an::HouseAdClose));
    EXPECT_FALSE(on(an::HouseAd));
    // Closing the ad loads the next one at once when `single` is false; when it is true the slot
    // stays empty.
    EXPECT_EQ(a.firstService().IsLoaded(AdFormat::interstitial), !single) << single;
    run_real(1);
    EXPECT_FALSE(on(an::AdsBreak));
  }
}

TEST_F(AdsTest, BannersSitOnFramesLabelledAdAndAdvertisement) {
  AdsManager& a = ads();
  BannerBgManager& bg = *a.bannerBGScript;
  a.TopBanner();
  frames(1);
  EXPECT_TRUE(on(an::SmallBanner));
  EXPECT_TRUE(on(an::SmallBannerFrame));
  EXPECT_EQ(bg.frame_size(BannerBgManager::Frame::small), BannerBgManager::kSmallFrame);
  EXPECT_EQ(text(std::string(an::SmallBannerFrame) + "Label"), an::SmallFrameLabel);
  a.DestoryBanner();
  EXPECT_FALSE(on(an::SmallBanner));
  EXPECT_FALSE(on(an::SmallBannerFrame));
  // A hidden frame reports a size of zero, so the size alone tells whether a frame is in use.
  EXPECT_EQ(bg.frame_size(BannerBgManager::Frame::small), eng::Vec2(0, 0));

  a.Show_Big_Banner();
  frames(1);
  EXPECT_TRUE(on(an::BigBanner));
  EXPECT_EQ(bg.frame_size(BannerBgManager::Frame::big), BannerBgManager::kBigFrame);
  EXPECT_EQ(text(std::string(an::BigBannerFrame) + "Label"), an::BigFrameLabel);
  a.DestorybIGBanner();
  EXPECT_FALSE(on(an::BigBannerFrame));

  // The adaptive banner is as wide as the screen and replaces the small one.
  a.TopBanner();
  a.TopAdeptiveBanner();
  frames(1);
  EXPECT_FALSE(on(an::SmallBanner));
  EXPECT_TRUE(on(an::AdaptiveBanner));
  EXPECT_TRUE(on(an::AdaptiveBannerFrame));
  const eng::Vec2 adaptive = bg.frame_size(BannerBgManager::Frame::adaptive);
  EXPECT_FLOAT_EQ(adaptive.y, BannerBgManager::kAdaptiveHeight);
  EXPECT_GE(adaptive.x, 1280);
  a.DestoryBanner();
  EXPECT_FALSE(on(an::AdaptiveBanner));

  // Frames are painted only while the facade says so; the banner shows either way.
  a.showBannerBackground = false;
  a.TopBanner();
  frames(1);
  EXPECT_TRUE(on(an::SmallBanner));
  EXPECT_FALSE(on(an::SmallBannerFrame));
}

TEST_F(AdsTest, TheTopBannerStaysInTheMenusAndLeavesTheRace) {
  open_menu();
  ASSERT_TRUE(AdsManager::Instance);
  run_real(kToVideo + 7);  // the menu's app-open ad
  EXPECT_TRUE(AdsManager::Instance->small_banner_shown());
  EXPECT_TRUE(on(an::SmallBanner));
  load_scene("InGame");
  frames(2);
  EXPECT_FALSE(AdsManager::Instance->small_banner_shown());
  EXPECT_FALSE(on(an::SmallBanner));
  EXPECT_FALSE(on(an::SmallBannerFrame));
}

TEST_F(AdsTest, AButtonUnderABannerStillTakesTaps) {
  AdsManager& a = ads();
  eng::GameObject* canvas = eng::ui::make_canvas("PageCanvas", 0, eng::CanvasFit::expand);
  int clicks = 0;
  eng::ui::make_button(canvas, "CornerBtn", "GO",
                       eng::ui::at(eng::Align::bottom_left, {40, 40}, {160, 80}),
                       eng::ui::ButtonStyle::primary, [&] { ++clicks; });
  frames(1);
  a.Show_Big_Banner();
  frames(1);
  ASSERT_TRUE(on(an::BigBanner));
  // The touch lands where the big banner lies over the page, so the count reaches 1 only if the
  // banner lets it through to the button.
  tap("CornerBtn");
  EXPECT_EQ(clicks, 1);
}

TEST_F(AdsTest, APanelShowsItsBigBannerWhenItsOwnRemoteSwitchIsOn) {
  AdsManager& a = ads();
  fs::path file = fs::temp_directory_path() / ("remote-ads-" + std::to_string(getpid()) + ".json");
  std::ofstream(file) << R"({"vako_bigbanner_ad_pause": true, "vako_bigbanner_ad_fail": false})";
  RemoteConfig& rc = ensure_remote_config();
  rc.path = file.string();
  // The values must be fetched before a panel opens, since each slot decides on its banner as its
  // panel is shown.
  ASSERT_TRUE(rc.FetchDataAsync());
  struct Case {
    BigBannerPanel kind;
    bool shown;
  };
  // Pause is switched on and fail switched off in the file; settings, exit and complete are not in
  // it and must count as off.
  const Case cases[] = {{BigBannerPanel::settings, false},
                        {BigBannerPanel::exit, false},
                        {BigBannerPanel::pause, true},
                        {BigBannerPanel::fail, false},
                        {BigBannerPanel::complete, false}};
  for (const Case& c : cases) {
    eng::GameObject* panel = eng::GameObject::create("Panel");
    // The slot is added while the panel is inactive, so it starts up with its panel kind already
    // set once the panel is shown.
    panel->set_active(false);
    CheckBigBanner& check = add_big_banner_slot(panel, c.kind);
    panel->set_active(true);
    frames(1);
    EXPECT_EQ(check.bigBanner->active_self(), c.shown) << static_cast<int>(c.kind);
    EXPECT_EQ(a.big_banner_shown(), c.shown);
    panel->set_active(false);  // the slot's banner goes with its panel
    EXPECT_FALSE(a.big_banner_shown());
    eng::destroy(panel);
    // Runs a frame after the destroy call, so the old panel is gone before the next one takes the
    // same name.
    frames(1);
  }
  fs::remove(file);
}

TEST_F(AdsTest, AnIdSetterMakesItsIdTheRewardNumberInProgress) {
  eng::GameObject* o = eng::GameObject::create("SpinVideoButton");
  IdSetter& setter = o->add_component<IdSetter>();
  setter.ID = RewardManager::kWheelSpin;
  setter.GetId();
  // The test creates no RewardManager itself, so one must exist by the time GetId returns.
  ASSERT_TRUE(RewardManager::Instance);
  EXPECT_EQ(RewardManager::Instance->_ID, RewardManager::kWheelSpin);
}

}  // namespace
