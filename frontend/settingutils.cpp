/*
 * Each switch lives twice, as a static flag and as a stored 1 or 0. The getters fill the flag from
 * storage and the savers write it back, so a caller changes the flag first and saves second. The
 * music and sound paths end in SetSoundStatus, which pushes both flags together.
 */
#include "frontend/settingutils.h"

#include "frontend/menu_hooks.h"

void SETTINGUTILS::GetSaved_MusicStatus() {
  if (pref_keys::mkey.present()) {
    music = pref_keys::mkey.get() == 1;
  } else {
    music = true;
    saveMusicKey();
  }
  SetSoundStatus();
}

void SETTINGUTILS::GetSaved_SoundStatus() {
  if (pref_keys::skey.present()) {
    sound = pref_keys::skey.get() == 1;
  } else {
    sound = true;
    saveSoundKey();
  }
  SetSoundStatus();
}

void SETTINGUTILS::saveMusicKey() {
  pref_keys::mkey.set(music ? 1 : 0);
  SetSoundStatus();
}

void SETTINGUTILS::saveSoundKey() {
  pref_keys::skey.set(sound ? 1 : 0);
  SetSoundStatus();
}

void SETTINGUTILS::SetSoundStatus() { menu_hooks::set_player_mutes(!music, !sound); }

void SETTINGUTILS::GetSaved_HintStatus() {
  // An absent key only reads as on here; nothing is stored.
  Hint = !pref_keys::Hintkey.present() || pref_keys::Hintkey.get() == 1;
}

bool SETTINGUTILS::GetSaved_Notificationtatus() {
  Notification = !pref_keys::NotifKey.present() || pref_keys::NotifKey.get() == 1;
  return Notification;
}

void SETTINGUTILS::saveHintKey() { pref_keys::Hintkey.set(Hint ? 1 : 0); }

void SETTINGUTILS::saveNotifytKey() { pref_keys::NotifKey.set(Notification ? 1 : 0); }
