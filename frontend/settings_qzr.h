#pragma once
// SettingsQZR: the settings panel's sound on/off button and coin balance. The button's state
// is not saved: every new panel starts with sound on at full listener volume.
#include <engine/component.h>
#include <engine/object.h>
#include <engine/ui_image.h>
#include <engine/world.h>

class SettingsQZR : public eng::Component {
 public:
  static inline eng::InstanceSlot<SettingsQZR> _instance;

  // --- scene-set references ---
  eng::GameObject* coinsText = nullptr;
  /// The sound button's image and its two pictures.
  eng::GameObject* soundBtn = nullptr;
  eng::Sprite soundOn;
  eng::Sprite soundOff;
  /// What the next press selects: 1 on, 0 off.
  int soundValue = 1;

  /// Registers, then CheckSound once (sound on).
  void on_start() override;
  /// Shows the coin balance.
  void on_enable() override;

  /// Bound to the sound button: 1 → on picture, listener volume 1, next press off; 0 → off
  /// picture, volume 0, next press on.
  void CheckSound();
  /// Shows "totalCoins" in `coinsText`.
  void UpdateCoinText();

 private:
  void set_picture(const eng::Sprite& s);
};
