/*
 * Builds the showroom in code: a page of controls under the canvas and a separate world drawn by a
 * camera of its own. build() adds the Upgrade component first, because the later steps write the
 * objects they make into its fields and bind the buttons to its methods. The world is not a child
 * of the page; Upgrade reaches it through its world field. Both are left inactive, and the button
 * added to the garage page activates the page.
 */
#include "frontend/upgrade_page.h"

#include <engine/render.h>
#include <engine/ui_builders.h>
#include <engine/ui_image.h>
#include <engine/ui_rect_transform.h>
#include <engine/ui_text.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frontend/hide_while_shown.h"
#include "frontend/menu.h"
#include "frontend/menu_hooks.h"
#include "frontend/page_icons.h"
#include "frontend/page_names.h"
#include "frontend/showroom_stage.h"
#include "frontend/upgrade.h"
#include "frontend/upgrade_hand_help.h"
#include "frontend/upgrade_names.h"
#include "rewards/coinmanager.h"
#include "ui/adjust_to_screen.h"
#include "ui/cross_fade.h"
#include "ui/material_offset.h"
#include "ui/menu_art.h"
#include "ui/menu_widgets.h"
#include "ui/move_from_script.h"
#include "ui/object_rotator.h"
#include "ui/pen.h"
#include "ui/ping_pong.h"
#include "ui/random_buttons_tween.h"
#include "ui/ui_resolution_set.h"
#include "ui/vehicle_art.h"

namespace upgrade_page {

namespace {

using eng::Align;
using eng::Color;
using eng::GameObject;
using eng::Vec3;
using eng::ui::ButtonStyle;
namespace ui = eng::ui;
namespace un = upgrade_names;

std::string s(std::string_view v) { return std::string(v); }

// The showroom's world lies far below the garage, out of every other camera's sight, on a
// layer of its own.
constexpr int kShowroomLayer = 13;
const Vec3 kStageOrigin{0, -3000, 0};
// Used as the camera's orthographic size, this makes the view 5.2 units high. At 16:9 it is about
// 9.24 wide, or 4.62 to each side, so lamps at 4.2 stand just inside the edges.
constexpr float kViewHalfHeight = 2.6f;

// Prices in coins, per vehicle: bikes first, then cars and trucks.
const std::vector<int32_t> kPrices = {0,     400,   600,   800,   1000,  1250, 1500, 1800,
                                      2100,  2400,  2800,  3200,  3600,  4000, 4500, 5000,
                                      5500,  6000,  6600,  7200,  7800,  8500, 9200, 10000,
                                      10800, 11600, 12500, 13500, 15000, 18000};

const Color kPanel = Color::hex(0x1a1030, 0.9f);
const Color kNeon = Color::hex(0xff8a1f);
const Color kDim = Color::hex(0xb9aee0);

// A white gloved hand pointing up, outlined, for the pointer at Next (aspect 0.8).
eng::Sprite pointing_hand() {
  eng::Sprite sp;
  sp.name = "pointing_hand";
  sp.aspect = 0.8f;
  sp.paint = [](eng::DrawList& list, eng::Rect px, Color tint) {
    // One unit is the largest that fits a figure 0.8 wide and 1 high into the rectangle: 80 by 100
    // gives min(100, 100) = 100, while 40 by 100 gives 50, so the hand shrinks instead of being
    // squeezed.
    const float u = std::min(px.w / 0.8f, px.h);
    // The origin is the middle of the bottom edge and y grows upwards, so the fingertip at 0.9
    // lands near the top.
    art::Pen pen(list, {px.x + px.w * 0.5f, px.y + px.h}, u, tint);
    auto hand = [&pen](float grow, Color c) {
      pen.disc({-0.08f, 0.9f}, 0.075f + grow, c, 16);                // fingertip
      pen.box(-0.155f - grow, 0.45f, -0.005f + grow, 0.9f, c);       // index finger
      pen.disc({0.0f, 0.30f}, 0.25f + grow, c, 24);                  // palm
      pen.box(-0.25f - grow, 0.08f - grow, 0.25f + grow, 0.42f, c);  // palm
      for (int k = 0; k < 3; ++k) pen.disc({0.06f + k * 0.1f, 0.47f}, 0.07f + grow, c, 14);
      pen.poly(
          {{-0.24f - grow, 0.36f}, {-0.40f - grow, 0.52f}, {-0.33f, 0.60f + grow}, {-0.16f, 0.42f}},
          c);                                                      // thumb
      pen.box(-0.2f - grow, -0.02f - grow, 0.2f + grow, 0.1f, c);  // cuff
    };
    // The dark copy, grown by 0.045, has to come first: the white one then covers all but its rim,
    // and that rim is the outline.
    hand(0.045f, Color::hex(0x1a1030));
    hand(0, Color::hex(0xffffff));
    pen.box(-0.2f, -0.02f, 0.2f, 0.08f, Color::hex(0xff8a1f));
  };
  return sp;
}

// Every object build_world creates goes through here, because the showroom camera draws a single
// layer and would not show an object left on another one.
GameObject* on_layer(GameObject* o) {
  o->layer = kShowroomLayer;
  return o;
}

GameObject* build_world(Upgrade& up) {
  GameObject* world = on_layer(GameObject::create(s(un::showroomWorld)));
  world->transform().set_position(kStageOrigin);
  GameObject* cam_obj = on_layer(GameObject::create(s(un::showroomCam), world));
  // With the half height of 2.6 the view spans heights from -1.98 to 3.22 relative to the world's
  // origin. Standing 10 units back keeps the stage well inside the clip range of 0.1 to 40.
  cam_obj->transform().set_local_position({0, 0.62f, -10});
  auto& cam = cam_obj->add_component<eng::Camera>();
  cam.projection = eng::Projection::orthographic;
  cam.orthographic_size = kViewHalfHeight;
  cam.near_clip = 0.1f;
  cam.far_clip = 40;
  cam.depth = 5;  // over the garage camera while the showroom is open
  // Clearing first covers what cameras of lower depth have drawn, so the garage does not show
  // through around the stage.
  cam.clear = true;
  cam.background = Color::hex(0x0f0b1f);
  // A mask with one bit set, so nothing from the garage's layers can appear in this view.
  cam.culling_mask = 1u << kShowroomLayer;

  GameObject* stage = on_layer(GameObject::create("showroomStage", world));
  stage->add_component<ShowroomStage>();
  // The belt runs backwards under the wheels: the vehicle seems to drive on the spot.
  stage->add_component<MaterialOffset>().scrollSpeed = -1.4f;
  // Rays of light turning slowly on the wall behind the vehicle.
  GameObject* rays = on_layer(GameObject::create("showroomRays", world));
  rays->transform().set_local_position({0, 1.0f, 0});
  rays->add_component<ShowroomRays>();
  auto& turn = rays->add_component<ObjectRotator>();
  turn.rotationAxis = {0, 0, 1};
  turn.rotationSpeed = 9;
  GameObject* lamps[2];
  for (int k = 0; k < 2; ++k) {
    lamps[k] = on_layer(GameObject::create(k ? "showroomLampR" : "showroomLampL", world));
    lamps[k]->transform().set_local_position({k ? 4.2f : -4.2f, 0, 0});
    // The sign is opposite to the lamp's side: the left one at -4.2 gets 1 and the right one at
    // 4.2 gets -1, so the pair mirror each other.
    lamps[k]->add_component<ShowroomLamp>().facing = k ? -1.0f : 1.0f;
    // Each lamp keeps to its side of the screen, whatever the screen's shape.
    lamps[k]->add_component<adjustToScreen>();
  }
  for (int i = 0; i < vehicle_art::kVehicles; ++i) {
    GameObject* v = on_layer(GameObject::create(s(un::car) + std::to_string(i), world));
    v->add_component<ShowroomVehicle>().index = i;
    // Vehicle 0 alone starts active, in step with the panel, which opens on the first name and "1
    // / 30".
    v->set_active(i == 0);
    // Appended in index order, so that myCars[i] is vehicle i, the same numbering the object names
    // and the price list use.
    up.myCars.push_back(v);
  }
  // Fitted to the screen's shape: the wall and the belt span the width (which, for the same
  // height, grows with the aspect ratio). Made before the lamps' adjustToScreen take their
  // first frame, as they read its Multiplier.
  auto& fit = world->add_component<UIResolutionSet>();
  fit.UICamera = &cam;
  fit.DefaultRes = {1280, 720};
  // At a fixed height, a 2400 by 1080 screen (2.22) shows 1.25 times the width of the 1280 by 720
  // reference (1.78). That extra width is what the stage's X scale has to cover.
  fit.UIObjects = {{stage, TransformProperty::SCALE, Direction::X, 0}};
  // Left active, its camera would clear and draw over the garage while the showroom is closed.
  world->set_active(false);
  return world;
}

GameObject* label(GameObject* parent, const std::string& name, const std::string& text, float size,
                  const ui::Box& box, Color color, Align align, bool bold) {
  GameObject* t = ui::make_text(parent, name, text, size, box, color, align, bold);
  ui::text_of(t)->shadow_color = Color(0, 0, 0, 0.45f);
  return t;
}

// Makes one captioned bar and returns the image of its filled part, which Upgrade keeps. The
// caption is 160 wide and the track starts at 168, so the row ends at 380, the full width of the
// bars' container. The track is 4 lower in height than the caption and starts 2 further down,
// which centres the two on each other.
eng::Image* bar(GameObject* parent, std::string_view field, const char* caption, float y,
                Color fill, float amount) {
  label(parent, s(field) + "Label", caption, 17, ui::at(Align::top_left, {0, y}, {160, 26}), kDim,
        Align::left, true);
  GameObject* track = ui::make_bar(parent, s(field) + "Track",
                                   ui::at(Align::top_left, {168, y - 2}, {212, 22}), fill, amount);
  // The filled part is looked up under the name make_bar gives it and then renamed to the field's
  // name; looking it up as "Fill" after that would fail.
  GameObject* f = track->child("Fill");
  f->name = s(field);
  return ui::image_of(f);
}

// The three blocks share the panel's width of 1220 without touching: the name plate takes 24 to
// 424, the bars 460 to 840 and the buying controls 850 to 1200. Widening one means moving its
// neighbour. Texts and buttons are stored in Upgrade as they are made.
void build_panel(GameObject* page, Upgrade& up) {
  // The click handlers copy this pointer and run long after this function has returned, so the
  // Upgrade component must live as long as the buttons. Both belong to the same page.
  Upgrade* u = &up;
  GameObject* panel = ui::make_panel(page, "showroomPanel",
                                     ui::at(Align::bottom, {0, 16}, {1220, 206}), kPanel, 24, true);
  ui::image_of(panel)->border_width = 2;
  ui::image_of(panel)->border_color = kNeon.with_alpha(0.6f);
  // The panel flies in from the left each time the showroom opens.
  auto& fly = panel->add_component<MoveFromScript>();
  fly.moveTo = 0;
  fly.moveTime = 0.45f;

  // Name plate, left.
  GameObject* plate = ui::make_rect(panel, "namePlate", ui::at(Align::left, {24, 0}, {400, 180}));
  GameObject* number = label(plate, s(un::vehicleNumberTxt), "1 / 30", 20,
                             ui::at(Align::top_left, {0, -6}, {200, 26}), kNeon, Align::left, true);
  up.vehicleNumberTxt = ui::text_of(number);
  GameObject* name =
      label(plate, s(un::vehicleNameTxt), up.vehicleName[0], 36,
            ui::at(Align::top_left, {0, -34}, {400, 48}), ui::theme().text, Align::left, true);
  // Names differ in length; a long one is made smaller instead of running past the plate's 400.
  ui::text_of(name)->shrink_to_fit = true;
  up.vehicleNameTxt = ui::text_of(name);
  up.showroomNote = label(plate, s(un::showroomNote), s(un::ShowroomNoteText), 19,
                          ui::at(Align::top_left, {0, -92}, {400, 56}), kDim, Align::left, false);
  ui::text_of(up.showroomNote)->wrap = true;
  // The note covers -92 to -148 on the plate and the hint below covers -100 to -140, so the two
  // would overprint if both were active. The note therefore starts hidden.
  up.showroomNote->set_active(false);
  up.clickToStart =
      label(plate, s(un::clickToStart), s(un::OwnedText), 20,
            ui::at(Align::top_left, {0, -100}, {400, 40}), Color::hex(0x7dffa0), Align::left, true);
  ui::text_of(up.clickToStart)->shrink_to_fit = true;
  auto& hint = up.clickToStart->add_component<CrossFade>();
  hint.loop = true;
  hint.duration = 0.6f;
  hint.waitTime = 2.2f;

  // The three bars, middle.
  GameObject* bars = ui::make_rect(panel, "bars", ui::at(Align::center, {40, 0}, {380, 150}));
  up.bikePerformance =
      bar(bars, un::bikePerformance, "PERFORMANCE", -16, Color::hex(0xff7b1c), 0.35f);
  up.bikeSpeed = bar(bars, un::bikeSpeed, "SPEED", -62, Color::hex(0x39c6ff), 0.45f);
  up.bikeAcceleration =
      bar(bars, un::bikeAcceleration, "ACCELERATION", -108, Color::hex(0x2fbf62), 0.30f);

  // Price and the buying / select controls, right.
  GameObject* side = ui::make_rect(panel, "buying", ui::at(Align::right, {-20, 0}, {350, 180}));
  GameObject* chip = ui::make_panel(side, s(un::priceChip), ui::at(Align::top, {0, -4}, {350, 58}),
                                    Color::hex(0x0b0818, 0.7f), 18, false);
  ui::make_sprite(chip, "coin", ui::at(Align::left, {14, 0}, {40, 40}), menu_art::coin_icon());
  // The padding of 60 on the coin's side keeps the number clear of the icon, which ends at 14 + 40
  // = 54.
  GameObject* price = label(chip, s(un::priceText), "0", 32, ui::fill(eng::Padding{60, 16, 2, 2}),
                            ui::theme().gold, Align::center, true);
  up.priceText = ui::text_of(price);
  up.buyBtn = menu_widgets::big_button(side, s(un::buyBtn), "BUY", menu_art::coin_icon(),
                                       ui::at(Align::bottom_left, {0, 6}, {168, 86}),
                                       ButtonStyle::success, [u] { u->BuyClick(); });
  up.GetFreeBtn =
      menu_widgets::big_button(side, s(un::GetFreeBtn), "FREE", menu_art::star_icon(),
                               ui::at(Align::bottom_right, {0, 6}, {168, 86}),
                               ButtonStyle::secondary, [u] { u->FreeClick(u->carIndex); });
  // Select fills the whole 350 of the strip where Buy and Free sit side by side (168 + 168, with a
  // gap of 14). It can therefore be shown only while those two are hidden, which is the state set
  // up below.
  up.selectBtn = menu_widgets::big_button(side, s(un::selectBtn), "SELECT", menu_art::check_icon(),
                                          ui::at(Align::bottom, {0, 6}, {350, 86}),
                                          ButtonStyle::primary, [u] { u->SelectClick(); });
  auto& pulse = up.selectBtn->add_component<PingPong>();
  pulse.X = pulse.Y = 1.05f;
  pulse.time = 0.7f;
  pulse.startAfter = 0.8f;
  // One of Buy and Free pulses gently each time the showroom opens, to draw the eye.
  // They pulse about their centres, so neither grows into the other.
  for (GameObject* b : {up.buyBtn, up.GetFreeBtn})
    ui::rect_of(b)->set_pivot_keep_rect({0.5f, 0.5f});
  side->add_component<RandomButtonsTween>().buttons = {up.buyBtn, up.GetFreeBtn};
  // What the buttons show before the first step: vehicle 0, owned.
  up.buyBtn->set_active(false);
  up.GetFreeBtn->set_active(false);
  // A child of the page, not of the panel, so it stays put while the panel flies in. The panel's
  // top is at 16 + 206 = 222, and the message sits 10 above it.
  up.notEnoughCoins = label(page, s(un::notEnoughCoins), s(un::NotEnoughCoinsText), 30,
                            ui::at(Align::bottom_right, {-60, 232}, {420, 40}),
                            Color::hex(0xff5d5d), Align::center, true);
  up.notEnoughCoins->set_active(false);
}

void build_top(GameObject* page, Upgrade& up) {
  Upgrade* u = &up;
  menu_widgets::page_title(page, s(un::Title));
  menu_widgets::round_button(page, s(un::crossBtn), menu_art::close_icon(),
                             ui::at(Align::top_left, {28, -26}, {80, 80}), ButtonStyle::dark,
                             [u] { u->cross(); });
  GameObject* coins = menu_widgets::coin_counter(page, "upgradeCoins", s(un::upgradeCoinsText),
                                                 ui::at(Align::top_right, {-30, -34}, {230, 58}));
  page->add_component<Coinmanager>().coinsText = coins;
  up.previousBtn = menu_widgets::round_button(
      page, s(un::previousBtn), page_icons::chevron(true, Color::hex(0xffffff)),
      ui::at(Align::left, {36, 70}, {92, 92}), ButtonStyle::dark, [u] { u->PreviousClick(); });
  up.nextBtn = menu_widgets::round_button(
      page, s(un::nextBtn), page_icons::chevron(false, Color::hex(0xffffff)),
      ui::at(Align::right, {-36, 70}, {92, 92}), ButtonStyle::dark, [u] { u->NextClick(); });
  // The hand pointer at Next, on the first showing only.
  GameObject* hand =
      ui::make_rect(page, s(un::handHelpObj), ui::at(Align::right, {-56, -30}, {80, 100}));
  // This has to be the first child, because UpgradeHandHelp pulses the first child it finds. The
  // hand's top edge is at -30 + 50 = 20 and Next's bottom edge at 70 - 46 = 24, so the finger ends
  // just under the button.
  ui::make_sprite(hand, s(un::handImg), ui::fill(), pointing_hand());
  // The holder must be assigned before the component's on_start, which returns at once without it
  // and would leave the hand on screen.
  page->add_component<UpgradeHandHelp>().handHelpObj = hand;
}

void build_garage_button(Menu& menu, GameObject* page) {
  GameObject* garage = menu.BikeSelection;
  GameObject* host = garage ? garage->find_descendant(s(page_names::disableOnSpec)) : nullptr;
  // Without a garage page, or without this container in it, no button is made and the rest of the
  // showroom is still built. The container is also one of the targets hidden while the showroom is
  // up, so the button disappears along with it.
  if (!host) return;
  menu_widgets::big_button(host, s(un::showroomBtn), s(un::ShowroomButtonLabel),
                           menu_art::star_icon(), ui::at(Align::top_left, {122, -34}, {204, 62}),
                           ButtonStyle::secondary, [page] {
                             menu_hooks::button_click_sound();
                             page->set_active(true);
                           });
}

}  // namespace

GameObject* build(GameObject* canvas, Menu& menu) {
  GameObject* page = ui::make_rect(canvas, s(un::Upgrade), ui::fill());
  auto& up = page->add_component<Upgrade>();
  // The list holds thirty prices, one per vehicle, with vehicle 0 at no cost. Adding a vehicle
  // needs a new entry at the same index.
  up.vehicleCostArray = kPrices;
  up.levelPage = menu.LevelSelection;
  up.garagePage = menu.BikeSelection;
  up.world = build_world(up);
  // While the showroom is up the garage's own controls step aside (the garage page stays
  // open underneath, so closing the showroom finds it as it was).
  if (GameObject* garage = menu.BikeSelection) {
    // A target that the garage lacks is left out, and the others are still hidden.
    auto& hide = page->add_component<HideWhileShown>();
    for (std::string_view n : {page_names::infoPanel, page_names::disableOnSpec})
      if (GameObject* t = garage->find_descendant(s(n))) hide.targets.push_back(t);
  }
  build_top(page, up);
  build_panel(page, up);
  build_garage_button(menu, page);
  // Switched off last. When the garage button first opens the page, the world, the controls and
  // the price list are already in place.
  page->set_active(false);
  return page;
}

}  // namespace upgrade_page
