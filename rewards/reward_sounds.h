#pragma once
// The reward screens' sounds, through the run-wide sound player; each call does nothing when
// there is no player (tests without sound, a scene built on its own).
namespace reward_sounds {

void button_click();
/// Coins paid out by a reward (`getCoin`).
void get_coin();
void menu_music();
void card_music();
void lottery_music();
/// Card-lottery effects: cards flipped, cards spinning, a card opened, the call to tap.
void card_flip();
void card_spinning();
void card_open();
void tap_on_card();
/// The spin clip 1.3 s later (`Spin_Card`).
void spin_card();
/// Switches the coin-counting loop on or off.
void coin_count(bool on);

}  // namespace reward_sounds
