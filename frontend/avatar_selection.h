#pragma once
// AvatarSelection: the player profile page, where the player types a name and picks an
// avatar. Continue stores the profile ("playername", "playerimage"), marks it confirmed
// ("AvatarSelectionComplete") and opens the main menu. The opponent search page takes the
// player's picture from here.
//
// The component sits on an object that stays active while the page is hidden, so it is
// created with the menu scene and its pictures are known to the opponent search page even
// when the profile page never shows.
//
// A first Continue without a tapped avatar stores avatar 1 and, when the player typed one,
// the typed name too (what the player typed is never dropped); with nothing typed the name
// falls back to "You".
#include <engine/component.h>
#include <engine/object.h>
#include <engine/ui_image.h>
#include <engine/world.h>

#include <vector>

namespace eng {
class InputField;
class Image;
}  // namespace eng

class AvatarSelection : public eng::Component {
 public:
  static inline eng::InstanceSlot<AvatarSelection> instance;

  // --- scene-set ---
  /// The name being typed.
  eng::InputField* playerName = nullptr;
  /// Shows the stored name.
  eng::GameObject* playerSavedName = nullptr;
  /// The avatar buttons, avatar n at index n − 1.
  std::vector<eng::Image*> allSprites;
  /// One large preview per avatar, same order.
  std::vector<eng::Image*> largeImg;
  /// The avatars' pictures for the opponent search page, same order.
  std::vector<eng::Image*> allConnectingSprites;
  /// The avatar pictures, same order.
  std::vector<eng::Sprite> allSprite;
  /// The check mark placed on the chosen avatar button.
  eng::GameObject* tickMark = nullptr;
  /// The profile picture on the menu, and the player's picture on the opponent search page.
  eng::Image* playerSprite = nullptr;
  eng::Image* connectingSidePlayer = nullptr;
  /// The pages Continue leaves and opens (the menu controller's when not set here).
  eng::GameObject* avatarSelectionPage = nullptr;
  eng::GameObject* MainMenu = nullptr;
  /// The name shown with the menu's profile picture (optional).
  eng::GameObject* profileNameText = nullptr;

  /// The avatar button chosen, or the stored avatar's button; nullptr until one is known.
  eng::Image* myImage = nullptr;
  /// The stored avatar's picture for the opponent search page.
  eng::Image* myConnectingImage = nullptr;
  /// The avatar number chosen during this visit; 0 until one is tapped.
  int imgInt = 0;

  /// Registers; stores "playerimage" = 0 when missing; picks up the stored avatar.
  void on_create() override;
  /// Shows the stored name and the stored avatar's picture.
  void on_start() override;

  /// Bound to each avatar button with its number (1 upward).
  void SelectAvatar(int number);
  /// Bound to Continue.
  void ContinueBtnClick();
  /// Bound to a button: stores the profile.
  void OpenVsPage();
  /// Stores avatar and name and refreshes the pictures and the name display.
  void SavePlayerDetails();
  /// Hides every large preview.
  void SetLargeImages();
  /// Bound to the menu's profile badge: shows the profile page over the main menu.
  void OpenProfile();

 private:
  /// The pictures of avatar `n` (1-based) on the menu and the opponent page; nothing for
  /// numbers outside the arrays.
  void show_avatar_pictures(int n);
  std::string typed_name() const;
  void show_saved_name(const std::string& name);
  eng::GameObject* page() const;
  eng::GameObject* main_menu() const;
};
