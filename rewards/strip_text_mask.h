#pragma once
// StripTextMask: on the slot strip's view, hides a card's amount (its child "Amount") while
// the card's middle is outside the view. A scroll view's mask cuts shapes but draws texts
// whole, so an amount would otherwise poke out past the strip's ends.
#include <engine/component.h>
#include <engine/object.h>

#include <vector>

class StripTextMask : public eng::Component {
 public:
  std::vector<eng::GameObject*> cards;

  void on_late_update() override;
};
