#pragma once
// The one rule for the listener (the master volume of everything the game plays): while the
// player has sound on ("SoundStatus" 0) it is the saved master volume "volume"; while sound is
// off ("SoundStatus" 1) it is 0. The sound player applies it before its first frame, so the
// saved volume is in force from the start whether or not a settings screen exists; the main
// menu's toggle, the settings screen's sound button and its sliders all go through it.
namespace master_volume {

/// Whether the player switched sound off ("SoundStatus" 1).
bool muted();
/// The listener volume the saved settings call for (0..1): 0 while muted, else "volume".
float in_force();
/// Puts in_force() on the listener.
void apply();
/// The sound toggle: "SoundStatus" 0 becomes 1 and 1 becomes 0, then apply(). Any other stored
/// value is left alone and nothing changes; returns whether the status flipped.
bool toggle();

}  // namespace master_volume
