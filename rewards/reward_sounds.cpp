/*
 * Passes each reward-screen sound on to the shared soundManager. The player is looked up afresh
 * through player() on each call and no pointer is kept, so it may appear or go between calls.
 */
#include "rewards/reward_sounds.h"

#include <engine/object.h>

#include "audio/sound_manager.h"

namespace reward_sounds {

namespace {
soundManager* player() { return soundManager::instance ? soundManager::instance.get() : nullptr; }
}  // namespace

void button_click() {
  if (auto* p = player()) p->ButtonClickSound();
}
void get_coin() {
  if (auto* p = player()) p->playRandomSound(p->getCoin);
}
void menu_music() {
  if (auto* p = player()) p->MenuSound();
}
void card_music() {
  if (auto* p = player()) p->CardSound();
}
void lottery_music() {
  if (auto* p = player()) p->LotterySound();
}
void card_flip() {
  if (auto* p = player()) p->playRandomSound(p->cardFlip);
}
void card_spinning() {
  if (auto* p = player()) p->playRandomSound(p->cardSpining);
}
void card_open() {
  if (auto* p = player()) p->playRandomSound(p->cardOpen);
}
void tap_on_card() {
  if (auto* p = player()) p->Tap_On_Card();
}
void spin_card() {
  if (auto* p = player()) p->Spin_Card();
}
void coin_count(bool on) {
  // The counting sound is an object switched on and off, and a player without one is accepted.
  if (auto* p = player(); p && p->coinCount) p->coinCount->set_active(on);
}

}  // namespace reward_sounds
