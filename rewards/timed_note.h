#pragma once
// TimedNote: a short message that hides itself a few real seconds after it is shown ("No
// video ready", "Not enough coins").
#include <engine/component.h>
#include <engine/object.h>

class TimedNote : public eng::Component {
 public:
  /// Real seconds it stays.
  float seconds = 2.0f;

  /// Shows `note` for `seconds` (adds the component when it has none).
  static void show(eng::GameObject* note, float seconds);

  void on_enable() override;
  void on_update() override;

 private:
  float left_ = 0;
};
