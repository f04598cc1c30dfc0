/*
 * Builds two full-screen pages as object trees: the results card and the first-race reward card.
 * build_results_page adds the LevelComplete component before the card, then passes it to the
 * helpers, which create their part of the card and store pointers to it in that component. The
 * winning and the losing parts are both built here, partly on the same spots, so the choice
 * between them is left to whoever shows the page. Button callbacks run long after the build: those
 * that need the GameManager look it up at the press, while the continue button calls the page's
 * own LevelComplete.
 */
#include "race/results_page_builder.h"

#include <engine/log.h>
#include <engine/ui.h>

#include <string>

#include "race/finish_names.h"
#include "race/game_manager.h"
#include "race/level_complete.h"
#include "race/level_fail.h"
#include "race/race_recorder.h"
#include "race/race_sounds.h"
#include "race/time_trial_result.h"
#include "rewards/ad_requests.h"
#include "services/big_banner_slot.h"
#include "state/bike_table.h"
#include "ui/bike_art.h"
#include "ui/menu_art.h"
#include "ui/menu_widgets.h"
#include "ui/results_art.h"
#include "ui/scale_ui.h"

namespace ui = eng::ui;
using eng::Align;
using eng::Color;
using eng::GameObject;
using eng::Vec2;

namespace {

// --- layout of the results card, canvas units from its centre (y up) -----------------------
constexpr Vec2 kCardSize{1060, 548};
// Comes to 274. Children of the card are placed from its centre, so a banner centred at this
// height straddles the top edge, with half of its 96 units above the card.
constexpr float kCardTop = kCardSize.y * 0.5f;
constexpr Vec2 kBannerSize{600, 96};
// The art spans x -485 to -195 and the reward box below it -490 to -190, while the rows start at
// 180 - 310 = -130. Widening either column has to respect that gap of 60.
constexpr Vec2 kArtCentre{-340, 58};
constexpr Vec2 kArtSize{290, 290};
constexpr Vec2 kRewardCentre{-340, -162};
constexpr float kRowsX = 180;
constexpr float kRowTop = 148;  // centre of row 0
// Rows are 44 high, so this leaves 6 units between them. Row 5 is centred at 148 - 250 = -102 and
// ends at -124, just above the help text, which starts at -170 + 38 = -132; one more row would run
// into it.
constexpr float kRowPitch = 50;
constexpr Vec2 kRowSize{620, 44};
constexpr Vec2 kHelpCentre{180, -170};
// Comes to -274, the card's bottom edge. The buttons reach up to -228, which keeps them below the
// help text's lower end at -208.
constexpr float kButtonY = -kCardSize.y * 0.5f;
constexpr Vec2 kButtonSize{330, 92};
// Two buttons 330 wide at -185 and 185 cover -350 to -20 and 20 to 350, leaving 40 between them.
// The replay button then spans 406 to 490, inside the card's right edge at 530.
constexpr float kButtonX = 185;
constexpr float kReplayX = 448;
constexpr float kReplaySize = 84;

const Color kCardTopColour = Color::hex(0x263750);
const Color kCardBottomColour = Color::hex(0x17212f);
const Color kGold = Color::hex(0xffc93c);
// Indexed by the row number counted from zero, so it holds colours for rows 0 to 2 only;
// result_row tests for that before it indexes.
const Color kPlaceColours[] = {Color::hex(0xffc93c), Color::hex(0xc9d2de), Color::hex(0xd88a4a)};

void click_sound() { race_sounds::play(race_sounds::ButtonClickSound); }

// Gives nullptr while no GameManager is live, so callers test the result and a press then does
// nothing.
GameManager* game() { return GameManager::_instance ? GameManager::_instance.get() : nullptr; }

// The dimmed, tap-swallowing backdrop of a full-screen page.
void dim(GameObject* page) { ui::make_overlay(page, "Dimmer", Color::hex(0x05080d, 0.74f)); }

// A card graded from top to bottom, with a light edge.
GameObject* card(GameObject* parent, std::string_view name, Vec2 size, Vec2 at = {}) {
  // The panel's own colour serves as the top of the gradient; the lower colour and the edge are
  // set on its image afterwards.
  GameObject* c =
      ui::make_panel(parent, std::string(name), ui::centered(size, at), kCardTopColour, 30, true);
  eng::Image* img = ui::image_of(c);
  img->gradient_bottom = kCardBottomColour;
  img->border_width = 3;
  img->border_color = Color::hex(0x3e5677);
  return c;
}

// A ribbon across the top edge of a card, with a bold title.
GameObject* banner(GameObject* parent, std::string_view name, std::string_view title, Color top,
                   Color bottom, Color text) {
  // The position is fixed at kCardTop, so this suits only a parent as high as kCardSize. The
  // title's size of 50 is an upper limit, since shrink_to_fit lets a longer title get smaller.
  GameObject* b = ui::make_panel(parent, std::string(name),
                                 ui::centered(kBannerSize, {0, kCardTop}), top, 48, true);
  ui::image_of(b)->gradient_bottom = bottom;
  ui::image_of(b)->border_width = 3;
  ui::image_of(b)->border_color = Color(1, 1, 1, 0.55f);
  GameObject* t = ui::make_text(b, "BannerText", std::string(title), 50,
                                ui::fill(eng::Padding{24, 24, 6, 6}), text, Align::center, true);
  ui::text_of(t)->shrink_to_fit = true;
  ui::text_of(t)->shadow_color = Color(0, 0, 0, 0.25f);
  return b;
}

// One finishing row: its place badge, the name and the time. Returns the row.
GameObject* result_row(GameObject* card_obj, int i, LevelComplete& page) {
  // Object names count from zero while the badge counts from one: the row whose names end in 2
  // shows place 3.
  const std::string n = std::to_string(i);
  // The row's picture is swapped for the player's highlight when the player's name lands in
  // it.
  GameObject* row = ui::make_sprite(card_obj, std::string(finish_names::rankRow) + n,
                                    ui::centered(kRowSize, {kRowsX, kRowTop - kRowPitch * i}),
                                    results_art::result_row(), false);
  // The three bright place colours take dark digits; from row 3 on the badge is a dull blue-grey
  // with the normal light text.
  const Color place_colour = i < 3 ? kPlaceColours[i] : Color::hex(0x56677f);
  GameObject* place =
      ui::make_image(row, std::string(finish_names::rankPlace) + n,
                     ui::at(Align::left, {8, 0}, {36, 36}), place_colour, eng::ImageShape::circle);
  ui::make_text(place, "Text", std::to_string(i + 1), 22, ui::fill(),
                i < 3 ? ui::theme().text_dark : ui::theme().text, Align::center, true);
  // Starts empty, to be written once there is a result. It ends at 58 + 370 = 428 and the time
  // starts at 620 - 18 - 170 = 432, so a long name must shrink rather than grow into the time.
  GameObject* name =
      ui::make_text(row, std::string(finish_names::rankNames) + n, "", 26,
                    ui::at(Align::left, {58, 0}, {370, 40}), ui::theme().text, Align::left, true);
  ui::text_of(name)->shrink_to_fit = true;
  GameObject* time = ui::make_text(row, std::string(finish_names::timeDetails) + n, "", 26,
                                   ui::at(Align::right, {-18, 0}, {170, 40}), ui::theme().text,
                                   Align::right, true);
  // Both lists are only appended to, so entry i matches row i just because the rows are built in
  // ascending order, once each.
  page.rankNames.push_back(ui::text_of(name));
  page.timeDetails.push_back(ui::text_of(time));
  return row;
}

// The coin balance of a lost race, on the loss heading so it shows with it.
void fail_view(GameObject* heading) {
  // The heading is centred on the card, so x is 530 - 116 = 414 on the card too. With a half width
  // of 100 the view ends at 514, 16 units inside the right edge.
  GameObject* view = ui::make_rect(heading, std::string(finish_names::levelFailView),
                                   ui::centered({200, 62}, {kCardSize.x * 0.5f - 116, 0}));
  GameObject* pill =
      ui::make_panel(view, "BalancePill", ui::fill(), Color::hex(0x101722, 0.92f), 31, true);
  ui::image_of(pill)->border_width = 2;
  ui::image_of(pill)->border_color = kGold.with_alpha(0.8f);
  ui::make_sprite(pill, "Coin", ui::at(Align::left, {10, 0}, {42, 42}), menu_art::coin_icon());
  GameObject* coins =
      ui::make_text(pill, std::string(finish_names::totalCoinsText), "0", 30,
                    ui::at(Align::right, {-16, 0}, {130, 44}), kGold, Align::right, true);
  ui::make_text(view, "BalanceCaption", std::string(finish_names::BalanceCaption), 18,
                ui::at(Align::top, {0, 24}, {200, 22}), ui::theme().text_dim, Align::center, true);
  // Added last because the component needs the coin text, which must exist by then.
  view->add_component<LevelFail>().totalCoinsText = ui::text_of(coins);
}

// Makes the winning and the losing banner at the same place on the card. Each carries its own art
// and banner slot, so switching one banner object on or off takes its picture along.
void headings(GameObject* card_obj, LevelComplete& page) {
  GameObject* win = banner(card_obj, finish_names::levelcompleteImg, finish_names::WinTitle,
                           Color::hex(0xffd95a), Color::hex(0xf2a516), ui::theme().text_dark);
  // The art sits in the card's left column; it is placed from the banner's centre.
  const Vec2 art_at = kArtCentre - Vec2{0, kCardTop};
  // art_at works out as (-340, 58 - 274) = (-340, -216). The rays are made before the trophy so
  // that they lie behind it.
  ui::make_sprite(win, "WinRays", ui::centered({380, 380}, art_at), results_art::prize_rays(),
                  false);
  ui::make_sprite(win, "WinArt", ui::centered(kArtSize, art_at), results_art::trophy_podium());
  page.levelcompleteImg = win;
  add_big_banner_slot(win, BigBannerPanel::complete);

  GameObject* loss = banner(card_obj, finish_names::levelFailedImg, finish_names::LossTitle,
                            Color::hex(0xf0605f), Color::hex(0xb8282e), ui::theme().text);
  ui::make_sprite(loss, "LossArt", ui::centered(kArtSize, art_at), results_art::fallen_flag());
  fail_view(loss);
  page.levelFailedImg = loss;
  add_big_banner_slot(loss, BigBannerPanel::fail);
}

// Returns the box because the time trial part of the page is built around it; the amount text goes
// to the page, starting at "0".
GameObject* reward_box(GameObject* card_obj, LevelComplete& page) {
  GameObject* box = ui::make_panel(card_obj, "rewardBox", ui::centered({300, 100}, kRewardCentre),
                                   Color::hex(0x101722, 0.85f), 22, false);
  ui::image_of(box)->border_width = 2;
  ui::image_of(box)->border_color = kGold.with_alpha(0.55f);
  ui::make_text(box, "RewardCaption", std::string(finish_names::RewardCaption), 20,
                ui::at(Align::top, {0, -8}, {280, 24}), ui::theme().text_dim, Align::center, true);
  ui::make_sprite(box, "Coin", ui::at(Align::left, {30, -12}, {50, 50}), menu_art::coin_icon());
  GameObject* amount =
      ui::make_text(box, std::string(finish_names::levelRewardTxt), "0", 46,
                    ui::at(Align::right, {-28, -12}, {180, 56}), kGold, Align::right, true);
  page.levelRewardTxt = ui::text_of(amount);
  return box;
}

void buttons(GameObject* card_obj, LevelComplete& page) {
  // The holder carries the position and the button fills it. The page keeps both: the holder as
  // the object to show or animate, and the button component inside it as Two_x.
  GameObject* two_x_holder = ui::make_rect(card_obj, std::string(finish_names::twoXRewardBtn),
                                           ui::centered(kButtonSize, {-kButtonX, kButtonY}));
  GameObject* two_x = menu_widgets::big_button(
      two_x_holder, std::string(finish_names::Two_x), std::string(finish_names::DoubleLabel),
      menu_art::video_icon(), ui::centered(kButtonSize), ui::ButtonStyle::success, [] {
        click_sound();
        ad_requests::ShowRewarded(ad_requests::kDoubleRaceReward);
      });
  page.twoXRewardBtn = two_x_holder;
  page.Two_x = ui::button_of(two_x);

  // The callback holds a reference to the component, not a copy, so the LevelComplete must stay at
  // its address for as long as this button can be pressed.
  GameObject* cont = menu_widgets::big_button(
      card_obj, std::string(finish_names::continueBtn), std::string(finish_names::ContinueLabel),
      menu_art::play_icon(), ui::centered(kButtonSize, {kButtonX, kButtonY}),
      ui::ButtonStyle::primary, [&page] { page.ContinueBtnClick(); });
  // Renamed so that the label can be told apart by its own name from the "Text" children of other
  // buttons.
  if (GameObject* label = cont->child("Text")) label->name = finish_names::continueBtnTxt;
  page.continueBtn = cont;
  page.continueBtnTxt = ui::text_of(cont);

  // Takes the same rectangle as the double reward button, just as retry takes that of continue.
  // Only one of each pair can be visible without overlapping the other.
  page.homeBtn = menu_widgets::big_button(
      card_obj, std::string(finish_names::homeBtn), std::string(finish_names::HomeButtonLabel),
      results_art::home_icon(), ui::centered(kButtonSize, {-kButtonX, kButtonY}),
      ui::ButtonStyle::secondary, [] {
        if (GameManager* gm = game()) gm->Home();
      });
  // The race once more from its replay file, with the race cameras.
  page.replayBtn = menu_widgets::round_button(
      card_obj, std::string(finish_names::replayBtn), results_art::camera_icon(),
      ui::centered({kReplaySize, kReplaySize}, {kReplayX, kButtonY + 8}), ui::ButtonStyle::dark,
      [] {
        click_sound();
        // Receives the reason when the replay can't be started; it is only logged, and the results
        // page stays as it is.
        std::string problem;
        if (!RaceRecorder::replay_last_race(problem)) eng::error_log("replay: " + problem);
      },
      std::string(finish_names::ReplayLabel));
  page.retryBtn = menu_widgets::big_button(
      card_obj, std::string(finish_names::retryBtn), std::string(finish_names::RetryLabel),
      results_art::restart_icon(), ui::centered(kButtonSize, {kButtonX, kButtonY}),
      ui::ButtonStyle::primary, [] {
        if (GameManager* gm = game()) gm->Reset();
      });
}

// Bike 2 as the garage draws it (its colours from the bike table, else the garage's green).
const GarageBike& reward_bike() {
  // Worked out on the first call and kept for the rest of the run, the fallback included, so a
  // table that becomes readable later is not picked up. The bike is returned by value, so it
  // outlives the loaded table.
  static const GarageBike bike = [] {
    auto table = BikeTable::load();
    if (table) return table->bikes[2];
    GarageBike fallback;
    fallback.bikeID = 2;
    fallback.look = {Color::hex(0x3aa655), Color::hex(0x1e1e1e)};
    return fallback;
  }();
  return bike;
}

}  // namespace

// The order matters: the component must exist before the helpers store into it, and the buttons
// must exist before ScaleUI is given their pointers.
void build_results_page(GameObject* page_obj) {
  dim(page_obj);
  LevelComplete& page = page_obj->add_component<LevelComplete>();
  page.playerSprite = results_art::player_row();

  GameObject* card_obj = card(page_obj, finish_names::completePannel, kCardSize, {0, -14});
  page.completePannel = card_obj;
  headings(card_obj, page);
  ui::make_text(card_obj, "RowsCaption", std::string(finish_names::RowsCaption), 20,
                ui::centered({620, 24}, {kRowsX, kRowTop + 40}), ui::theme().text_dim, Align::left,
                true);
  // Ascending order keeps the page's name and time lists in step with the row numbers.
  for (int i = 0; i < kResultRows; ++i) result_row(card_obj, i, page);
  // The reward box is created while the arguments are evaluated, so it is complete when the time
  // trial part receives it.
  time_trial_result::build(card_obj, reward_box(card_obj, page), kRewardCentre);
  GameObject* help = ui::make_text(card_obj, std::string(finish_names::completeHelpTxt), "", 26,
                                   ui::centered({620, 76}, kHelpCentre), Color::hex(0xffd45a),
                                   Align::center, true);
  ui::text_of(help)->shrink_to_fit = true;
  page.completeHelpTxt = ui::text_of(help);
  buttons(card_obj, page);
  // The buttons pop in one after another when the results open (real time: the finish may
  // still be in stunt slow motion).
  auto& pop = card_obj->add_component<ScaleUI>();
  pop.delay = 1;
  pop.buttonQueDelay = 0.1f;
  pop.time = 0.3f;
  // buttons() fills these pointers, so this line has to come after it. The double reward entry is
  // the holder, which brings its button along.
  pop.buttons = {page.twoXRewardBtn, page.continueBtn, page.homeBtn, page.retryBtn, page.replayBtn};
}

// Stands apart from LevelComplete: no pointers are kept, and the only action is the button's call
// to TryThis.
void build_first_reward_page(GameObject* page) {
  dim(page);
  const Vec2 size{840, 560};
  GameObject* c = card(page, "rewardCard", size, {0, -10});
  // Placed from this card's own height: 560 / 2 = 280, where banner() would use the results card's
  // 274.
  GameObject* title = ui::make_panel(c, "rewardBanner", ui::centered({640, 96}, {0, size.y * 0.5f}),
                                     Color::hex(0xffd95a), 48, true);
  ui::image_of(title)->gradient_bottom = Color::hex(0xf2a516);
  ui::image_of(title)->border_width = 3;
  ui::image_of(title)->border_color = Color(1, 1, 1, 0.55f);
  ui::make_text(title, "BannerText", std::string(finish_names::FirstRewardTitle), 46,
                ui::fill(eng::Padding{24, 24, 6, 6}), ui::theme().text_dark, Align::center, true);

  ui::make_sprite(c, "RewardRays", ui::centered({700, 420}, {0, 50}), results_art::prize_rays(),
                  false);
  // The bike covers y 175 to -75, its name -86 to -138 and the text -144 to -180, above the
  // button's top at -232. An empty bike name is replaced by a fixed text.
  const GarageBike& bike = reward_bike();
  ui::make_sprite(c, "RewardBike", ui::centered({500, 250}, {0, 50}),
                  bike_picture("reward_bike", bike.look, bike.bikeID));
  ui::make_text(
      c, "RewardBikeName",
      bike.bikeName.empty() ? std::string(finish_names::FirstRewardFallbackName) : bike.bikeName,
      42, ui::centered({700, 52}, {0, -112}), ui::theme().text, Align::center, true);
  ui::make_text(c, "RewardText", std::string(finish_names::FirstRewardText), 26,
                ui::centered({700, 36}, {0, -162}), ui::theme().text_dim, Align::center, false);
  menu_widgets::big_button(c, std::string(finish_names::levelFRewardBtn),
                           std::string(finish_names::CollectLabel), menu_art::check_icon(),
                           ui::centered({360, 96}, {0, -size.y * 0.5f}), ui::ButtonStyle::success,
                           [] {
                             click_sound();
                             if (GameManager* gm = game()) gm->TryThis();
                           });
}
