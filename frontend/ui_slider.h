#pragma once
// UiSlider: a horizontal slider from 0 to 1 for the settings screen. Pressing or dragging
// anywhere on its track moves the value to the finger; its children "Fill" (a filled image)
// and "Handle" follow the value.
#include <engine/component.h>
#include <engine/object.h>
#include <engine/ui_event.h>

class UiSlider : public eng::Component {
 public:
  /// Called with the new value whenever a touch or set_value() changes it.
  eng::UiEvent<float> on_value_changed;
  /// The filled image showing the value and the knob (scene-set).
  eng::GameObject* fill = nullptr;
  eng::GameObject* handle = nullptr;

  float value() const { return value_; }
  /// Moves the slider to `v` (clamped to 0..1) and tells the listeners when it changed.
  void set_value(float v);
  /// Moves the slider without telling anyone (restoring a stored position).
  void set_value_without_notify(float v);

  /// A tenth of the range for each Left / Right (or d-pad) press under the focus ring.
  static constexpr float kKeyStep = 0.1f;

  /// Follows a touch that pressed the slider; under the keyboard focus ring Left and Right
  /// step the value.
  void on_update() override;
  void on_start() override;

 private:
  void redraw();
  float value_ = 0;
};
