#pragma once
// LoadingTips: the tip line of a loading view. It shows the game's tips one after another:
// the next one each time its CrossFade has faded the line out, and each showing of the view
// starts with the tip after the last one shown (so two loading views in a row differ).
#include <engine/component.h>

#include <string>
#include <string_view>

class CrossFade;

class LoadingTips : public eng::Component {
 public:
  /// The fade on the same object that paces the tips (found when created).
  CrossFade* fade = nullptr;

  /// The tip shown now, without the prefix.
  std::string_view current() const;

  void on_create() override;
  void on_enable() override;
  void on_update() override;

 private:
  void show_next();
  bool faded_in_ = false;  // the line has shown since the last change
};
