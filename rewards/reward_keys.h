#pragma once
// Keyboard and controller on the reward screens: the menu hands its back and confirm keys
// here first. Each taps the open screen's own button, the way a finger would.
namespace reward_keys {

/// Escape / controller B: the open reward screen's back (or close) button. True when a reward
/// screen is open (the key is used up, even when its back button is hidden).
bool back();
/// Return / controller A: the open reward screen's main button (claim, collect, spin, play,
/// start, done). True when a reward screen is open.
bool confirm();

}  // namespace reward_keys
