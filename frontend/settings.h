#pragma once
// settings: the master-volume and music-volume sliders of the settings screen. The master
// volume is the listener's (it scales every sound); the music volume scales only the sound
// player's music channel. Both are kept in the preference store and shown in percent.
#include <engine/component.h>
#include <engine/object.h>
#include <engine/world.h>

class settings : public eng::Component {
 public:
  /// The settings screen created last.
  static inline eng::InstanceSlot<settings> instance;

  // --- scene-set references ---
  /// The master-volume and music-volume sliders (objects with a UiSlider, 0..1).
  eng::GameObject* vol = nullptr;
  eng::GameObject* music = nullptr;
  /// Texts showing the two positions in percent.
  eng::GameObject* soundText = nullptr;
  eng::GameObject* musicText = nullptr;

  /// The slider positions in percent.
  int soundVal = 0;
  int musicVal = 0;

  /// A slider value as the integer percent nearest to it (exact halves go to the even one).
  static int percent(float value);

  void on_create() override;
  /// Puts the sliders at "volume" and "myMusic" and shows both percentages.
  void on_start() override;

  /// Bound to the master slider: stores its position in "vol" and "volume", applies it.
  void changeVolume();
  /// Bound to the music slider: stores "myMusic", applies it.
  void changeMusic();
  /// Silences the game: "volume" = 0 (kept across restarts), applied.
  void PauseSound();
  /// Ends PauseSound: "volume" = the master slider's last stored position, applied.
  void ResumeSound();
  /// Listener volume = "volume" (0 while "SoundStatus" is off); shows the master slider's
  /// percentage.
  void setVolume();
  /// Music channel volume = "myMusic"; shows the music slider's percentage.
  void setMusic();

 private:
  float slider_value(eng::GameObject* slider) const;
};

/// Applies the saved master volume through the live settings screen (its setVolume); false
/// when there is none. The sound player calls it before its first frame.
bool apply_settings_master_volume();
