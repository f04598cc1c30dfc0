#pragma once
// Link: a link button's behaviour. Open() shows `url` — an address from the game's settings
// (content/links.json), never one typed or received — in the system browser; anything but an
// http or https address is refused there. When its object is destroyed it tells
// `removeMeFromList`, so a list of links can forget it.
#include <engine/component.h>

#include <functional>
#include <string>

namespace eng {
class GameObject;
}

class Link : public eng::Component {
 public:
  std::string url;
  std::function<void(eng::GameObject*)> removeMeFromList;

  /// Bound to the button: opens `url`; false when it was refused.
  bool Open();
  void on_destroy() override;
};
