/*
 * Builds the whole garage page in code and hands the created objects to the two components that
 * run it. build() loads the bike table, creates BikeSelectionManager on the page and CamManager on
 * a child, then lets each helper create one area and store its objects in their fields. The
 * showroom bays, camera points and list badges are all made in table order, so one index means the
 * same bike in each of them. Button callbacks keep raw pointers to the two components, which
 * therefore have to live as long as the buttons.
 */
#include "frontend/garage_page.h"

#include <engine/check.h>
#include <engine/log.h>
#include <engine/render.h>
#include <engine/ui_builders.h>
#include <engine/ui_button.h>
#include <engine/ui_image.h>
#include <engine/ui_layout_group.h>
#include <engine/ui_scroll_view.h>
#include <engine/ui_text.h>

#include <algorithm>
#include <string>

#include "frontend/bike_lock_unlock.h"
#include "frontend/bike_selection_manager.h"
#include "frontend/cam_manager.h"
#include "frontend/garage_stage.h"
#include "frontend/hide_while_shown.h"
#include "frontend/menu.h"
#include "frontend/page_icons.h"
#include "frontend/page_names.h"
#include "frontend/showroom_bike.h"
#include "state/bike_table.h"
#include "ui/bike_art.h"
#include "ui/keep_inside_view.h"
#include "ui/menu_art.h"
#include "ui/menu_widgets.h"
#include "ui/pinch_zoom.h"
#include "ui/zoom_while_shown.h"

namespace garage_page {

namespace {

using eng::Align;
using eng::Color;
using eng::GameObject;
using eng::Vec2;
using eng::ui::ButtonStyle;
namespace ui = eng::ui;
namespace pn = page_names;

// The names in page_names are string views, while the builders here are given std::string, so each
// name is copied through this.
std::string s(std::string_view v) { return std::string(v); }

const Color kPanel = Color::hex(0x1a1030, 0.86f);
const Color kNeon = Color::hex(0xff8a1f);
const Color kDim = Color::hex(0xb9aee0);

// Badge and list geometry (canvas units).
constexpr Vec2 kBadgeSize{200, 156};
constexpr float kBadgeSpacing = 18;
// The height is the badge height plus the list's padding of 14 above and below: 156 + 28 = 184.
// Change them together.
constexpr Vec2 kListSize{1180, 184};

// Camera points: the list view looks at the bike from a step back and above; the detail
// view comes closer and lower, with the bike right of centre (the info panel is on the left).
constexpr eng::Vec3 kListView{0, 1.55f, -5.6f}, kListAngles{12, 0, 0};
// Both views are offsets from a bay's origin. Moving the camera 0.7 to the left is what puts the
// bike right of centre.
constexpr eng::Vec3 kDetailView{-0.7f, 0.95f, -3.5f}, kDetailAngles{8, 0, 0};
constexpr float kCameraFov = 52;

// The shared look of the info panel, the status chip and the locked note: a translucent rounded
// box with a thin neon border. It is made with make_panel, so image_of can reach the image to
// style the border.
GameObject* panel(GameObject* parent, const std::string& name, const ui::Box& box) {
  GameObject* p = ui::make_panel(parent, name, box, kPanel, 22, true);
  eng::Image* img = ui::image_of(p);
  img->border_width = 2;
  img->border_color = kNeon.with_alpha(0.55f);
  return p;
}

// Text with a soft shadow, so it stays readable over the 3D showroom and the badge pictures.
GameObject* label(GameObject* parent, const std::string& name, const std::string& text, float size,
                  const ui::Box& box, Color color, Align align, bool bold) {
  GameObject* t = ui::make_text(parent, name, text, size, box, color, align, bold);
  ui::text_of(t)->shadow_color = Color(0, 0, 0, 0.45f);
  return t;
}

// Turns table rows into the manager's records, one per row and in the same order, because the
// showroom later attaches its bike objects by index. With `described` false the rows' own values
// are ignored and the other fields keep their defaults.
std::vector<BikeAttributes> bike_attributes(const BikeTable& table, bool described) {
  std::vector<BikeAttributes> out;
  for (const GarageBike& g : table.bikes) {
    BikeAttributes a;
    if (!described) {
      // Bad bike content: the garage sells nothing it cannot describe. Only the first bike,
      // always owned, is offered (it rides with the built-in tuning).
      a.bikeID = static_cast<int>(out.size());
      // The size of `out` before the push is the row's index, so row 0 is unlocked and available,
      // and rows 1 and up are locked, unavailable and nameless.
      a.Locked = a.bikeID != 0;
      a.available = a.bikeID == 0;
      a.bikeName = a.bikeID == 0 ? std::string(pn::StarterBikeName) : std::string();
      out.push_back(a);
      continue;
    }
    a.bikeID = g.bikeID;
    a.enginePower = g.enginePower;
    a.vehicleSpeed = g.vehicleSpeed;
    a.vehicleGrip = g.vehicleGrip;
    a.Weight = g.Weight;
    // Here the lock depends on the bike's number from the table and not on the row: number 0
    // starts unlocked, and the others start locked.
    a.Locked = g.bikeID != 0;
    a.UnlockThroughCoins = g.UnlockThroughCoins;
    a.CoinsPrice = g.CoinsPrice;
    a.bikeName = g.bikeName;
    a.totalPower = g.totalPower;
    a.maxPower = g.maxPower;
    out.push_back(a);
  }
  return out;
}

// Creates the stage, then for each bay a bike, a list camera point and a detail camera point, all
// shifted by the same x. Bay 2 stands at x = 15, so its list point is (15, 1.55, -5.6) and its
// detail point (14.3, 0.95, -3.5). Expects garage.Bikes to be filled already.
void build_showroom(GameObject* showroom, GameObject* cam_obj, const BikeTable& table,
                    BikeSelectionManager& garage, CamManager& cams) {
  GameObject* stage = GameObject::create(s(pn::garageStage), showroom);
  // The stage gets the same spacing as the loop below; with another value the turntables and lit
  // panels would drift away from the bikes.
  stage->add_component<GarageStage>().bay_spacing = kBaySpacing;
  for (int i = 0; i < BikeTable::kGarageBikes; ++i) {
    const float x = i * kBaySpacing;
    GameObject* bike = GameObject::create(pn::row(pn::showroomBike, i), showroom);
    bike->transform().set_position({x, 0, 0});
    auto& art = bike->add_component<ShowroomBike>();
    art.model = i;
    art.look = table.bikes[i].look;
    GameObject* p1 = GameObject::create(pn::row(pn::camPos, i), showroom);
    p1->transform().set_position(kListView + eng::Vec3{x, 0, 0});
    p1->transform().set_euler(kListAngles);
    GameObject* p2 = GameObject::create(pn::row(pn::camPos2, i), showroom);
    p2->transform().set_position(kDetailView + eng::Vec3{x, 0, 0});
    p2->transform().set_euler(kDetailAngles);
    // The three lists grow together, so entry i of each belongs to bay i. Skipping a push for one
    // bike would shift the later ones.
    cams.camPos.push_back(p1);
    cams.camPos2.push_back(p2);
    cams.Bikes.push_back(bike);
    // The record list may be shorter than the number of bays; a bay without a record still gets
    // its bike and camera points.
    if (i < static_cast<int>(garage.Bikes.size())) garage.Bikes[i].bikeObject = bike;
  }
  if (cam_obj) {
    // A camera already on the object is reused and reconfigured, so it doesn't end up with two.
    auto* cam = cam_obj->get_component<eng::Camera>();
    if (!cam) cam = &cam_obj->add_component<eng::Camera>();
    cam->field_of_view = kCameraFov;
    cam->clear = true;
    cam->background = Color::hex(0x0f0b1f);
    // This is bay 0's list point, so the camera starts in front of the first bike.
    cam_obj->transform().set_position(kListView);
    cam_obj->transform().set_euler(kListAngles);
    cams.mainCam = cam_obj;
  }
}

// Builds a caption and an empty bar on one row. The return value is the bar's inner fill object,
// not its track, since the fill is what has to change to show a value.
GameObject* stat_bar(GameObject* parent, std::string_view field, const char* caption, float y,
                     Color fill) {
  label(parent, s(field) + "Label", caption, 20, ui::at(Align::top_left, {22, y}, {110, 26}), kDim,
        Align::left, true);
  GameObject* track = ui::make_bar(parent, s(field) + "Track",
                                   ui::at(Align::top_left, {128, y - 3}, {198, 22}), fill, 0);
  // The fill has to be looked up under the name make_bar gives it before it is renamed. The
  // field's name makes it distinct from the fills of the other bars.
  GameObject* bar = track->child("Fill");
  bar->name = s(field);
  return bar;
}

// Texts start empty or at 0 and are stored in Selection_UI to be filled later. The panel hangs
// directly on the page and not in the disableOnSpec group, so hiding that group leaves the bike's
// figures on screen.
void build_info_panel(GameObject* page, BikeSelectionManager& garage) {
  Selection_Elements& ui_ = garage.Selection_UI;
  GameObject* info = panel(page, s(pn::infoPanel), ui::at(Align::left, {24, 66}, {350, 300}));
  ui_.bike_Name = label(info, s(pn::bike_Name), "", 32, ui::at(Align::top, {0, -16}, {320, 42}),
                        ui::theme().text, Align::center, true);
  // The name box is 320 wide and one line high, so a long bike name gets smaller instead of
  // running over the border.
  ui::text_of(ui_.bike_Name)->shrink_to_fit = true;
  label(info, "powerLabel", "POWER", 18, ui::at(Align::top_left, {22, -72}, {80, 26}), kDim,
        Align::left, true);
  ui_.bikeTotalPower =
      label(info, s(pn::bikeTotalPower), "0", 28, ui::at(Align::top_left, {96, -68}, {54, 32}),
            ui::theme().gold, Align::right, true);
  label(info, "hpLabel", "HP", 18, ui::at(Align::top_left, {154, -72}, {40, 26}), kDim, Align::left,
        true);
  label(info, "maxLabel", "MAX", 18, ui::at(Align::top_left, {200, -72}, {60, 26}), kDim,
        Align::left, true);
  ui_.bikeMaxPower =
      label(info, s(pn::bikeMaxPower), "0", 28, ui::at(Align::top_left, {246, -68}, {54, 32}),
            ui::theme().gold, Align::right, true);
  label(info, "maxHpLabel", "HP", 18, ui::at(Align::top_left, {304, -72}, {40, 26}), kDim,
        Align::left, true);
  // The rows are 44 units apart. The last track starts at -259 and is 22 high, so it ends at -281,
  // inside the 300 high panel; a fifth row would need a taller one.
  ui_.enginePowerbar = stat_bar(info, pn::enginePowerbar, "ENGINE", -124, Color::hex(0xff7b1c));
  ui_.vehicleSpeedbar = stat_bar(info, pn::vehicleSpeedbar, "SPEED", -168, Color::hex(0x39c6ff));
  ui_.vehicleGripbar = stat_bar(info, pn::vehicleGripbar, "GRIP", -212, Color::hex(0x2fbf62));
  ui_.Weightbar = stat_bar(info, pn::Weightbar, "WEIGHT", -256, Color::hex(0xffc93c));
}

// Stacks the price chip over the controls for buying or selecting. BuySpec and startSpec take the
// same rectangle and the prize note lies over it too, so they are meant as alternatives: showing
// two at once would draw them on top of each other.
void build_actions(GameObject* parent, BikeSelectionManager& garage) {
  BikeSelectionManager* g = &garage;
  Selection_Elements& ui_ = garage.Selection_UI;
  GameObject* area = ui::make_rect(parent, "actions", ui::at(Align::right, {-24, 66}, {300, 300}));
  GameObject* chip = panel(area, "statusChip", ui::at(Align::top, {0, 0}, {290, 66}));
  garage.priceChip = chip;
  // The price text carries its own currency sign; the display's picture is the lock.
  ui_.priceObj = ui::make_sprite(chip, s(pn::priceObj), ui::at(Align::left, {14, 0}, {44, 44}),
                                 menu_art::lock_icon());
  // The left padding of 62 keeps the price clear of the lock picture, which ends at 14 + 44 = 58.
  ui_.bikePrice = label(chip, s(pn::bikePrice), "", 32, ui::fill(eng::Padding{62, 18, 2, 2}),
                        ui::theme().gold, Align::center, true);
  ui_.BuySpec = ui::make_rect(area, s(pn::BuySpec), ui::at(Align::top, {0, -84}, {290, 200}));
  ui_.BuyButton = menu_widgets::big_button(
      ui_.BuySpec, s(pn::BuyButton), "BUY", menu_art::coin_icon(),
      ui::at(Align::top, {0, 0}, {290, 86}), ButtonStyle::success, [g] { g->buyPlayer(); });
  // Sits 16 units below the buy button (102 - 86) and ends at 188, within the 200 high group.
  ui_.unlockFree =
      menu_widgets::big_button(ui_.BuySpec, s(pn::unlockFree), "FREE", menu_art::video_icon(),
                               ui::at(Align::top, {0, -102}, {290, 86}), ButtonStyle::secondary,
                               [g] { g->UnlockFreeClick(); });
  ui_.startSpec = ui::make_rect(area, s(pn::startSpec), ui::at(Align::top, {0, -84}, {290, 200}));
  ui_.SelectBtn = menu_widgets::big_button(
      ui_.startSpec, s(pn::SelectBtn), "SELECT", menu_art::check_icon(),
      ui::at(Align::top, {0, 0}, {290, 100}), ButtonStyle::primary, [g] { g->SelectClick(); });
  label(ui_.startSpec, "readyText", "Ready to ride", 22, ui::at(Align::top, {0, -112}, {300, 30}),
        kDim, Align::center, false);
  // Hidden at first, like the coin warning below. The manager holds both objects, so it can show
  // them when they apply.
  garage.prizeNote = label(area, s(pn::prizeNote), s(pn::PrizeNoteText), 24,
                           ui::at(Align::top, {0, -96}, {300, 90}), kDim, Align::center, true);
  // The sentence is set at size 24 in a box 300 wide and 90 high, so it is broken into lines.
  ui::text_of(garage.prizeNote)->wrap = true;
  garage.prizeNote->set_active(false);
  // Anchored to the area's bottom edge but 40 units lower, so it appears under the buttons and
  // moves nothing when it is shown.
  garage.notEnoughCoins =
      label(area, s(pn::notEnoughCoins), s(pn::NotEnoughCoinsText), 26,
            ui::at(Align::bottom, {0, -40}, {320, 34}), Color::hex(0xff5d5d), Align::center, true);
  garage.notEnoughCoins->set_active(false);
}

// Builds one list entry: a button face with the picture, and over it the lock shade, number, name,
// power figures and selection frame. BikeLockUnlock receives the bike's data and the objects it
// works on. Children are created from back to front, so moving a call changes what covers what.
GameObject* badge(GameObject* content, int k, const GarageBike& bike, CamManager* cams) {
  GameObject* b = ui::make_panel(content, pn::row(pn::bikeBadge, k), ui::sized(kBadgeSize),
                                 Color::hex(0x241a3d, 0.94f), 18, true);
  eng::Image* face = ui::image_of(b);
  face->gradient_bottom = Color::hex(0x160f2a, 0.94f);
  face->border_width = 2;
  face->border_color = Color::hex(0x4a3d80);
  auto& button = b->add_component<eng::Button>();
  button.press_scale = 0.97f;
  // `k` is captured by value, so each badge opens its own entry after the building loop has ended.
  button.on_click.add_listener([cams, k] { cams->ShowEntry(k); });
  ui::make_sprite(b, "bikePicture", ui::at(Align::top, {0, -20}, {176, 88}),
                  bike_picture(pn::row("bike_", k), bike.look, k));
  auto& lock = b->add_component<BikeLockUnlock>();
  lock.bikeID = k;  // the garage index is the bike's number, whatever the table could say
  lock.bikeName = bike.bikeName;
  lock.totalPower = bike.totalPower;
  lock.maxPower = bike.maxPower;
  // The shade is slightly larger than the picture, 184 by 96 against 176 by 88, so no bright edge
  // of the picture shows around it.
  lock.lockedImg = ui::make_panel(b, s(pn::lockedImg), ui::at(Align::top, {0, -14}, {184, 96}),
                                  Color::hex(0x0b0818, 0.62f), 14, false);
  // The shade lies over the badge's button; taking it out of hit testing leaves taps to the
  // button, so a locked bike can be opened as well.
  ui::image_of(lock.lockedImg)->raycast_target = false;
  ui::make_sprite(lock.lockedImg, "padlock", ui::centered({46, 56}),
                  page_icons::padlock(Color::hex(0xffc93c)));
  GameObject* number_disc = ui::make_image(
      b, "numberDisc", ui::at(Align::top_left, {8, -8}, {34, 34}), kNeon, eng::ImageShape::circle);
  lock.bikeNumberText = label(number_disc, s(pn::bikeNumberText), "", 20, ui::fill(),
                              ui::theme().text, Align::center, true);
  lock.bikeNameText =
      label(b, s(pn::bikeNameText), "", 19, ui::at(Align::bottom, {0, 30}, {186, 26}),
            ui::theme().text, Align::center, true);
  ui::text_of(lock.bikeNameText)->shrink_to_fit = true;
  lock.totalPowerText =
      label(b, s(pn::totalPowerText), "", 18, ui::at(Align::bottom_left, {12, 6}, {40, 24}),
            ui::theme().gold, Align::right, true);
  label(b, "hp", "HP", 15, ui::at(Align::bottom_left, {55, 7}, {30, 22}), kDim, Align::left, true);
  label(b, "max", "MAX", 15, ui::at(Align::bottom_right, {-64, 7}, {40, 22}), kDim, Align::right,
        true);
  lock.maxPowerText =
      label(b, s(pn::maxPowerText), "", 18, ui::at(Align::bottom_right, {-14, 6}, {46, 24}),
            ui::theme().gold, Align::right, true);
  // The negative padding makes the frame 4 units larger on each side, and its border is 4 wide, so
  // it runs around the badge instead of over its contents. The fill is fully transparent, and the
  // radius grows from 18 to 21 to follow the corner.
  lock.markImg = ui::make_panel(b, s(pn::markImg), ui::fill(-4), Color(0, 0, 0, 0), 21, false);
  eng::Image* mark = ui::image_of(lock.markImg);
  mark->border_width = 4;
  mark->border_color = kNeon;
  // The frame spans the entire badge, so as a hit target it would lie over the button.
  mark->raycast_target = false;
  return b;
}

// Creates the scroll view with one badge per garage bike and gives CamManager the view, its
// content and a sample badge.
void build_list(GameObject* parent, const BikeTable& table, CamManager& cams) {
  // Side padding of (1180 - 200) / 2 = 490 lets the first and last badges reach the centre. Badge
  // k has its middle at 590 + 218k, where 218 is the badge width plus spacing, so scrolling by 654
  // centres badge 3.
  const float side = (kListSize.x - kBadgeSize.x) * 0.5f;
  GameObject* view =
      ui::make_scroll_view(parent, s(pn::ScrollRect), ui::at(Align::bottom, {0, 14}, kListSize), 0,
                           kBadgeSpacing, {side, side, 14, 14}, Color::hex(0x0b0818, 0.55f));
  auto* sv = view->get_component<eng::ScrollView>();
  sv->deceleration_rate = 0.05f;
  GameObject* content = ui::scroll_content(view);
  cams.ScrollRect = view;
  cams.contentPannel = content;
  // The content object carries the row of badges, so the same object serves as both the panel and
  // the layout group.
  cams.HLG = content;
  for (int k = 0; k < BikeTable::kGarageBikes; ++k) {
    GameObject* b = badge(content, k, table.bikes[k], &cams);
    // The first badge stands for them all, which works because every badge is created with the
    // same size.
    if (k == 0) cams.sampleListenItem = b;
  }
  // The badges' pictures and texts fade out at the list's edges instead of drawing past them.
  view->add_component<KeepInsideView>().content = content;
  // The centre slot of the list, where the bike in view sits.
  GameObject* slot =
      ui::make_image(view, "centreMarker", ui::at(Align::top, {0, 2}, {40, 12}), kNeon);
  // The marker overlaps the list's top edge and is decoration, so it must not catch drags or taps.
  ui::image_of(slot)->raycast_target = false;
}

// Creates two pairs of step buttons. The round ones, mirrored 222 units either side of the centre,
// call BikeSelectionManager, while the small ones at the list's ends call CamManager.
void build_steps(GameObject* parent, BikeSelectionManager& garage, CamManager& cams) {
  BikeSelectionManager* g = &garage;
  CamManager* c = &cams;
  garage.Selection_UI.PrevBtn = menu_widgets::round_button(
      parent, s(pn::PrevBtn), page_icons::chevron(true, Color::hex(0xffffff)),
      ui::at(Align::center, {-222, 76}, {66, 66}), ButtonStyle::dark, [g] { g->Previous(); });
  garage.Selection_UI.NextBtn = menu_widgets::round_button(
      parent, s(pn::NextBtn), page_icons::chevron(false, Color::hex(0xffffff)),
      ui::at(Align::center, {222, 76}, {66, 66}), ButtonStyle::dark, [g] { g->Next(); });
  // The list's own step buttons: every refresh hides them (the list replaces them).
  cams.Pre = ui::make_button(parent, s(pn::Pre), "<", ui::at(Align::bottom_left, {8, 80}, {40, 40}),
                             ButtonStyle::ghost, [c] { c->PreBike(); });
  cams.Next =
      ui::make_button(parent, s(pn::Next), ">", ui::at(Align::bottom_right, {-8, 80}, {40, 40}),
                      ButtonStyle::ghost, [c] { c->NextBike(); });
}

// A fully transparent image gives the button an area to tap without drawing anything over the
// bike. The bike itself is a showroom object and not part of this canvas page.
void build_bike_tap(GameObject* parent, CamManager& cams) {
  CamManager* c = &cams;
  GameObject* tap = ui::make_image(parent, s(pn::bikeTap),
                                   ui::at(Align::center, {0, 96}, {380, 300}), Color(0, 0, 0, 0));
  tap->add_component<eng::Button>().on_click.add_listener([c] { c->OnbikeClick(); });
  label(parent, "bikeTapHint", "Tap the bike for a closer look", 20,
        ui::at(Align::center, {0, -124}, {470, 28}), kDim, Align::center, false);
}

// Builds the detail view over the full page. Its back button has the same place and size as the
// garage's own, but it returns to the list instead of leaving the garage, so the two must not be
// shown together.
void build_spec_panel(GameObject* page, BikeSelectionManager& garage, CamManager& cams) {
  BikeSelectionManager* g = &garage;
  CamManager* c = &cams;
  GameObject* spec = ui::make_rect(page, s(pn::specPanel), ui::fill());
  menu_widgets::round_button(spec, s(pn::specBackBtn), menu_art::back_icon(),
                             ui::at(Align::top_left, {28, -26}, {80, 80}), ButtonStyle::dark,
                             [c] { c->OnSpecBack(); });
  menu_widgets::page_title(spec, "BIKE DETAILS");
  garage.Selection_UI.playBtn = menu_widgets::big_button(
      spec, s(pn::playBtn), "RIDE THIS BIKE", menu_art::play_icon(),
      ui::at(Align::bottom_right, {-30, 30}, {360, 96}), ButtonStyle::primary, [g] {
        // One tap does both calls, in this order. The button and the locked note share the bottom
        // right corner, so just one of them should be active.
        g->PlayLevel();
        g->SelectClick();
      });
  // In place of the ride button while the bike is not the player's yet; as wide as its text
  // needs (at least the ride button's width), growing to the left.
  const std::string locked(pn::SpecLockedText);
  constexpr float kNoteText = 24, kNoteLeft = 80, kNoteRight = 22;
  // Icon room, text and right margin are added up, with 360 as the minimum: a text 200 wide needs
  // 302 and gets 360, while one 300 wide gets 402. The right edge is anchored, so the extra width
  // goes left.
  const float note_w =
      std::max(360.0f, kNoteLeft + eng::Text::measure_width(locked, kNoteText, true) + kNoteRight);
  GameObject* note =
      panel(spec, "specLockedNote", ui::at(Align::bottom_right, {-30, 30}, {note_w, 96}));
  ui::make_sprite(note, "padlock", ui::at(Align::left, {22, 0}, {44, 56}),
                  page_icons::padlock(Color::hex(0xffc93c)));
  GameObject* note_text = label(note, "specLockedText", locked, kNoteText,
                                ui::fill(eng::Padding{kNoteLeft, kNoteRight, 4, 4}),
                                ui::theme().text, Align::left, true);
  // A longer text still stays inside: it goes to a second line, then shrinks.
  ui::text_of(note_text)->wrap = true;
  ui::text_of(note_text)->shrink_to_fit = true;
  garage.specLockedNote = note;
  cams.specPanel = spec;
  // Hidden once it is complete, so the garage opens on the list view.
  spec->set_active(false);
}

}  // namespace

// `page` is required, while `showroom` and `garage_cam` may be null: without a showroom no bays or
// camera points are made, and without a camera there is no zoom. The managers come first because
// each later step writes into them.
void build(GameObject* page, GameObject* showroom, GameObject* garage_cam) {
  ENG_CHECK(page);
  BikeTable table;
  bool described = true;
  if (auto loaded = BikeTable::load()) {
    table = loaded.value();
  } else {
    // A failed load doesn't stop the page. The default table still supplies the looks, and
    // `described` makes the records offer the starter bike alone.
    eng::error_log_once(loaded.error());
    described = false;
  }

  // This reference is used after another component is added to the page and is kept by the button
  // callbacks, so the component's address has to stay the same.
  auto& garage = page->add_component<BikeSelectionManager>();
  // Has to come before build_showroom, which attaches bike objects to these records; with an empty
  // list it would attach none.
  garage.Bikes = bike_attributes(table, described);
  GameObject* cam_host = GameObject::create("CamManager", page);
  auto& cams = cam_host->add_component<CamManager>();
  if (showroom) build_showroom(showroom, garage_cam, table, garage, cams);
  // The menu's painted backdrop would cover the showroom: hide it while the garage shows.
  if (GameObject* canvas = page->parent())
    if (GameObject* backdrop = canvas->child("Backdrop"))
      page->add_component<HideWhileShown>().targets.push_back(backdrop);

  build_info_panel(page, garage);
  // Collects what belongs to the list view under one full-page parent, so a single switch hides it
  // all when the detail view opens.
  GameObject* hideable = ui::make_rect(page, s(pn::disableOnSpec), ui::fill());
  cams.disableOnSpec = hideable;
  menu_widgets::page_title(hideable, s(pn::GarageTitle));
  menu_widgets::round_button(hideable, s(pn::garageBackBtn), menu_art::back_icon(),
                             ui::at(Align::top_left, {28, -26}, {80, 80}), ButtonStyle::dark, [] {
                               // The menu is looked up at the moment of the tap, so the page can
                               // be built before it exists; a tap without a menu does nothing.
                               if (Menu::_instance) Menu::_instance->BikeSelectionBackButton();
                             });
  garage.garageCoinsText =
      menu_widgets::coin_counter(hideable, "garageCoins", s(pn::garageCoinsText),
                                 ui::at(Align::top_right, {-30, -34}, {230, 58}));
  build_bike_tap(hideable, cams);
  build_actions(hideable, garage);
  build_steps(hideable, garage, cams);
  build_list(hideable, table, cams);
  build_spec_panel(page, garage, cams);
  // The close-up zooms with two fingers or the mouse wheel, and unzooms when it closes.
  if (garage_cam && cams.specPanel) {
    auto& zoom = garage_cam->add_component<PinchZoom>();
    zoom.perspectiveZoomSpeed = 0.15f;
    // The range contains the camera's normal field of view of 52, so zooming can go both closer
    // and wider.
    zoom.fieldOfViewRange = {24, 64};
    // Starts off because the detail panel starts hidden; otherwise the wheel would also zoom the
    // list view.
    zoom.set_enabled(false);
    cams.specPanel->add_component<ZoomWhileShown>().zoom = &zoom;
  }
}

}  // namespace garage_page
