/*
 * Builds the widget tree of the search page and hands pointers to its parts to the components that
 * run it. The page component is added first, because the helpers for the seats, the player's card,
 * the slots and the badge store what they create in it. Creation order is also drawing order: the
 * backdrop comes first and the badge last. Nothing is animated or drawn by lot here; that is left
 * to the components once the page is shown.
 */
#include "frontend/opponent_search_page.h"

#include <engine/audio.h>
#include <engine/check.h>
#include <engine/ui_builders.h>
#include <engine/ui_image.h>
#include <engine/ui_layout_group.h>
#include <engine/ui_text.h>

#include <string>

#include "frontend/multiplayerpage.h"
#include "frontend/online_player_details.h"
#include "frontend/page_icons.h"
#include "frontend/page_names.h"
#include "frontend/profile_page.h"
#include "frontend/search_sounds.h"
#include "ui/menu_art.h"
#include "ui/menu_widgets.h"
#include "ui/rider_portrait.h"
#include "ui/slots_holder.h"

namespace opponent_search_page {

namespace {

using eng::Align;
using eng::Color;
using eng::GameObject;
using eng::Vec2;
namespace ui = eng::ui;
namespace pn = page_names;

// The builders take std::string, and a string_view does not convert to one implicitly.
std::string s(std::string_view v) { return std::string(v); }

const Color kNeon = Color::hex(0xff8a1f);
const Color kDim = Color::hex(0xb9aee0);
// Also fills the hole of the spinners, so it has to match the card behind them for the ring to
// look hollow.
const Color kCardFace = Color::hex(0x241a3d);
// Five slots take 5 x 208 = 1040 of the popup's width of 1160, which leaves 120 for the gaps; the
// height of 222 fits its 230.
constexpr Vec2 kSlotSize{208, 222};
// The slot panel's height on the page (a two-racer race moves it, see Multiplayerpage).
constexpr float kPopupY = -150;
// One seat more than there are slots: five opponents and the player.
constexpr int kSlots = 5, kSeats = 6;

GameObject* card(GameObject* parent, const std::string& name, const ui::Box& box, Color border) {
  GameObject* c = ui::make_panel(parent, name, box, kCardFace, 24, true);
  eng::Image* img = ui::image_of(c);
  img->gradient_bottom = Color::hex(0x160f2a);
  img->border_width = 3;
  img->border_color = border;
  return c;
}

// A box of `size` whose centre sits `from_top` below the parent's top edge; it turns about
// its centre.
ui::Box below_top(float from_top, Vec2 size) {
  // The box's top edge ends up `from_top` below the parent's: 20 with a height of 120 gives an
  // offset of -80, the centre, and so a top edge at -20. The centred pivot is what lets a spinner
  // turn in place.
  return {{0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -from_top - size.y * 0.5f}, size};
}

// A ring with a gap that shows turning when its element turns: a three-quarter pie with a
// hole in the card's colour.
GameObject* spinner(GameObject* parent, const std::string& name, const ui::Box& box, float ring) {
  // The fill of 0.72 leaves a gap of 0.28 x 360, about 101 degrees; without it the turning would
  // not be visible.
  GameObject* o = ui::make_filled_image(parent, name, box, kNeon, eng::FillMethod::radial_360,
                                        eng::FillOrigin::top, 0.72f, eng::ImageShape::circle);
  ui::image_of(o)->raycast_target = false;
  GameObject* hole = ui::make_image(o, "hole", ui::fill(ring), kCardFace, eng::ImageShape::circle);
  ui::image_of(hole)->raycast_target = false;
  return o;
}

GameObject* text(GameObject* parent, const std::string& name, const std::string& value, float size,
                 const ui::Box& box, Color color) {
  GameObject* t = ui::make_text(parent, name, value, size, box, color, Align::center, true);
  ui::text_of(t)->shadow_color = Color(0, 0, 0, 0.45f);
  return t;
}

void player_card(GameObject* page, Multiplayerpage& search) {
  GameObject* c = card(page, s(pn::playerCard), ui::centered({230, 204}, {0, 90}), kNeon);
  search.playerCard = c;
  // Positive y points up, so the tag sticks out over the card's top edge.
  GameObject* tag =
      ui::make_panel(c, "youTag", ui::at(Align::top, {0, 16}, {92, 34}), kNeon, 17, false);
  text(tag, "youText", "YOU", 22, ui::fill(), ui::theme().text);
  // Spinner and picture share a centre 80 below the card's top (20 + 60 and 28 + 52). The picture
  // is the smaller one and is created later, so it lies over the spinner's hole with the ring
  // showing around it.
  search.playerLoadingImg = spinner(c, s(pn::playerLoadingImg), below_top(20, {120, 120}), 7);
  GameObject* pic = ui::make_sprite(c, s(pn::playerImage), below_top(28, {104, 104}),
                                    rider_portrait("avatar_unknown", unknown_rider_style()));
  search.playerImage = ui::image_of(pic);
  search.playerName = text(c, s(pn::playerNameTxt), "", 26,
                           ui::at(Align::bottom, {0, 40}, {210, 30}), ui::theme().text);
  ui::text_of(search.playerName)->shrink_to_fit = true;
  search.playerConnectingTxt =
      text(c, s(pn::playerConnectingTxt), "", 20, ui::at(Align::bottom, {0, 16}, {210, 24}), kNeon);
  ui::text_of(search.playerConnectingTxt)->shrink_to_fit = true;
}

void vs_badge(GameObject* page, Multiplayerpage& search) {
  // The player's card ends at 90 - 102 = -12 and the popup starts at -150 + 115 = -35. Centred at
  // -26, the badge reaches from 2 to -54 and so overlaps both; moving either card means moving
  // this too.
  GameObject* vs = ui::make_image(page, s(pn::vsBadge), ui::centered({56, 56}, {0, -26}), kNeon,
                                  eng::ImageShape::circle);
  eng::Image* img = ui::image_of(vs);
  img->gradient_bottom = Color::hex(0xe2531a);
  img->border_width = 4;
  img->border_color = Color::hex(0xffe2b8);
  img->raycast_target = false;
  text(vs, "vsText", "VS", 24, ui::fill(), ui::theme().text);
  search.vsBadge = vs;
}

void opponent_slot(GameObject* row, int k, Multiplayerpage& search) {
  GameObject* c = card(row, pn::row(pn::aiIcons, k), ui::sized(kSlotSize), Color::hex(0x5b4a9a));
  auto& slot = c->add_component<OnlinePlayerDetails>();
  slot.resourcesNameTxtFile = s(pn::ainames);
  // Unlike on the player's card, spinner and picture fill the same box: the picture stays hidden
  // until the slot connects, then takes the spinner's place.
  slot.loadingImg = spinner(c, s(pn::loadingImg), below_top(18, {124, 124}), 8);
  GameObject* pic = ui::make_sprite(c, s(pn::profilePic), below_top(18, {124, 124}),
                                    rider_portrait("opponent_unknown", unknown_rider_style()));
  slot.profilePic = ui::image_of(pic);
  pic->set_active(false);
  slot.connectingTxt =
      text(c, s(pn::connectingTxt), "", 18, ui::at(Align::bottom, {0, 22}, {190, 28}), kDim);
  ui::text_of(slot.connectingTxt)->shrink_to_fit = true;
  // Overlaps the connecting text's place, which works because this text is empty until the slot
  // hides the other one.
  slot.nameTxt =
      text(c, s(pn::nameTxt), "", 24, ui::at(Align::bottom, {0, 20}, {192, 34}), ui::theme().text);
  ui::text_of(slot.nameTxt)->shrink_to_fit = true;
  search.aiIcons.push_back(c);
}

void seats(GameObject* page, Multiplayerpage& search) {
  GameObject* row = ui::make_layout(page, s(pn::seats), ui::at(Align::top, {0, -106}, {420, 40}), 0,
                                    14, {}, Align::center);
  auto& holder = row->add_component<SlotsHolder>();
  for (int k = 0; k < kSeats; ++k) {
    GameObject* seat = ui::make_sprite(row, pn::row(pn::seat, k), ui::sized({38, 38}),
                                       page_icons::seat(k == 0 ? kNeon : Color::hex(0xd8d0f2)));
    // Seats start hidden. The same objects go into both lists in the same order, so an index means
    // the same seat in either.
    seat->set_active(false);
    holder.slot.push_back(seat);
    search.seats.push_back(seat);
  }
}

}  // namespace

void build(GameObject* page) {
  ENG_CHECK(page);
  auto& search = page->add_component<Multiplayerpage>();
  auto& sound = page->add_component<eng::AudioSource>();
  // Showing the page must not start the sound by itself; it is handed over through
  // `playerConnecting`, and once started it loops until stopped.
  sound.play_on_awake = false;
  sound.loop = true;
  sound.volume = 0.35f;
  sound.clip = search_sounds::searching_loop();
  search.playerConnecting = &sound;

  GameObject* backdrop = ui::make_overlay(page, "searchBackdrop", Color::hex(0x1c1236));
  ui::image_of(backdrop)->gradient_bottom = Color::hex(0x07050f);
  GameObject* glow = ui::make_image(backdrop, "searchGlow", ui::centered({900, 900}, {0, -60}),
                                    Color::hex(0xff8a1f, 0.07f), eng::ImageShape::circle);
  ui::image_of(glow)->raycast_target = false;
  menu_widgets::page_title(page, s(pn::SearchTitle));
  // The click handler runs long after this function has returned, so it captures a pointer to the
  // component, which lives on the same page as the button.
  Multiplayerpage* sp = &search;
  menu_widgets::round_button(page, s(pn::searchBackBtn), menu_art::back_icon(),
                             ui::at(Align::top_left, {28, -26}, {80, 80}), ui::ButtonStyle::dark,
                             [sp] { sp->Cancel(); });
  seats(page, search);
  player_card(page, search);
  GameObject* popup = ui::make_layout(page, s(pn::popup), ui::centered({1160, 230}, {0, kPopupY}),
                                      0, 16, {}, Align::center);
  search.popup = popup;
  for (int k = 0; k < kSlots; ++k) opponent_slot(popup, k, search);
  vs_badge(page, search);  // over the cards it sits between
  page->set_active(false);
  profile_page::link_search_picture(page);
}

}  // namespace opponent_search_page
