#pragma once
// SettingsQZR: the settings panel's sound on/off button and coin balance. The button is the
// same switch as the main menu's sound toggle: it shows and flips "SoundStatus", and the
// listener follows the one master-volume rule (audio/master_volume.h).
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
  /// The switch's caption ("SOUND ON" / "SOUND OFF") and the sound slider's speaker, which
  /// follow it (optional).
  eng::GameObject* soundLabel = nullptr;
  eng::GameObject* soundRowIcon = nullptr;
  /// What the next press selects: 1 on, 0 off.
  int soundValue = 1;

  /// Registers, then shows the stored sound state (it changes nothing).
  void on_start() override;
  /// Shows the coin balance and the stored sound state: the main menu's switch may have
  /// flipped it since the panel was last open.
  void on_enable() override;

  /// Bound to the sound button: flips "SoundStatus" like the main menu's toggle (on → off
  /// picture and silence; off → on picture and the saved master volume).
  void CheckSound();
  /// Shows "totalCoins" in `coinsText`.
  void UpdateCoinText();

 private:
  void set_picture(const eng::Sprite& s);
  /// The picture and `soundValue` for the stored "SoundStatus".
  void show_status();
};
