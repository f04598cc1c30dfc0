/*
 * Builds the profile widgets and hands their pointers to one AvatarSelection component, which then
 * receives the clicks. build() creates that component first, fills its page and menu fields, and
 * passes it to the section builders, which add the rest. The per-avatar lists are filled in the
 * order of avatar_styles(), so one index means the same rider in each of them. Click handlers hold
 * a raw pointer to the component, so it has to live as long as the widgets do. The search page's
 * picture is found by name and linked in a separate step.
 */
#include "frontend/profile_page.h"

#include <engine/check.h>
#include <engine/ui_builders.h>
#include <engine/ui_button.h>
#include <engine/ui_image.h>
#include <engine/ui_input_field.h>
#include <engine/ui_rect_transform.h>
#include <engine/ui_text.h>

#include <string>

#include "frontend/avatar_selection.h"
#include "frontend/menu_names.h"
#include "frontend/page_icons.h"
#include "frontend/page_names.h"
#include "state/player_name.h"
#include "ui/menu_art.h"
#include "ui/menu_widgets.h"
#include "ui/rider_portrait.h"

namespace profile_page {

namespace {

using eng::Align;
using eng::Color;
using eng::GameObject;
using eng::Vec2;
using eng::ui::ButtonStyle;
namespace ui = eng::ui;
namespace pn = page_names;

// std::string has no implicit conversion from std::string_view, so name constants pass through
// here where an owned string is wanted.
std::string s(std::string_view v) { return std::string(v); }

const Color kNeon = Color::hex(0xff8a1f);
const Color kDim = Color::hex(0xb9aee0);
// The column pitch is the sum of the two: 124 + 22 = 146.
constexpr float kAvatarSize = 124, kAvatarGap = 22;

// Climbs to the ancestor that has no parent. Null in gives null out, which link_search_picture
// checks for.
GameObject* root_of(GameObject* o) {
  while (o && o->parent()) o = o->parent();
  return o;
}

// Both cards take their frame from here, so a change of colour or border shows on the avatar card
// and the name card alike.
GameObject* card(GameObject* parent, const std::string& name, const ui::Box& box) {
  GameObject* c = ui::make_panel(parent, name, box, Color::hex(0x241a3d), 28, true);
  eng::Image* img = ui::image_of(c);
  img->gradient_bottom = Color::hex(0x160f2a);
  img->border_width = 3;
  img->border_color = kNeon.with_alpha(0.8f);
  return c;
}

// The captions all share the object name "caption", so a lookup by that name can't tell them
// apart.
GameObject* caption(GameObject* parent, const std::string& text, const ui::Box& box) {
  GameObject* t = ui::make_text(parent, "caption", text, 22, box, kDim, Align::center, true);
  ui::text_of(t)->shadow_color = Color(0, 0, 0, 0.4f);
  return t;
}

// Lays the avatars out four to a row and records each one's Image and sprite in the component. The
// lists are only appended to, so a second run on the same component would enter each avatar twice.
void avatar_grid(GameObject* page, AvatarSelection& profile) {
  AvatarSelection* p = &profile;
  GameObject* left = card(page, "avatarCard", ui::at(Align::center, {-250, -34}, {620, 480}));
  caption(left, "CHOOSE YOUR AVATAR", ui::at(Align::top, {0, -22}, {560, 32}));
  const auto& styles = avatar_styles();
  for (int k = 0; k < static_cast<int>(styles.size()); ++k) {
    const int col = k % 4, row = k / 4;
    // Subtracting 1.5 centres the four columns on x = 0, at -219, -73, 73 and 219. Rows go down in
    // steps of 124 + 36 = 160. For k = 5, column 1 and row 1 give (-73, -98).
    const Vec2 at{(col - 1.5f) * (kAvatarSize + kAvatarGap), 62 - row * (kAvatarSize + 36)};
    eng::Sprite picture = rider_portrait(pn::row("avatar_", k + 1), styles[k]);
    GameObject* ring = ui::make_image(left, pn::row("avatarRing", k),
                                      ui::centered({kAvatarSize + 10, kAvatarSize + 10}, at),
                                      Color::hex(0x0b0818, 0.6f), eng::ImageShape::circle);
    // The ring is decoration, 10 units larger than the picture, so it is kept out of pointer hits.
    ui::image_of(ring)->raycast_target = false;
    GameObject* button =
        ui::make_sprite(left, pn::row(pn::allSprites, k),
                        ui::centered({kAvatarSize, kAvatarSize}, at), picture, true, true);
    auto& b = button->add_component<eng::Button>();
    b.press_scale = 0.93f;
    // Avatar numbers start at 1 while k starts at 0, so the first button selects 1. k is captured
    // by value because the loop variable is gone by the time of a click.
    b.on_click.add_listener([p, k] { p->SelectAvatar(k + 1); });
    // Both lists grow once per pass, which keeps index k in each tied to avatar k + 1.
    profile.allSprites.push_back(ui::image_of(button));
    profile.allSprite.push_back(picture);
  }
  caption(left, "Tap a rider, then give them a name", ui::at(Align::bottom, {0, 22}, {560, 30}));
  // One tick serves the whole grid, so choosing another avatar means moving this object rather
  // than showing a different one.
  profile.tickMark =
      ui::make_sprite(left, s(pn::tickMark), ui::centered({44, 44}), page_icons::tick());
  // The tick sits on the chosen avatar's top-right edge.
  ui::rect_of(profile.tickMark)->set_anchors({0.86f, 0.86f}, {0.86f, 0.86f});
  // Starts hidden, since this builder doesn't know which avatar is chosen.
  profile.tickMark->set_active(false);
}

// Puts the placeholder and one large picture per avatar in the same box, so swapping riders
// doesn't shift the layout. The large pictures start inactive, which leaves the placeholder
// showing until one is switched on.
void name_card(GameObject* page, AvatarSelection& profile) {
  AvatarSelection* p = &profile;
  GameObject* right = card(page, "nameCard", ui::at(Align::center, {330, -34}, {460, 480}));
  const ui::Box preview = ui::at(Align::top, {0, -20}, {180, 180});
  ui::make_sprite(right, "previewPlaceholder", preview,
                  rider_portrait("avatar_unknown", unknown_rider_style()));
  const auto& styles = avatar_styles();
  for (int k = 0; k < static_cast<int>(styles.size()); ++k) {
    GameObject* large = ui::make_sprite(right, pn::row(pn::largeImg, k), preview,
                                        rider_portrait(pn::row("avatar_large_", k + 1), styles[k]));
    profile.largeImg.push_back(ui::image_of(large));
    large->set_active(false);
  }
  // The stored name, on a plate under the preview.
  GameObject* saved =
      ui::make_text(right, s(pn::playerSavedName), "", 28, ui::at(Align::top, {0, -206}, {380, 34}),
                    ui::theme().gold, Align::center, true);
  ui::text_of(saved)->shadow_color = Color(0, 0, 0, 0.5f);
  profile.playerSavedName = saved;
  caption(right, "RIDER NAME", ui::at(Align::top, {0, -248}, {380, 28}));
  GameObject* field =
      ui::make_input_field(right, s(pn::playerName), ui::at(Align::top, {0, -280}, {380, 64}),
                           s(pn::NamePlaceholder), 28, pn::kNameLimit);
  // The border is optional: a field without an Image of its own simply goes without it.
  if (eng::Image* img = ui::image_of(field)) {
    img->border_width = 2;
    img->border_color = kNeon.with_alpha(0.7f);
  }
  // A missing InputField is stored as null, and the setup below is then skipped.
  profile.playerName = field->get_component<eng::InputField>();
  if (eng::InputField* f = profile.playerName) {
    // Editing a stored name starts with it selected, and the plate above shows the name as
    // it is typed.
    f->select_all_on_focus = true;
    // The plate gets the text after player_name::cleaned, so it can differ from what stands in the
    // field. The pointer is copied into the listener because the local variable ends with this
    // function.
    f->on_value_changed.add_listener([saved](const std::string& typed) {
      eng::ui::set_text(saved, player_name::cleaned(typed));
    });
  }
  menu_widgets::big_button(right, s(pn::ContinueBtn), "CONTINUE", menu_art::check_icon(),
                           ui::at(Align::bottom, {0, 24}, {320, 88}), ButtonStyle::success,
                           [p] { p->ContinueBtnClick(); });
}

// Gives the component one Image per avatar, under a holder that is switched off as a whole, so the
// pictures carry their sprites without being drawn.
void connecting_pictures(GameObject* page, AvatarSelection& profile) {
  GameObject* holder = ui::make_rect(page, "connectingSprites", ui::centered({10, 10}));
  const auto& styles = avatar_styles();
  for (int k = 0; k < static_cast<int>(styles.size()); ++k) {
    GameObject* img =
        ui::make_sprite(holder, pn::row(pn::allConnectingSprites, k), ui::centered({10, 10}),
                        rider_portrait(pn::row("avatar_search_", k + 1), styles[k]));
    profile.allConnectingSprites.push_back(ui::image_of(img));
  }
  holder->set_active(false);
}

// The main menu has to exist before this page is built, because the badge is its child and the
// check rejects a null menu.
void profile_badge(GameObject* main_menu, AvatarSelection& profile) {
  ENG_CHECK(main_menu);
  AvatarSelection* p = &profile;
  GameObject* badge =
      ui::make_panel(main_menu, s(pn::profileBtn), ui::at(Align::top_left, {18, -16}, {236, 72}),
                     Color::hex(0x120c22, 0.85f), 36, true);
  eng::Image* face = ui::image_of(badge);
  face->border_width = 2;
  face->border_color = kNeon.with_alpha(0.75f);
  badge->add_component<eng::Button>().on_click.add_listener([p] { p->OpenProfile(); });
  GameObject* pic =
      ui::make_sprite(badge, s(pn::playerSprite), ui::at(Align::left, {5, 0}, {62, 62}),
                      rider_portrait("avatar_unknown", unknown_rider_style()));
  profile.playerSprite = ui::image_of(pic);
  // The left padding of 76 clears the picture, which starts 5 in and is 62 wide, so it ends at 67.
  GameObject* name =
      ui::make_text(badge, s(pn::profileNameText), s(pn::DefaultPlayerName), 24,
                    ui::fill(eng::Padding{76, 16, 8, 28}), ui::theme().text, Align::left, true);
  ui::text_of(name)->shrink_to_fit = true;
  profile.profileNameText = name;
  ui::make_text(badge, "editHint", "EDIT PROFILE", 15, ui::fill(eng::Padding{76, 16, 42, 8}), kNeon,
                Align::left, true);
}

}  // namespace

// The component comes before the widgets because the section builders write into it and bind
// handlers to it. A page without a parent leaves MainMenu null, which then fails the check in
// profile_badge.
void build(GameObject* page) {
  ENG_CHECK(page);
  GameObject* canvas = page->parent();
  GameObject* holder = GameObject::create(s(pn::AvatarSelection), canvas);
  auto& profile = holder->add_component<AvatarSelection>();
  profile.avatarSelectionPage = page;
  profile.MainMenu = canvas ? canvas->child(s(menu_names::MainMenu)) : nullptr;

  menu_widgets::page_title(page, s(pn::ProfileTitle));
  avatar_grid(page, profile);
  name_card(page, profile);
  connecting_pictures(page, profile);
  profile_badge(profile.MainMenu, profile);
  link_search_picture(page);
}

// Does nothing until both objects can be found by name under the root, so it may be called early.
// Calling it again after the link is made just stores the pointer anew.
void link_search_picture(GameObject* any_page) {
  GameObject* root = root_of(any_page);
  if (!root) return;
  GameObject* holder = root->find_descendant(s(pn::AvatarSelection));
  GameObject* picture = root->find_descendant(s(pn::playerImage));
  AvatarSelection* profile = holder ? holder->get_component<AvatarSelection>() : nullptr;
  if (profile && picture) profile->connectingSidePlayer = ui::image_of(picture);
}

}  // namespace profile_page
