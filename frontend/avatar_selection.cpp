/*
 * Keeps the player's name and avatar in step between the stored preferences, the profile page and
 * the pictures shown elsewhere. on_create and on_start read the stored choice. A tap runs
 * SelectAvatar, which changes only the page and remembers the choice in myImage and imgInt;
 * SavePlayerDetails or ContinueBtnClick then stores it. Avatar numbers start at 1, and 0 means
 * none chosen.
 */
#include "frontend/avatar_selection.h"

#include <engine/ui_builders.h>
#include <engine/ui_image.h>
#include <engine/ui_input_field.h>
#include <engine/ui_rect_transform.h>

#include <string>

#include "frontend/menu.h"
#include "frontend/menu_hooks.h"
#include "frontend/page_names.h"
#include "state/player_name.h"
#include "state/pref_keys.h"

namespace {

void show(eng::GameObject* o, bool on) {
  if (o) o->set_active(on);
}

// Entry n − 1 of an array for a 1-based number, or nullptr.
template <class T>
T* entry(const std::vector<T*>& v, int n) {
  // Number 0 and numbers past the end give nullptr, so callers test the result instead of the
  // range.
  return n >= 1 && n <= static_cast<int>(v.size()) ? v[n - 1] : nullptr;
}

void take_picture(eng::Image* to, const eng::Image* from) {
  if (to && from) to->sprite = from->sprite;
}

}  // namespace

void AvatarSelection::on_create() {
  instance = this;
  // Later reads can then rely on the key being there, with 0 for no avatar.
  if (!pref_keys::playerimage.present()) pref_keys::playerimage.set(0);
  const int n = pref_keys::playerimage.get();
  if (n > 0) {
    myImage = entry(allSprites, n);
    myConnectingImage = entry(allConnectingSprites, n);
  }
}

void AvatarSelection::on_start() {
  show_saved_name(player_name::cleaned(pref_keys::playername.get()));
  const int n = pref_keys::playerimage.get();
  if (n > 0) {
    take_picture(connectingSidePlayer, entry(largeImg, n));
    // allSprite holds sprites and not pointers, so entry() does not fit and the upper bound is
    // checked here.
    if (playerSprite && n <= static_cast<int>(allSprite.size()))
      playerSprite->sprite = allSprite[n - 1];
  }
}

std::string AvatarSelection::typed_name() const {
  return playerName ? player_name::cleaned(playerName->text) : std::string();
}

void AvatarSelection::show_saved_name(const std::string& name) {
  eng::ui::set_text(playerSavedName, name);
  // An empty name shows the default on the menu only; the stored name is not changed.
  eng::ui::set_text(profileNameText,
                    name.empty() ? std::string(page_names::DefaultPlayerName) : name);
}

eng::GameObject* AvatarSelection::page() const {
  if (avatarSelectionPage) return avatarSelectionPage;
  return Menu::_instance ? Menu::_instance->avatarSelectionPage : nullptr;
}

eng::GameObject* AvatarSelection::main_menu() const {
  if (MainMenu) return MainMenu;
  return Menu::_instance ? Menu::_instance->MainMenu : nullptr;
}

void AvatarSelection::SelectAvatar(int number) {
  menu_hooks::button_click_sound();
  eng::Image* button = entry(allSprites, number);
  // An unknown number leaves the earlier choice as it was.
  if (!button) return;
  myImage = button;
  if (tickMark) {
    show(tickMark, true);
    // The mark moves under the tapped button first; zeroing its position then places it relative
    // to that new parent.
    tickMark->set_parent(button->game_object(), true);
    if (eng::RectTransform* rt = eng::ui::rect_of(tickMark)) rt->set_anchored_position({0, 0});
  }
  imgInt = number;
  SetLargeImages();
  if (eng::Image* large = entry(largeImg, number)) show(large->game_object(), true);
}

void AvatarSelection::show_avatar_pictures(int n) {
  if (playerSprite && n >= 1 && n <= static_cast<int>(allSprite.size()))
    playerSprite->sprite = allSprite[n - 1];
  take_picture(connectingSidePlayer, entry(largeImg, n));
}

void AvatarSelection::SavePlayerDetails() {
  // With no tap on this visit imgInt is 0, and writing it would erase the stored avatar.
  if (imgInt != 0) pref_keys::playerimage.set(imgInt);
  show_avatar_pictures(pref_keys::playerimage.get());
  const std::string name = typed_name();
  pref_keys::playername.set(name);
  show_saved_name(name);
}

void AvatarSelection::ContinueBtnClick() {
  menu_hooks::button_click_sound();
  // myImage is set by a tap or from the stored avatar, so null means neither exists. A returning
  // player who taps nothing takes the other path and keeps the old avatar.
  if (!myImage) {
    pref_keys::playerimage.set(1);
    show_avatar_pictures(1);
    // What the player typed is kept on this path too.
    if (const std::string name = typed_name(); !name.empty()) {
      pref_keys::playername.set(name);
      show_saved_name(name);
    }
  } else {
    SavePlayerDetails();
  }
  if (pref_keys::AvatarSelectionComplete.get() == 0) pref_keys::AvatarSelectionComplete.set(1);
  show(page(), false);
  show(main_menu(), true);
  if (typed_name().empty() && !pref_keys::playername.present()) {
    pref_keys::playername.set(page_names::DefaultPlayerName);
    show_saved_name(std::string(page_names::DefaultPlayerName));
  }
}

// Only stores the profile; the page does not change here.
void AvatarSelection::OpenVsPage() { SavePlayerDetails(); }

void AvatarSelection::SetLargeImages() {
  for (eng::Image* img : largeImg)
    if (img) show(img->game_object(), false);
}

void AvatarSelection::OpenProfile() {
  menu_hooks::button_click_sound();
  // Forgets a tap from an earlier visit, so saving without a new tap keeps the stored avatar.
  imgInt = 0;
  if (playerName) playerName->set_text(pref_keys::playername.get());
  // Show the stored avatar as chosen (without counting it as a tap of this visit).
  const int n = pref_keys::playerimage.get();
  // All previews are hidden first, so at most the stored avatar's one is visible.
  SetLargeImages();
  if (eng::Image* large = entry(largeImg, n)) show(large->game_object(), true);
  if (eng::Image* button = entry(allSprites, n); button && tickMark) {
    show(tickMark, true);
    tickMark->set_parent(button->game_object(), true);
    if (eng::RectTransform* rt = eng::ui::rect_of(tickMark)) rt->set_anchored_position({0, 0});
  }
  show(main_menu(), false);
  show(page(), true);
}
