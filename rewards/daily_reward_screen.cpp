// The daily reward calendar: seven day tiles, the next reward's picture with its countdown
// and claim button, the claimed-reward pop-up and its coin burst.
#include <engine/automation.h>
#include <engine/log.h>
#include <engine/ui_builders.h>
#include <engine/ui_text.h>

#include <string>

#include "rewards/coin_burst.h"
#include "rewards/daily_reward_new.h"
#include "rewards/reward_art.h"
#include "rewards/reward_labels.h"
#include "rewards/reward_names.h"
#include "rewards/reward_screens.h"
#include "state/bike_table.h"
#include "ui/bike_art.h"
#include "ui/menu_art.h"
#include "ui/menu_widgets.h"

namespace reward_screens {

using eng::Align;
using eng::Color;
using eng::GameObject;
using eng::ui::ButtonStyle;
namespace ui = eng::ui;
namespace rn = reward_names;

namespace {

// Makes an owned string, because the name constants are passed as string views and a view cannot
// be joined to a number with `+`.
std::string s(std::string_view v) { return std::string(v); }

// What a day pays, as the tile's caption.
std::string tile_caption(int day) {
  // The last day is tested first: its entries are coins 0 and bike -1, so the lines below would
  // caption it "0".
  if (day == DailyRewardNew::kDays - 1) return "ALL";
  // A bike index of -1 means the day pays no bike. Day 1 holds 5 and reads "BIKE"; day 2 holds -1,
  // falls through and reads "5000".
  if (DailyRewardNew::kBikes[day] >= 0) return "BIKE";
  return std::to_string(DailyRewardNew::kCoins[day]);
}

// One day tile. Its children, in this order: 0 the highlight, 1 the day label, 2 the picture,
// 3 the caption, 4 the claimed mark.
GameObject* day_tile(GameObject* row, int day, const eng::Sprite& picture) {
  // The final day differs only in its warmer colours; its children and their order are the same as
  // on the other tiles.
  const bool last = day == DailyRewardNew::kDays - 1;
  GameObject* tile =
      ui::make_panel(row, s(rn::DayTile) + std::to_string(day), ui::sized({126, 186}),
                     Color::hex(last ? 0x3a2a12 : 0x2e2350), 18, true);
  ui::image_of(tile)->gradient_bottom = Color::hex(last ? 0x22170a : 0x1b1433);
  ui::image_of(tile)->border_width = 2;
  ui::image_of(tile)->border_color = Color::hex(0x6b5aa8, 0.7f);
  // The panel's own colour is fully transparent, so only its gold border and glow are drawn and
  // the tile stays visible through it. It must be created before the other children to be child 0.
  GameObject* glow = ui::make_panel(tile, "Highlight", ui::fill(-7), Color(0, 0, 0, 0), 24, false);
  ui::image_of(glow)->border_width = 5;
  ui::image_of(glow)->border_color = ui::theme().gold;
  ui::image_of(glow)->shadow = eng::DropShadow{Color::hex(0xffc93c, 0.55f), {0, 0}, 22, 4};
  GameObject* band = ui::make_panel(tile, "DayBand", ui::at(Align::top, {0, -8}, {108, 34}),
                                    Color::hex(last ? 0xe0a020 : 0xff7b1c), 14, false);
  // Days count from 0 in the tables and from 1 on screen, so day 6 reads "DAY 7". The label hangs
  // under the band, not the tile, and so takes no place in the tile's child order.
  label(band, "DayLabel", "DAY " + std::to_string(day + 1), 22, ui::fill());
  ui::make_sprite(tile, "Picture", ui::at(Align::center, {0, 6}, {104, 80}), picture);
  label(tile, "Caption", tile_caption(day), 26, ui::at(Align::bottom, {0, 12}, {118, 34}),
        ui::theme().gold);
  // Fifth direct child after highlight, band, picture and caption, hence child 4. Adding a child
  // to the tile above this point would shift the index by which the calendar finds the mark.
  GameObject* mark =
      ui::make_panel(tile, "Claimed", ui::fill(), Color::hex(0x0b1a10, 0.72f), 18, false);
  GameObject* tick =
      ui::make_panel(mark, "Tick", ui::centered({64, 64}), ui::theme().success, 32, true);
  ui::image_of(tick)->shape = eng::ImageShape::circle;
  ui::make_sprite(tick, "Check", ui::fill(12), menu_art::check_icon());
  // Both states start off, so a new tile shows neither a tick nor a highlight until the calendar
  // is refreshed.
  mark->set_active(false);
  glow->set_active(false);
  // The tile's children go in the order the calendar expects: highlight first, mark fifth.
  (void)band;
  return tile;
}

}  // namespace

// Builds the calendar under `page` and wires it to its component. The component sits on a host
// object that is left active, while only the panel beneath it is hidden; hiding the host instead
// would switch the component off along with its view. The caller gets the panel, not the host.
GameObject* build_daily_reward(GameObject* page, GameObject* menu_button) {
  // A failed load is logged and the screen is still built from the default table. The code below
  // reads entries 0 to 9 either way, so the table must hold at least `kGarageBikes` bikes.
  BikeTable table;
  if (auto loaded = BikeTable::load())
    table = loaded.value();
  else
    eng::error_log_once(loaded.error());

  GameObject* host = ui::make_rect(page, s(rn::DailyReward), ui::fill());
  auto& daily = host->add_component<DailyRewardNew>();
  daily.dailyRewardBtn = menu_button;
  for (int i = 0; i < DailyRewardNew::kGarageBikes; ++i)
    daily.bikeNames[i] = table.bikes[i].bikeName;

  // Pictures of the seven rewards.
  for (int day = 0; day < DailyRewardNew::kDays; ++day) {
    // Exactly one picture is pushed per day, so the index in `rewardSprite` equals the day. Day 3,
    // for example, has bike 9 and gets the picture named "daily_bike9", while day 4 has -1 and
    // gets the coin.
    const int bike = DailyRewardNew::kBikes[day];
    if (day == DailyRewardNew::kDays - 1)
      daily.rewardSprite.push_back(reward_art::trophy_icon());
    else if (bike >= 0)
      daily.rewardSprite.push_back(
          bike_picture("daily_bike" + std::to_string(bike), table.bikes[bike].look, bike));
    else
      daily.rewardSprite.push_back(menu_art::coin_icon());
  }

  GameObject* panel = ui::make_overlay(host, s(rn::daily_rewardpannel), Color::hex(0x05030d, 0.7f));
  daily.daily_rewardpannel = panel;
  GameObject* card = menu_widgets::dialog(panel, "DailyDialog", "DAILY REWARD", {1040, 580});
  GameObject* row = ui::make_layout(card, "Days", ui::at(Align::top, {0, -64}, {1000, 196}), 0, 12);
  // Tiles are added in day order, which makes `daysReward[day]` the tile of that day.
  for (int day = 0; day < DailyRewardNew::kDays; ++day)
    daily.daysReward.push_back(day_tile(row, day, daily.rewardSprite[day]));

  // The next reward, its countdown and the claim button.
  GameObject* next = ui::make_panel(card, "NextReward", ui::at(Align::bottom, {0, 28}, {960, 240}),
                                    Color::hex(0x150f2a, 0.9f), 22, false);
  ui::image_of(next)->border_width = 2;
  ui::image_of(next)->border_color = Color::hex(0x6b5aa8, 0.6f);
  GameObject* halo = ui::make_image(next, "Halo", ui::at(Align::left, {40, 0}, {210, 210}),
                                    Color::hex(0xffc93c, 0.16f), eng::ImageShape::circle);
  (void)halo;
  // Day 0's picture is only a starting value; the component holds this object so that it can show
  // the next reward's picture later.
  daily.TargetSprite = ui::make_sprite(
      next, s(rn::TargetSprite), ui::at(Align::left, {50, 0}, {190, 150}), daily.rewardSprite[0]);
  label(next, "NextCaption", "NEXT REWARD", 26, ui::at(Align::top_left, {300, -26}, {320, 36}),
        ui::theme().text_dim);
  daily.timeDues = label(next, s(rn::timeDues), s(rn::ClaimNow), 52,
                         ui::at(Align::left, {300, 6}, {330, 70}), ui::theme().gold);
  label(next, "TimeCaption", "a new reward every 24 hours", 22,
        ui::at(Align::bottom_left, {300, 26}, {330, 30}), ui::theme().text_dim, Align::center,
        false);
  // The button callbacks run long after this function returns, so each copies this pointer. It
  // must stay valid as long as the buttons do; they all hang below the component's own host
  // object.
  DailyRewardNew* d = &daily;
  daily.claim = menu_widgets::big_button(next, s(rn::claim), "CLAIM", menu_art::check_icon(),
                                         ui::at(Align::right, {-40, 0}, {260, 96}),
                                         ButtonStyle::success, [d] { d->onCalim(); });
  daily.backBtn = menu_widgets::round_button(card, s(rn::backBtn), menu_art::close_icon(),
                                             ui::at(Align::top_right, {18, 18}, {70, 70}),
                                             ButtonStyle::danger, [d] { d->CloseRewardPannel(); });
  // The developer's "next day" button: only where a script drives the game or in a debug
  // build, never in front of a player.
#ifdef NDEBUG
  const bool dev_tools = eng::Automation::get() && eng::Automation::get()->has_script();
#else
  const bool dev_tools = true;
#endif
  // Without the tools the button is not created at all, rather than created and hidden, so code
  // looking it up by name must expect to find nothing.
  if (dev_tools) {
    GameObject* dev = ui::make_button(card, s(rn::Advance1dayBtn), "+1 DAY",
                                      ui::at(Align::bottom_left, {-10, -54}, {120, 40}),
                                      ButtonStyle::ghost, [d] { d->Advance1day(); });
    ui::text_of(dev)->font_size = 20;
  }

  // The claimed reward's pop-up.
  GameObject* pop = ui::make_overlay(panel, s(rn::rewardPannel), Color::hex(0x05030d, 0.6f));
  daily.rewardPannel = pop;
  // Picture, two lines of text and the button, each clear of the next.
  GameObject* box = menu_widgets::dialog(pop, "RewardDialog", "REWARD", {640, 480});
  ui::make_image(box, "Rays", ui::at(Align::center, {0, 80}, {200, 200}),
                 Color::hex(0xffc93c, 0.18f), eng::ImageShape::circle);
  daily.rewardPicture = ui::make_sprite(
      box, "RewardPicture", ui::at(Align::center, {0, 84}, {180, 118}), daily.rewardSprite[0]);
  // Starts empty because the message depends on which reward is claimed.
  daily.rewardText =
      label(box, s(rn::rewardText), "", 32, ui::at(Align::center, {0, -75}, {580, 80}));
  menu_widgets::big_button(box, s(rn::rewardCloseBtn), "COLLECT", menu_art::coin_icon(),
                           ui::at(Align::bottom, {0, 28}, {280, 84}), ButtonStyle::primary,
                           [d] { d->CloseReward(); });
  pop->set_active(false);

  // The coin burst over everything (child 1 is the emitter).
  GameObject* coins = ui::make_rect(panel, s(rn::coincollectingParticle), ui::fill());
  daily.coincollectingParticle = coins;
  // This empty object only takes the place of child 0, so that the burst created next becomes
  // child 1. Removing it would break the lookup of the emitter by index.
  ui::make_rect(coins, "Anchor", ui::centered({10, 10}));
  GameObject* burst = ui::make_rect(coins, "Burst", ui::centered({10, 10}, {0, -40}));
  burst->add_component<CoinBurst>();
  coins->set_active(false);

  // Hidden last, once everything under it is built. The host stays active, so the component can
  // still open the panel by itself.
  panel->set_active(false);
  return panel;
}

}  // namespace reward_screens
