#pragma once
// Object and sequence names of the sound players, defined once. Scripts and other scenes find
// the players' objects by these names.
namespace audio_names {

/// The game-wide sound player's object, kept across scene loads.
inline constexpr const char* kSoundManager = "soundManager";
/// Its music channel's object (a child; the race switches it off during the intro video).
inline constexpr const char* kSoundSource = "soundSource";
/// Its effects channel's object (a child).
inline constexpr const char* kRandomSource = "randomSource";
/// The coin counter's ticking loop (a child, off until a balance counts up).
inline constexpr const char* kCoinCount = "coinCount";

/// The pooled one-shot player's object, made on first use.
inline constexpr const char* kPooledPlayer = "SoundManager";
/// Prefix of the pool's voice objects: "SoundVoice1", "SoundVoice2" …
inline constexpr const char* kVoicePrefix = "SoundVoice";
/// The background loop player's object; the race's background music plays on its channel.
inline constexpr const char* kBGSoundManager = "BGSoundManager";
/// The race scene's object that stops the background loop when the race scene unloads.
inline constexpr const char* kRaceLoopStop = "raceLoopStop";
/// The loop player's object, made on first use.
inline constexpr const char* kLoopSoundManager = "LoopSoundManager";

}  // namespace audio_names
