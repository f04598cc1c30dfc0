#pragma once
// SETTINGUTILS: saved on/off switches for music, sound, hints and notifications ("mkey",
// "skey", "Hintkey", "NotifKey"; 1 on, absent on). The music and sound switches mute the
// sound player's music player and its loop and one-shot players.
#include <string_view>

#include "state/pref_keys.h"

class SETTINGUTILS {
 public:
  static inline bool music = true;
  static inline bool sound = true;
  static inline bool Notification = true;
  static inline bool Hint = true;

  static constexpr std::string_view musicKEY = pref_keys::mkey.name;
  static constexpr std::string_view soundKEY = pref_keys::skey.name;
  static constexpr std::string_view NotifKey = pref_keys::NotifKey.name;
  static constexpr std::string_view HintKEY = pref_keys::Hintkey.name;

  /// `music` from "mkey" (absent: on, and stored); then SetSoundStatus.
  static void GetSaved_MusicStatus();
  /// `sound` from "skey" (absent: on, and stored); then SetSoundStatus.
  static void GetSaved_SoundStatus();
  /// Stores `music` / `sound` as 1 or 0, then SetSoundStatus.
  static void saveMusicKey();
  static void saveSoundKey();
  /// Music player muted unless `music`; loop and one-shot players muted unless `sound`.
  static void SetSoundStatus();
  /// `Hint` is on unless "Hintkey" is stored with a value other than 1.
  static void GetSaved_HintStatus();
  /// `Notification` likewise from "NotifKey"; returns it.
  static bool GetSaved_Notificationtatus();
  /// Store `Hint` / `Notification` as 1 or 0.
  static void saveHintKey();
  static void saveNotifytKey();
};
