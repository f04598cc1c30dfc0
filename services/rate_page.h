#pragma once
// RatePage: the five-star rating pop-up. A star button passes its count; four or five stars
// offer the store page (RateBtn), one to three a thank-you (ThankYouBtn). Either button marks
// the game rated ("IsRated") and tells RateSuccessCallBack's listeners. The store address
// comes from the game's settings (content/links.json), never from outside input.
#include <engine/component.h>
#include <engine/world.h>

#include <string>
#include <vector>

#include "state/notification.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

class RatePage : public eng::Component {
 public:
  static inline eng::InstanceSlot<RatePage> instance;
  /// Raised when the player has finished the pop-up with either button.
  static inline Notification RateSuccessCallBack;

  eng::GameObject* PopUp = nullptr;
  /// The filled-star pictures, first star first.
  std::vector<eng::GameObject*> FillStars;
  eng::GameObject* RateBtn = nullptr;
  eng::GameObject* ThankYouBtn = nullptr;
  eng::Text* Desc = nullptr;
  /// The game's store page (set from the settings).
  std::string storeUrl;

  /// Registers in `instance` and hides its object.
  void on_create() override;
  /// Shows the pop-up with no star lit and flies it in from above (0.4 s, spring).
  void Open();
  /// Lights exactly the first `StarCount` stars, then offers the rate or thank-you button.
  void StarClick(int StarCount);
  /// Marks the game rated, opens the store page, tells the listeners and closes.
  void RateClick();
  /// Marks the game rated, tells the listeners and closes.
  void ThankYouClick();
  void Close();
};
