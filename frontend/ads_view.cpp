// The ad facade's object and its canvas: the break, feature and reward overlays, the reward
// confirmation panel, the house-ad card, the banner frames and the banners; and what each
// house-ad campaign says and shows on the card and on a banner.
#include <engine/log.h>
#include <engine/object.h>
#include <engine/ui_builders.h>
#include <engine/ui_canvas.h>
#include <engine/ui_image.h>
#include <engine/ui_text.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <string>

#include "frontend/ads_view.h"
#include "services/ads_manager.h"
#include "services/ads_names.h"
#include "services/banner_bg_manager.h"
#include "services/house_ad_card.h"
#include "state/bike_table.h"
#include "state/level_file.h"
#include "state/pref_keys.h"
#include "ui/bike_art.h"
#include "ui/house_ad_art.h"
#include "ui/menu_art.h"
#include "ui/menu_widgets.h"

namespace {

using eng::Align;
using eng::Color;
using eng::GameObject;
namespace ui = eng::ui;
namespace an = ads_names;

// Copies a name view into the std::string that the builder calls below are given.
std::string s(std::string_view v) { return std::string(v); }

// Over every scene's canvases.
constexpr int kAdsSortingOrder = 1000;

// Builds one full-screen notice and returns its root, which is the object to switch on and off.
// The child objects take their names from `name` plus "Dialog", "Icon" and "Text", so two overlays
// on the canvas stay apart as long as their names differ.
GameObject* overlay(GameObject* canvas, std::string_view name, std::string_view title,
                    std::string_view text, eng::Sprite icon) {
  GameObject* o = ui::make_overlay(canvas, s(name), Color::hex(0x05030d, 0.78f));
  GameObject* card = menu_widgets::dialog(o, s(name) + "Dialog", s(title), {620, 300});
  ui::make_sprite(card, s(name) + "Icon", ui::at(Align::center, {0, 30}, {110, 110}), icon);
  GameObject* t =
      ui::make_text(card, s(name) + "Text", s(text), 28, ui::at(Align::bottom, {0, 40}, {560, 70}),
                    ui::theme().text, Align::center, false);
  ui::text_of(t)->wrap = true;
  // Built hidden, so creating the ad facade puts nothing on the screen.
  o->set_active(false);
  return o;
}

// Builds the question shown before a rewarded video. The panel decides nothing itself: each button
// passes the answer to the manager through ConfirmCancel or ConfirmWatch.
GameObject* confirmation_panel(GameObject* canvas, AdsManager& ads) {
  // The button callbacks run long after this function returns, so they keep a copy of this
  // pointer. The manager must outlive the buttons, which holds because it sits on the root object
  // above their canvas.
  AdsManager* a = &ads;
  GameObject* o = ui::make_overlay(canvas, s(an::RewardConfirmationPanel));
  GameObject* card =
      menu_widgets::dialog(o, "RewardConfirmationDialog", s(an::ConfirmTitle), {640, 360});
  ui::make_sprite(card, "ConfirmIcon", ui::at(Align::center, {0, 62}, {110, 110}),
                  menu_art::video_icon());
  ui::make_text(card, "ConfirmText", s(an::ConfirmText), 30,
                ui::at(Align::center, {0, -24}, {580, 44}), ui::theme().text, Align::center, false);
  menu_widgets::big_button(card, s(an::ConfirmCancelBtn), "NO, THANKS", menu_art::close_icon(),
                           ui::at(Align::bottom, {-150, 30}, {260, 84}), ui::ButtonStyle::secondary,
                           [a] { a->ConfirmCancel(); });
  menu_widgets::big_button(card, s(an::ConfirmWatchBtn), "WATCH", menu_art::video_icon(),
                           ui::at(Align::bottom, {150, 30}, {260, 84}), ui::ButtonStyle::success,
                           [a] { a->ConfirmWatch(); });
  o->set_active(false);
  return o;
}

// Builds the hidden border that goes round a banner. The colours are read from `bg` once, here, so
// they must be set before this call; the 10 by 10 box is only a starting size.
GameObject* frame(GameObject* canvas, std::string_view name, std::string_view label,
                  const BannerBgManager& bg) {
  GameObject* f = ui::make_image(canvas, s(name), ui::at(Align::top, {0, 0}, {10, 10}),
                                 bg.frameColor, eng::ImageShape::rect);
  ui::image_of(f)->border_width = 2;
  ui::image_of(f)->border_color = bg.borderColor;
  // The frame lies above every scene's canvas, so it must let taps through to the buttons beneath
  // it.
  ui::image_of(f)->raycast_target = false;
  // The label is a tab on the frame's edge that faces the screen's middle (the frame
  // manager moves it there).
  const float w = 12.0f * static_cast<float>(label.size()) + 20;
  // The width grows with the label: 12 units a character plus 20, so a 10-character label gets a
  // tab 140 wide. The size counts bytes, so a character outside ASCII counts more than once.
  GameObject* tab = ui::make_panel(
      f, s(name) + "Tab", ui::at(Align::bottom_left, {8, -22}, {w, 24}), bg.borderColor, 6, false);
  // The tab sticks out past the frame, so it has to let taps through as well.
  ui::image_of(tab)->raycast_target = false;
  ui::make_text(tab, s(name) + "Label", s(label), 16, ui::fill(), ui::theme().text_dark,
                Align::center, true);
  f->set_active(false);
  return f;
}

// A house banner: a strip (or a medium rectangle) about the game, drawn on its frame. Its
// pictures and texts take no taps either.
GameObject* banner(GameObject* canvas, std::string_view name, bool big) {
  // Texts and picture start empty; fill_banner writes them later and finds the children by this
  // banner's name plus "Art", "Headline" and "Line". Renaming a child here means changing the
  // lookup there.
  GameObject* b = ui::make_panel(canvas, s(name), ui::at(Align::top, {0, 0}, {480, 75}),
                                 Color::hex(0xff8a1f), 10, false);
  ui::image_of(b)->gradient_bottom = Color::hex(0xd2461a);
  // A house banner leads nowhere, so it never takes a tap from a button it lies over.
  ui::image_of(b)->raycast_target = false;
  if (big) {
    // The medium rectangle: a picture over two lines, each sized to the banner.
    ui::make_sprite(b, s(name) + "Art", ui::fill(eng::Padding{16, 16, 14, 92}), eng::Sprite{});
    GameObject* h =
        ui::make_text(b, s(name) + "Headline", "", 22, ui::fill(eng::Padding{10, 10, 162, 46}),
                      ui::theme().text, Align::center, true);
    // The headline differs by campaign and can gain a "TEST AD: " prefix, so it shrinks to stay
    // inside its box.
    ui::text_of(h)->shrink_to_fit = true;
    GameObject* l =
        ui::make_text(b, s(name) + "Line", "", 17, ui::fill(eng::Padding{10, 10, 206, 12}),
                      Color::hex(0xfff1dc), Align::center, false);
    ui::text_of(l)->shrink_to_fit = true;
  } else {
    ui::make_sprite(b, s(name) + "Art", ui::at(Align::left, {8, 0}, {70, 42}), eng::Sprite{});
    // The picture starts 8 from the left and is 70 wide, so it ends at 78; the text begins at 84,
    // which leaves a gap of 6.
    GameObject* t =
        ui::make_text(b, s(name) + "Headline", "", 24, ui::fill(eng::Padding{84, 8, 8, 8}),
                      ui::theme().text, Align::left, true);
    ui::text_of(t)->shrink_to_fit = true;
  }
  b->set_active(false);
  return b;
}

// Works byte by byte. The cast to unsigned char is needed because toupper is undefined for
// negative values other than EOF, and a plain char can be negative for bytes above 127.
std::string upper(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// The table is loaded on the first call and kept for the whole run. A failure is kept too: it is
// logged, the result stays empty and no later call tries again, so callers must check before using
// it.
const std::optional<BikeTable>& bike_table() {
  static const std::optional<BikeTable> table = []() -> std::optional<BikeTable> {
    auto r = BikeTable::load();
    if (r) return r.value();
    eng::error_log_once(r.error());
    return std::nullopt;
  }();
  return table;
}

// The first garage bike the player does not own yet; the last bike when all are owned.
int bike_to_advertise() {
  // Bike 0 is skipped and never advertised. With bikes 1 and 2 purchased and 3 not, the result is
  // 3.
  for (int i = 1; i < BikeTable::kGarageBikes; ++i)
    if (pref_keys::UnlockedPlayer.get(i) != pref_keys::Purchased) return i;
  return BikeTable::kGarageBikes - 1;
}

// `level` counts from 1. `all_open` tells fill_card to invite a replay instead of announcing a new
// track.
struct LevelPick {
  RaceSize size = RaceSize::two;
  int level = 1;
  bool all_open = false;
};

// The first level not yet open, in the race size that has opened the fewest.
LevelPick level_to_advertise() {
  // The order must match the values of RaceSize, because the loop index is cast to that type
  // below.
  const pref_keys::IntKey* keys[] = {&pref_keys::levelUnlocked_twoPlayers,
                                     &pref_keys::levelUnlocked_fourPlayers,
                                     &pref_keys::levelUnlocked_sixPlayers};
  LevelPick pick;
  // One more than a full set, so a race size with every level open can still be picked.
  int fewest = LevelFile::kLevelsPerRaceSize + 1;
  for (int s = 0; s < 3; ++s) {
    // A stored count below 1 is read as 1, so the first level counts as open and the advertised
    // level is at least 2 whenever a race size has more than one level.
    int open = std::max(1, keys[s]->get());
    // The strict comparison gives a tie to the earlier size: counts of 4, 2 and 2 pick the
    // four-rider race and level 3.
    if (open < fewest) {
      fewest = open;
      pick.size = static_cast<RaceSize>(s);
    }
  }
  // `fewest` is the smallest of the three counts, so reaching the limit here means that no size
  // has a closed level left.
  pick.all_open = fewest >= LevelFile::kLevelsPerRaceSize;
  // The cap keeps the number within the existing levels: when all are open, the last level is
  // advertised.
  pick.level = std::min(fewest + 1, LevelFile::kLevelsPerRaceSize);
  return pick;
}

// Any size other than two or four counts as six riders.
int riders_of(RaceSize s) { return s == RaceSize::two ? 2 : s == RaceSize::four ? 4 : 6; }

// Writes one ad's words and picture into the card. The campaign first fills local values, which
// are then copied to the parts that exist, so a campaign that leaves one empty clears what an
// earlier ad had put there.
void fill_card(HouseAdCard& card, const HouseAd& ad) {
  if (card.tag) card.tag->text = ad.test ? std::string(an::TestAdTag) : std::string(an::AdTag);
  std::string head, name, body;
  eng::Sprite picture;
  switch (ad.campaign) {
    case HouseAdCampaign::garage_bike: {
      // The same number picks the table row, the picture's name and the model shape, so the three
      // always describe one bike.
      const int id = bike_to_advertise();
      head = "NEW IN THE GARAGE";
      // Without a bike table the card still appears, with general words and no picture.
      if (const auto& table = bike_table()) {
        const GarageBike& b = table->bikes[id];
        name = upper(b.bikeName);
        // A bike with 40 hp, speed 60, grip 55 and a price of 5000 reads "40 hp, speed 60, grip
        // 55." and, on the next line, "Yours for 5000 coins, or free with a video in the garage."
        // A bike not sold for coins mentions only the video.
        body = std::to_string(b.totalPower) + " hp, speed " + std::to_string(b.vehicleSpeed) +
               ", grip " + std::to_string(b.vehicleGrip) + ".\n" +
               (b.UnlockThroughCoins ? "Yours for " + std::to_string(b.CoinsPrice) +
                                           " coins, or free with a video in the garage."
                                     : "Free with a video in the garage.");
        picture = bike_picture("ad_bike_" + std::to_string(id), b.look, id);
      } else {
        name = "A NEW BIKE";
        body = "Ten bikes wait in the garage.";
      }
      break;
    }
    case HouseAdCampaign::new_level: {
      const LevelPick pick = level_to_advertise();
      // The load can fail. The card then says "DIRT" for the theme and shows no preview, but keeps
      // its other words.
      auto level = LevelFile::load(pick.size, pick.level);
      const std::string theme = level ? upper(theme_name(level->theme)) : std::string("DIRT");
      head = pick.all_open ? "RIDE IT AGAIN" : "A NEW TRACK AWAITS";
      name = "LEVEL " + std::to_string(pick.level) + " · " + theme;
      // While a level is still closed, `level` is the open count plus one, so `level` minus one is
      // the last open level. With 2 levels open the card shows level 3 and says "Win level 2 to
      // open it."
      body = std::to_string(riders_of(pick.size)) + " riders, one finish line." +
             (pick.all_open ? std::string(" Beat your best time.")
                            : "\nWin level " + std::to_string(pick.level - 1) + " to open it.");
      if (level) picture = house_ad_art::level_preview(level.value());
      break;
    }
    case HouseAdCampaign::daily_calendar: {
      head = "DAILY REWARDS";
      name = "COME BACK EVERY DAY";
      body = "Coins, three bikes, and on day seven the whole game unlocked.";
      // The stored day is held to 0 through 7, so an odd saved value cannot ask for a day beyond
      // the seven of the calendar.
      picture = house_ad_art::calendar(std::clamp(pref_keys::RewardDay.get(), 0, 7));
      break;
    }
  }
  if (card.headline) card.headline->text = head;
  if (card.title) card.title->text = name;
  if (card.caption) card.caption->text = body;
  // Assigned even when the picture is empty, so the previous ad's art does not stay beside new
  // words.
  if (card.art) card.art->sprite = picture;
  if (card.hint) {
    // Every format other than rewarded and app-open gets the interstitial hint.
    card.hint->text = ad.format == AdFormat::rewarded   ? std::string(an::RewardedHint)
                      : ad.format == AdFormat::app_open ? std::string(an::AppOpenHint)
                                                        : std::string(an::InterstitialHint);
  }
}

// Builds the card once, hidden and without campaign content, and stores pointers to its changing
// parts in the HouseAdCard component. The component belongs to `root`, so the returned reference
// lasts only as long as that object.
HouseAdCard& build_house_ad_card(GameObject* canvas) {
  GameObject* root = ui::make_overlay(canvas, std::string(an::HouseAd), Color::hex(0x04060b, 0.9f));
  auto& card = root->add_component<HouseAdCard>();
  card.root = root;
  GameObject* panel = ui::make_panel(root, std::string(an::HouseAdCard), ui::centered({1060, 610}),
                                     Color::hex(0x1b2840));
  ui::image_of(panel)->gradient_bottom = Color::hex(0x0e1522);
  ui::image_of(panel)->border_width = 3;
  ui::image_of(panel)->border_color = ui::theme().gold.with_alpha(0.6f);

  GameObject* tag =
      ui::make_panel(panel, "HouseAdTagPill", ui::at(Align::top_left, {24, -22}, {150, 42}),
                     ui::theme().gold, 21, false);
  card.tag = ui::text_of(ui::make_text(tag, std::string(an::HouseAdTag), std::string(an::AdTag), 24,
                                       ui::fill(), ui::theme().text_dark, Align::center, true));
  // The picture on a lit stage, left.
  GameObject* stage =
      ui::make_panel(panel, "HouseAdStage", ui::at(Align::left, {34, 10}, {560, 340}),
                     Color::hex(0x2a3c5c), 18, false);
  ui::image_of(stage)->gradient_bottom = Color::hex(0x121b2c);
  card.art = ui::image_of(
      ui::make_sprite(stage, std::string(an::HouseAdArt), ui::fill(14), eng::Sprite{}));
  // The words, right.
  const float right_x = 300;
  // Positions count from the panel's centre. A column 400 wide at x 300 runs from 100 to 500; the
  // stage ends at 64 and the panel at 530, which leaves gaps of 36 and 30.
  card.headline = ui::text_of(ui::make_text(panel, std::string(an::HouseAdHeadline), "", 26,
                                            ui::centered({400, 34}, {right_x, 140}),
                                            ui::theme().gold, Align::left, true));
  GameObject* t =
      ui::make_text(panel, std::string(an::HouseAdTitle), "", 46,
                    ui::centered({400, 110}, {right_x, 70}), ui::theme().text, Align::left, true);
  // Bike names vary in length, so the title may wrap and then shrink to fit its box.
  ui::text_of(t)->wrap = true;
  ui::text_of(t)->shrink_to_fit = true;
  card.title = ui::text_of(t);
  GameObject* c = ui::make_text(panel, std::string(an::HouseAdCaption), "", 26,
                                ui::centered({400, 130}, {right_x, -60}), ui::theme().text_dim,
                                Align::left, false);
  ui::text_of(c)->wrap = true;
  ui::text_of(c)->shrink_to_fit = true;
  card.caption = ui::text_of(c);
  ui::make_sprite(panel, "HouseAdLogo", ui::at(Align::bottom_right, {-36, 78}, {210, 70}),
                  menu_art::logo("PLAY NOW"));
  // The count: a ring with the seconds left, then the close button, top right.
  GameObject* ring_back =
      ui::make_image(panel, "HouseAdTimerTrack", ui::at(Align::top_right, {-104, -18}, {64, 64}),
                     Color(0, 0, 0, 0.45f), eng::ImageShape::circle);
  (void)ring_back;
  // This is a full disc over the dark track, filled clockwise or back from the top by its fill
  // amount, which starts at 1. It looks like a ring only because the hole is drawn over its
  // middle.
  card.ring = ui::image_of(ui::make_filled_image(panel, std::string(an::HouseAdTimer),
                                                 ui::at(Align::top_right, {-104, -18}, {64, 64}),
                                                 ui::theme().gold, eng::FillMethod::radial_360,
                                                 eng::FillOrigin::top, 1, eng::ImageShape::circle));
  // Must come after the disc and before the number, since later children cover earlier ones. The
  // 48-wide hole is moved in by 8 on each axis, half of 64 minus 48, which centres it; its colour
  // matches the panel's upper colour.
  ui::make_image(panel, "HouseAdTimerHole", ui::at(Align::top_right, {-112, -26}, {48, 48}),
                 Color::hex(0x1b2840), eng::ImageShape::circle);
  card.countdown = ui::text_of(ui::make_text(panel, std::string(an::HouseAdCountdown), "0", 26,
                                             ui::at(Align::top_right, {-104, -18}, {64, 64}),
                                             ui::theme().text, Align::center, true));
  // Capturing `card` by reference stays valid after this function returns, because it refers to
  // the component on `root`, above this button, and not to a local object.
  menu_widgets::round_button(panel, std::string(an::HouseAdClose), menu_art::close_icon(),
                             ui::at(Align::top_right, {-22, -18}, {64, 64}),
                             eng::ui::ButtonStyle::dark, [&card] { card.Close(); });
  // The hint and the progress bar along the bottom.
  card.hint = ui::text_of(ui::make_text(panel, std::string(an::HouseAdHint), "", 24,
                                        ui::at(Align::bottom_left, {40, 44}, {620, 34}),
                                        ui::theme().text, Align::left, false));
  GameObject* bar = ui::make_bar(panel, std::string(an::HouseAdProgress),
                                 ui::at(Align::bottom, {0, 20}, {980, 12}), ui::theme().gold, 0);
  // The moving part is the bar's child named "Fill"; the progress is shown through that image, not
  // through the bar object.
  card.bar = ui::image_of(bar->child("Fill"));
  root->set_active(false);
  return card;
}

// What a house banner says, by campaign.
void fill_banner(eng::GameObject* banner, const HouseAd& ad, bool big) {
  // Writes a campaign into a banner made by banner(); a null banner is ignored.
  if (!banner) return;
  // The children were named after the banner, so its name is the key to finding them.
  const std::string name = banner->name;
  std::string headline, line;
  eng::Sprite art;
  switch (ad.campaign) {
    case HouseAdCampaign::garage_bike: {
      headline = "NEW BIKES IN THE GARAGE";
      line = "Ten bikes to ride. Free with a video!";
      // Loaded at the first garage-bike banner and then kept. If that load fails, this campaign
      // shows the plain white bike icon for the rest of the run.
      static const auto table = BikeTable::load();
      // Stays 9, the last of the ten garage bikes, when the loop finds none left to buy.
      int id = 9;
      for (int i = 1; i < BikeTable::kGarageBikes; ++i)
        if (pref_keys::UnlockedPlayer.get(i) != pref_keys::Purchased) {
          id = i;
          break;
        }
      art = table ? bike_picture("banner_bike", table->bikes[id].look, id)
                  : menu_art::bike_icon(eng::Color::hex(0xffffff));
      break;
    }
    case HouseAdCampaign::new_level:
      headline = "45 TRACKS: DESERT, JUNGLE, SNOW";
      line = "Win a race to open the next one.";
      art = menu_art::helmets_icon(6);
      break;
    case HouseAdCampaign::daily_calendar:
      headline = "DAILY REWARDS EVERY DAY";
      line = "Seven days of prizes, then it all unlocks.";
      // The big rectangle shows no picture for this campaign; the empty sprite also removes one
      // left by an earlier ad.
      art = big ? eng::Sprite{} : menu_art::coin_icon();
      break;
  }
  if (ad.test) headline = "TEST AD: " + headline;
  eng::ui::set_text(banner->child(name + "Headline"), headline);
  // Only the big rectangle is built with a "Line" child, so the strips show the headline alone.
  eng::ui::set_text(banner->child(name + "Line"), line);
  if (eng::GameObject* a = banner->child(name + "Art"))
    if (auto* img = eng::ui::image_of(a)) img->sprite = art;
}

}  // namespace

// Safe to call repeatedly: only a call that finds no manager builds one. The order of the steps
// matters, because the canvas children are stacked in the order they are made and the panels need
// the manager to exist.
AdsManager& ensure_ads_manager() {
  if (AdsManager::Instance) return *AdsManager::Instance;
  eng::BuildScope build;
  GameObject* root = GameObject::create(s(an::AdsManager));
  // Keeps the object across scene changes, so the pointers the manager holds into its canvas stay
  // valid.
  root->dont_destroy_on_load();
  GameObject* canvas = ui::make_canvas(s(an::AdsCanvas), kAdsSortingOrder, eng::CanvasFit::expand);
  canvas->set_parent(root, false);
  AdsManager& ads = root->add_component<AdsManager>();
  AdsManager::Instance = &ads;  // at once, also when made inside a scene build

  // Banners first: the overlays and the card cover them.
  auto& bg = canvas->add_component<BannerBgManager>();
  ads.bannerBGScript = &bg;
  // Small, adaptive, big: the banners below are listed in the same order, and the two lists must
  // stay matched. All frames are made before any banner, so the banners are drawn on top.
  bg.frames = {frame(canvas, an::SmallBannerFrame, an::SmallFrameLabel, bg),
               frame(canvas, an::AdaptiveBannerFrame, an::SmallFrameLabel, bg),
               frame(canvas, an::BigBannerFrame, an::BigFrameLabel, bg)};
  bg.banners = {banner(canvas, an::SmallBanner, false), banner(canvas, an::AdaptiveBanner, false),
                banner(canvas, an::BigBanner, true)};

  ads.AdsBreak =
      overlay(canvas, an::AdsBreak, an::BreakTitle, an::BreakText, menu_art::play_icon());
  ads.Adsfeature =
      overlay(canvas, an::Adsfeature, an::FeatureTitle, an::FeatureText, menu_art::star_icon());
  ads.Adsreward =
      overlay(canvas, an::Adsreward, an::RewardTitle, an::RewardText, house_ad_art::gift_icon());
  ads.RewardConfirmationPanel = confirmation_panel(canvas, ads);
  // Made last, so the card covers the overlays and the confirmation panel too.
  ads.card = &build_house_ad_card(canvas);
  // The card and the banners are built with empty texts and pictures; these two functions supply
  // the campaign's content.
  ads.card->fill = fill_card;
  ads.fillBanner = fill_banner;
  return ads;
}
