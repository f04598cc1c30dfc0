/*
 * Assembles the race screen's widget tree in code and hands its parts to the classes that drive
 * it. RaceHud::build() makes the canvas, runs the private builders on it and returns a struct of
 * plain pointers into that tree. The builders share state, so their order counts: the rank board's
 * builder stores the RankManager that the side panels' builder then fills with the distance rows.
 * wire() comes afterwards, copies the pointers into the GameManager and connects the help panel's
 * button. The small painters at the top draw the route bar's flags and pins from lines, quads and
 * circles.
 */
#include "race/race_hud.h"

#include <engine/object.h>
#include <engine/ui.h>

#include <string>

#include "bike/keyboard_touch_driver.h"
#include "race/game_manager.h"
#include "race/name_tag.h"
#include "race/objective_text.h"
#include "race/race_names.h"
#include "race/rank_manager.h"
#include "race/rider_icons.h"
#include "race/route_map.h"
#include "race/speedometer_dial.h"
#include "state/time_trial.h"
#include "ui/fpscs.h"
#include "ui/slots_holder.h"

namespace {

using eng::Align;
using eng::Color;
namespace ui = eng::ui;

// A row and its gap make a step of 40, so the six rows take 6 * 40 = 240 units. build_rank_board
// and build_side_panels both derive that height, which keeps the distance list directly under the
// board.
constexpr float kRowHeight = 35, kRowGap = 5, kRowWidth = 336;
constexpr float kDistanceIcon = 18, kDistanceFont = 16;
// The distance list's panel: the rows' dark, lighter, so a bike under it still shows.
const eng::Color kDistanceBack = eng::Color::hex(0x141b26, 0.42f);
constexpr float kBarHalf = 228;  // route bar: start and finish ends at ∓kBarHalf
const Color kHudDark = Color::hex(0x141b26, 0.72f);
const Color kGold = Color::hex(0xffc93c);

// Numbers start at 0 and are not padded: indexed("DistanceIcon", 3) gives "DistanceIcon3".
std::string indexed(std::string_view base, int i) { return std::string(base) + std::to_string(i); }

// Passes a null object through as null. The builders use the result at once, so they count on
// make_text returning an object that carries a Text.
eng::Text* text_on(eng::GameObject* o) { return o ? o->get_component<eng::Text>() : nullptr; }

// Despite the name this is a single soft drop shadow, 2 units right and 2 down, as y grows upwards
// in the layout. t must not be null.
void outline(eng::Text* t) {
  t->shadow_color = Color(0, 0, 0, 0.55f);
  t->shadow_offset = {2, -2};
}

// A small flag for the bar ends: chequered (finish) or green (start).
eng::Sprite bar_end_sprite(bool finish) {
  eng::Sprite s;
  s.name = finish ? "route_finish" : "route_start";
  s.aspect = 1;
  // The painter is kept in the sprite and outlives this call, so it captures finish by value.
  // Sizes are fractions of the box it is given, y grows downwards here, and the colour passed in
  // is ignored.
  s.paint = [finish](eng::DrawList& l, eng::Rect px, Color) {
    const float x = px.x + px.w * 0.3f, top = px.y + px.h * 0.08f, bottom = px.y + px.h * 0.95f;
    l.line({x, top, 0}, {x, bottom, 0}, px.w * 0.08f, Color::hex(0xe8ecf2));
    const float fw = px.w * 0.55f, fh = px.h * 0.42f;
    if (!finish) {
      l.quad({x, top, 0}, {x + fw, top, 0}, {x + fw, top + fh, 0}, {x, top + fh, 0},
             Color::hex(0x3ccf6a));
      return;
    }
    // Three rows of four cells, white where row + column is even, so the cell at the pole's top is
    // white. In a 34-unit box the cloth is 18.7 by 14.28, which makes each cell about 4.7 by 4.8,
    // nearly square.
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 4; ++c) {
        float x0 = x + fw * c / 4, y0 = top + fh * r / 3;
        l.quad({x0, y0, 0}, {x0 + fw / 4, y0, 0}, {x0 + fw / 4, y0 + fh / 3, 0},
               {x0, y0 + fh / 3, 0}, (r + c) % 2 ? Color::hex(0x1d1f24) : Color(1, 1, 1));
      }
  };
  return s;
}

// A map marker: a pin in the rider's colour with a white rim.
eng::Sprite marker_sprite(Color c, bool player) {
  eng::Sprite s;
  s.name = player ? "route_marker_player" : "route_marker";
  s.aspect = 1;
  s.paint = [c, player](eng::DrawList& l, eng::Rect px, Color) {
    const float cx = px.x + px.w / 2, cy = px.y + px.h * 0.38f, r = px.w * 0.36f;
    // The tail goes first, and its wide end, half a radius below the centre, is hidden under the
    // head. In a 24-unit box r is 8.64 and the centre lies 9.12 down, so the white rim ends at
    // 20.26 and the tip at 23.52: about 3 units of tail show.
    const eng::Vec3 tip[] = {{cx - r * 0.6f, cy + r * 0.5f, 0},
                             {cx + r * 0.6f, cy + r * 0.5f, 0},
                             {cx, px.y + px.h * 0.98f, 0}};
    const Color w[] = {Color(1, 1, 1)};
    l.triangles(tip, w);
    // The rim is a fixed 2.5 wider than the head, whatever the box's size. It has to come before
    // the coloured disc, which it would otherwise cover.
    l.circle({cx, cy, 0}, r + 2.5f, Color(1, 1, 1), 20);
    l.circle({cx, cy, 0}, r, c, 20);
    if (player) l.circle({cx, cy, 0}, r * 0.42f, Color(1, 1, 1), 14);
  };
  return s;
}

}  // namespace

// The result holds raw pointers into the scene and owns none of the objects, so it is of use only
// while the canvas lives. The help panel is built after the other parts because later siblings are
// drawn over earlier ones, and it has to cover them.
RaceHud RaceHud::build(bool show_fps) {
  RaceHud hud;
  hud.canvas =
      ui::make_canvas(std::string(race_names::HudCanvas), kSortingOrder, eng::CanvasFit::expand);
  hud.group = &hud.canvas->add_component<eng::CanvasGroup>();
  hud.build_rank_board(hud.canvas);
  hud.build_route_map(hud.canvas);
  hud.build_side_panels(hud.canvas);
  hud.build_control_parts(hud.canvas, show_fps);
  hud.build_help(hud.canvas);
  // Name tags above the bikes fade where they would show through these.
  auto& keep_out = hud.canvas->add_component<HudKeepOut>();
  // Takes a copy of the rows, so build_rank_board must have run; rows added to the struct later
  // would not be picked up.
  keep_out.panels = hud.rows;
  // DistanceBack is named because it is the part with a visible background; its parent
  // DistancePanel is an empty rect that stays active while the list is hidden.
  for (const char* part : {"DistanceBack", "LevelBadge", "Objective", "SpeedoMeter"})
    keep_out.panels.push_back(hud.canvas->find_descendant(part));
  for (eng::GameObject* o : {hud.stuntBtn ? hud.stuntBtn->game_object() : nullptr,
                             hud.boosterSlider ? hud.boosterSlider->game_object() : nullptr})
    keep_out.panels.push_back(o);
  // The route map's parts one by one: the ghost's gap line hangs below the map's own rect.
  keep_out.holders = {hud.topBarUI, hud.routeMap};
  return hud;
}

void RaceHud::build_rank_board(eng::GameObject* parent) {
  const float h = kRows * (kRowHeight + kRowGap);
  eng::GameObject* board =
      ui::make_rect(parent, "RankBoard", ui::at(Align::top_left, {18, -18}, {kRowWidth, h}));
  auto& manager = board->add_component<RankManager>();
  // Kept for build_side_panels, which adds the distance list to this same manager.
  board_ = &manager;
  manager.PlayerSprite = RiderIcons::player_row();
  manager.AISprite = RiderIcons::other_row();
  auto& slots = board->add_component<SlotsHolder>();
  const auto icons = RiderIcons::icons();
  // Index i means the same row in rows, txtRanks, the slots and the manager's own label list,
  // since one pass appends to all four. Keep them equal in length and order.
  for (int i = 0; i < kRows; ++i) {
    eng::GameObject* row = ui::make_sprite(
        board, indexed(race_names::RankRow, i),
        ui::at(Align::top_left, {0, -i * (kRowHeight + kRowGap)}, {kRowWidth, kRowHeight}),
        RiderIcons::other_row(), false);
    // Names are inset by the RankManager's constants, and the distance texts use the same ones, so
    // both lists line up in one column.
    eng::GameObject* label =
        ui::make_text(row, indexed(race_names::txtRanks, i), "", 21,
                      ui::fill({RankManager::kNameLeft, RankManager::kNameRight, 0, 0}),
                      Color(1, 1, 1), Align::left, true);
    outline(text_on(label));
    text_on(label)->shrink_to_fit = true;
    text_on(label)->min_font_size = RankManager::kMinNameSize;
    // Starting icons: row 0 gets the player's, and rows 1 to 5 get icons 0 to 4.
    ui::make_sprite(row, indexed(race_names::RankIcon, i),
                    ui::at(Align::left, {6, 0}, {kRowHeight - 6, kRowHeight - 6}),
                    icons[i == 0 ? RiderIcons::kPlayerIcon : i - 1]);
    eng::GameObject* tag = ui::make_image(row, indexed(race_names::RankYou, i),
                                          ui::at(Align::right, {-6, 0}, {46, 24}),
                                          Color::hex(0x1a2433), eng::ImageShape::rounded_rect);
    ui::make_text(tag, "Text", "YOU", 15, ui::fill(), kGold, Align::center, true);
    // The tag is hidden separately from its row, so showing a row does not bring up YOU on it.
    tag->set_active(false);
    row->set_active(false);
    rows.push_back(row);
    txtRanks.push_back(text_on(label));
    slots.slot.push_back(row);
    manager.txtRanks.push_back(text_on(label));
  }
}

void RaceHud::build_route_map(eng::GameObject* parent) {
  // The map is 2 * 228 + 80 = 536 wide and the bar inside is inset by 40 on each side, which
  // leaves 456: the bar's edges fall exactly on the track's ends at -228 and 228.
  routeMap =
      ui::make_rect(parent, "RouteMap", ui::at(Align::top, {0, -16}, {2 * kBarHalf + 80, 64}));
  ui::make_panel(routeMap, "RouteBack", ui::fill(), kHudDark, 18, false);
  eng::GameObject* bar = ui::make_rect(routeMap, "RouteBar", ui::fill({40, 40, 0, 0}));
  ui::make_image(bar, "RouteTrack", ui::centered({2 * kBarHalf, 8}, {0, -8}),
                 Color::hex(0xe8ecf2, 0.85f), eng::ImageShape::rounded_rect);
  auto& map = routeMap->add_component<RouteMap>();
  map.Bar_Start = ui::make_sprite(bar, std::string(race_names::Bar_Start),
                                  ui::centered({34, 34}, {-kBarHalf, 4}), bar_end_sprite(false));
  map.Bar_Finish = ui::make_sprite(bar, std::string(race_names::Bar_Finish),
                                   ui::centered({34, 34}, {kBarHalf, 4}), bar_end_sprite(true));
  // The riders' markers wait hidden at the start end of the bar, while the player's is visible
  // from the beginning. The index in the vector also picks the marker's colour.
  for (int i = 0; i < kRiders; ++i) {
    eng::GameObject* m = ui::make_sprite(bar, indexed(race_names::Bar_AI_car_1, i),
                                         ui::centered({24, 24}, {-kBarHalf, 8}),
                                         marker_sprite(RiderIcons::marker_color(i), false));
    m->set_active(false);
    map.Bar_AI_car_1.push_back(m);
  }
  // The player's marker last, so it is drawn over the riders'; found by name by the map.
  ui::make_sprite(bar, std::string(race_names::PlayerCarMap),
                  ui::centered({30, 30}, {-kBarHalf, 10}),
                  marker_sprite(RiderIcons::marker_color(RiderIcons::kPlayerIcon), true));
}

void RaceHud::build_side_panels(eng::GameObject* parent) {
  eng::GameObject* badge = ui::make_panel(
      parent, "LevelBadge", ui::at(Align::top_right, {-18, -18}, {160, 64}), kHudDark, 18, false);
  ui::make_text(badge, "LevelCaption", "LEVEL", 19, ui::at(Align::left, {14, 0}, {70, 40}),
                Color::hex(0xa9b6c8), Align::left, true);
  levelText =
      text_on(ui::make_text(badge, "levelText", "", 40, ui::at(Align::right, {-12, 0}, {60, 56}),
                            kGold, Align::right, true));

  // Under the rank board, and drawn like it: every racer's name and metres to go, one row
  // each in the board's order (the rank manager keeps the rows in step with the board).
  const float board_h = kRows * (kRowHeight + kRowGap);
  eng::GameObject* list = ui::make_rect(
      parent, "DistancePanel", ui::at(Align::top_left, {18, -18 - board_h}, {kRowWidth, 200}));
  eng::GameObject* panel =
      ui::make_panel(list, "DistanceBack", ui::at(Align::top_left, {0, 0}, {kRowWidth, 200}),
                     kDistanceBack, 12, false);
  // Set by build_rank_board, which has to have run: the row measures below are read from it.
  RankManager* board = board_;
  const float pitch = board->distanceRowPitch, pad = board->distancePadding;
  const auto icons = RiderIcons::icons();
  for (int i = 0; i < kRows; ++i) {
    // Half of the height left over centres the icon in its row: with a pitch of 24, say, (24 - 18)
    // / 2 puts it 3 units below the row's top.
    eng::GameObject* icon = ui::make_sprite(
        panel, indexed("DistanceIcon", i),
        ui::at(Align::top_left, {11, -pad - i * pitch - (pitch - kDistanceIcon) / 2},
               {kDistanceIcon, kDistanceIcon}),
        icons[RiderIcons::kPlayerIcon]);
    icon->set_active(false);
    board->distanceIcons.push_back(ui::image_of(icon));
  }
  // Row 0 starts pad below the panel's top and each later row one pitch lower. The text is as high
  // as the pitch, so rows touch without overlapping.
  auto add = [&](const std::string& name, int row) {
    eng::Text* t = text_on(
        ui::make_text(panel, name, "", kDistanceFont,
                      ui::at(Align::top_left, {RankManager::kNameLeft, -pad - row * pitch},
                             {kRowWidth - RankManager::kNameLeft - RankManager::kNameRight, pitch}),
                      Color(1, 1, 1), Align::left, true));
    outline(t);
    return t;
  };
  // The player's text is made in row 0 and the riders' in rows 1 to 5, which matches the six icons
  // above. kRows must therefore stay one more than kRiders.
  playerDistanceTxt = add(std::string(race_names::PlayerDistanceTxt), 0);
  playerDistanceTxt->color = kGold;
  for (int i = 0; i < kRiders; ++i)
    distanceTxt.push_back(add(indexed(race_names::distanceTxt, i), i + 1));
  // Only the inner panel is hidden and given to the rank manager. wire() gives the outer
  // DistancePanel to the GameManager, so the two hold different objects and hiding one leaves the
  // other's own flag alone.
  panel->set_active(false);
  board->distancePanel = panel;
  board->boardRowPitch = kRowHeight + kRowGap;

  // The wording is chosen once, while the screen is built, so time_trial::riding() must already
  // give the right answer by then.
  eng::GameObject* objective = ui::make_text(
      parent, "Objective",
      time_trial::riding() ? "Race the clock: beat the gold time!"
                           : "Beat every rider to the finish line!",
      22, ui::at(Align::top, {0, -88}, {700, 30}), Color(1, 1, 1), Align::center, true);
  outline(text_on(objective));
  auto& typing = objective->add_component<ObjectiveText>();
  typing.objText = text_on(objective);
  typing.letterPause = 0.035f;

  raceCountDownPopup =
      ui::make_rect(parent, "raceCountDownPopup", ui::centered({600, 260}, {0, 60}));
  raceCountDownTxt = text_on(ui::make_text(raceCountDownPopup, "raceCountDownTxt", "", 150,
                                           ui::fill(), kGold, Align::center, true));
  raceCountDownTxt->shadow_color = Color(0, 0, 0, 0.6f);
  raceCountDownTxt->shadow_offset = {5, -5};

  eng::GameObject* speedo =
      ui::make_rect(parent, "SpeedoMeter", ui::at(Align::bottom, {0, 14}, {150, 150}));
  ui::make_image(speedo, "SpeedoBack", ui::fill(), kHudDark, eng::ImageShape::circle);
  // The insets of 12 and 26 in the 150-wide dial give discs 126 and 98 across, so the hub, drawn
  // after them, leaves a ring 14 wide of the track and the arc. The track is filled to 0.75, three
  // quarters of a turn; the arc starts empty.
  ui::make_filled_image(speedo, "SpeedoTrack", ui::fill(12), Color(1, 1, 1, 0.18f),
                        eng::FillMethod::radial_360, eng::FillOrigin::bottom, 0.75f,
                        eng::ImageShape::circle);
  auto& dial = speedo->add_component<SpeedometerDial>();
  dial.arc = ui::image_of(ui::make_filled_image(
      speedo, "SpeedoArc", ui::fill(12), Color::hex(0xff7b1c), eng::FillMethod::radial_360,
      eng::FillOrigin::bottom, 0, eng::ImageShape::circle));
  ui::make_image(speedo, "SpeedoHub", ui::fill(26), Color::hex(0x1a2433), eng::ImageShape::circle);
  dial.readout =
      text_on(ui::make_text(speedo, "SpeedoValue", "0", 40, ui::centered({110, 50}, {0, 6}),
                            Color(1, 1, 1), Align::center, true));
  ui::make_text(speedo, "SpeedoUnit", "km/h", 16, ui::centered({110, 24}, {0, -28}),
                Color::hex(0xa9b6c8), Align::center, true);
}

void RaceHud::build_help(eng::GameObject* parent) {
  helpImg = ui::make_rect(parent, "helpImg", ui::fill());
  // Made before the card so that it lies behind it.
  ui::make_overlay(helpImg, "HelpDimmer");
  eng::GameObject* card = ui::make_panel(helpImg, "HelpCard", ui::centered({1060, 500}));
  ui::make_text(card, "HelpTitle", "HOW TO RIDE", 46, ui::at(Align::top, {0, -26}, {600, 60}),
                kGold, Align::center, true);
  struct Line {
    const char* key;
    Color color;
    const char* text;
  };
  const Line lines[] = {
      {"GO", Color::hex(0x2fbf62), "Hold the throttle to ride forward"},
      {"BK", Color::hex(0xe5484d), "Brake and roll back"},
      {"< >", Color::hex(0x2f8fff), "Lean back or forward to land on both wheels"},
      {"UP", Color::hex(0xffc93c), "Jump over gaps and hurdles"},
      {"NOS", Color::hex(0xff7b1c), "Boost for a burst of speed"},
  };
  // The 5 must match the entries in lines. The last row begins at -100 - 4 * 58 = -332 and ends at
  // -378, while the CONTINUE button's top is at -400 (24 + 76 up from the bottom of the 500-high
  // card), so a sixth row would run into it.
  for (int i = 0; i < 5; ++i) {
    const float y = -100 - i * 58.0f;
    eng::GameObject* key = ui::make_image(card, "HelpKey" + std::to_string(i),
                                          ui::at(Align::top_left, {70, y}, {64, 46}),
                                          lines[i].color, eng::ImageShape::rounded_rect);
    ui::make_text(key, "Text", lines[i].key, 20, ui::fill(), Color(1, 1, 1), Align::center, true);
    ui::make_text(card, "HelpLine" + std::to_string(i), lines[i].text, 24,
                  ui::at(Align::top_left, {156, y}, {500, 46}), Color(1, 1, 1), Align::left);
  }
  // The same buttons from the keyboard and a game controller.
  eng::GameObject* keys =
      ui::make_panel(card, "HelpKeyboard", ui::at(Align::top_right, {-30, -96}, {330, 210}),
                     Color(0, 0, 0, 0.25f), 18, false);
  ui::make_text(keys, "HelpKeyboardTitle", "KEYBOARD & PAD", 22,
                ui::at(Align::top, {0, -12}, {300, 30}), kGold, Align::center, true);
  // The wording is the driver's own, so a change to it is made there and not here.
  ui::make_text(keys, "HelpKeyboardText", KeyboardTouchDriver::help_text(), 17,
                ui::fill({16, 16, 48, 12}), Color(1, 1, 1), Align::top_left);
  helpContinueBtn = ui::make_button(card, std::string(race_names::helpContinueBtn), "CONTINUE",
                                    ui::at(Align::bottom, {0, 24}, {300, 76}));
  helpImg->set_active(false);
}

void RaceHud::build_control_parts(eng::GameObject* parent, bool show_fps) {
  // Parts of the in-race controls: named after the fields that hold them, built hidden.
  topBarUI = ui::make_rect(parent, "topBarUI", ui::top_strip(90));
  topBarUI->set_active(false);
  eng::GameObject* stunt = ui::make_button(parent, "stuntBtn", "STUNT",
                                           ui::at(Align::bottom_right, {-220, 230}, {150, 70}),
                                           ui::ButtonStyle::secondary);
  stunt->set_active(false);
  // The struct keeps the component where that is what gets used (button, text, image); build() and
  // wire() reach the object again through game_object().
  stuntBtn = ui::button_of(stunt);
  eng::GameObject* coins =
      ui::make_text(parent, "coinScore", "+10", 34, ui::centered({200, 50}, {0, 150}), kGold,
                    Align::center, true);
  coins->set_active(false);
  coinScore = text_on(coins);
  eng::GameObject* meter = ui::make_filled_image(
      parent, "boosterSlider", ui::at(Align::bottom_right, {-40, 320}, {220, 22}),
      Color::hex(0x2f8fff), eng::FillMethod::horizontal, eng::FillOrigin::left, 1,
      eng::ImageShape::rounded_rect);
  meter->set_active(false);
  boosterSlider = ui::image_of(meter);
  skipBtn =
      ui::make_button(parent, "skipBtn", "SKIP", ui::at(Align::bottom_right, {-30, 30}, {160, 64}),
                      ui::ButtonStyle::dark);
  skipBtn->set_active(false);

  fps = ui::make_text(parent, "FPSCS", "", 18, ui::at(Align::bottom_left, {12, 8}, {220, 26}),
                      Color(1, 1, 1), Align::left, true);
  fps->add_component<FPSCS>().FPSText = text_on(fps);
  fps->set_active(show_fps);
}

// Call it after build() and once per GameManager: the plain fields are overwritten, but rideHud is
// appended to, so a second call would list the parts twice.
void RaceHud::wire(GameManager& gm) const {
  gm.raceCountDownTxt = raceCountDownTxt;
  gm.raceCountDownPopup = raceCountDownPopup;
  gm.levelText = levelText;
  gm.helpImg = helpImg;
  gm.topBarUI = topBarUI;
  gm.stuntBtn = stuntBtn;
  gm.coinScore = coinScore;
  gm.boosterSlider = boosterSlider;
  gm.skipBtn = skipBtn;
  // These strings must match the names given in the builders; a name that is not found is skipped
  // without notice.
  for (const char* part :
       {"RankBoard", "RouteMap", "LevelBadge", "DistancePanel", "Objective", "SpeedoMeter"})
    if (eng::GameObject* o = canvas ? canvas->find_descendant(part) : nullptr)
      gm.rideHud.push_back(o);
  for (eng::GameObject* o : {topBarUI, stuntBtn ? stuntBtn->game_object() : nullptr,
                             boosterSlider ? boosterSlider->game_object() : nullptr})
    if (o) gm.rideHud.push_back(o);
  // The instance is looked up at the click and not captured from gm, so a click with no
  // GameManager does nothing.
  ui::on_click(helpContinueBtn, [] {
    if (GameManager::_instance) GameManager::_instance->HelpContinueClick();
  });
}
