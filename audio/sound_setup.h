#pragma once
// Scene-builder entry points of the sound players. Call them inside a scene build:
//
//   ensure_sound_manager();                       // every scene, first thing
//   gm.playBg = race_background_channel();        // the race scene
//   gm.playBgSound = audio::race_ambience_clip();
//
// The players made here are kept across scene loads, so later builds find them and make
// nothing.
namespace eng {
class AudioSource;
}

/// Makes the game-wide sound player (an object "soundManager" with its music, effects and
/// coin-count channels and every clip of the game) unless one is alive. With a sound device
/// the first call also synthesizes every clip (on all cores; about a quarter of a second);
/// without one the songs are made only if something reads their samples.
void ensure_sound_manager();
/// Makes a sound player object tree whatever exists (a second copy destroys itself when
/// created). Used by ensure_sound_manager() and by tests of the duplicate.
void build_sound_manager();
/// The channel of the background loop player, object "BGSoundManager" (made when missing and
/// kept across loads): the race's background music player. Call it inside the race scene's
/// build: it also places an object in that scene that stops the channel when the scene
/// unloads, so the race's loop ends with the race.
eng::AudioSource* race_background_channel();
